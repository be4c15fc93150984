// The records of the mail service's commands on contacts and contact groups.
#pragma once

#include <plinth/host/mail_commands.h>

#pragma pack(push, 1)

struct tagContact {
    wchar_t account[32];
    DWORD groupId;
    wchar_t name[32];
    wchar_t description[1024];
};
PLINTH_ASSERT_SIZE(tagContact, 2180);

struct tagContactGroup {
    BYTE id;
    wchar_t name[32];
    wchar_t description[256];
};
PLINTH_ASSERT_SIZE(tagContactGroup, 577);

struct tagContactCount {
    DWORD cbSize = sizeof(tagContactCount);
    long count = 0;
};
PLINTH_ASSERT_SIZE(tagContactCount, 8);

template <class Item>
struct tagAddressList {
    DWORD cbSize = sizeof(tagAddressList);
    long count = 0;
    Item* items = nullptr;
};
using tagContactList = tagAddressList<tagContact>;
using tagContactGroupList = tagAddressList<tagContactGroup>;
PLINTH_ASSERT_SIZE32(tagContactList, 12);

struct tagAddressBookCount {
    DWORD cbSize = sizeof(tagAddressBookCount);
    long groupCount = 0;
    long contactCount = 0;
};
PLINTH_ASSERT_SIZE(tagAddressBookCount, 12);

struct tagAddressBook {
    DWORD cbSize = sizeof(tagAddressBook);
    long groupCount = 0;
    tagContactGroup* groups = nullptr;
    long contactCount = 0;
    tagContact* contacts = nullptr;
};
PLINTH_ASSERT_SIZE32(tagAddressBook, 20);

#pragma pack(pop)
