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
PLINTH_ASSERT_OFFSET(tagContact, groupId, 64);
PLINTH_ASSERT_OFFSET(tagContact, name, 68);
PLINTH_ASSERT_OFFSET(tagContact, description, 132);

struct tagContactGroup {
    BYTE id;
    wchar_t name[32];
    wchar_t description[256];
};
PLINTH_ASSERT_SIZE(tagContactGroup, 577);
PLINTH_ASSERT_OFFSET(tagContactGroup, name, 1);
PLINTH_ASSERT_OFFSET(tagContactGroup, description, 65);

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
PLINTH_ASSERT_OFFSET(tagContactList, count, 4);
PLINTH_ASSERT_OFFSET(tagContactList, items, 8);
PLINTH_ASSERT_SIZE32(tagContactGroupList, 12);

struct tagAddressBookCount {
    DWORD cbSize = sizeof(tagAddressBookCount);
    long groupCount = 0;
    long contactCount = 0;
};
PLINTH_ASSERT_SIZE(tagAddressBookCount, 12);
PLINTH_ASSERT_OFFSET(tagAddressBookCount, groupCount, 4);
PLINTH_ASSERT_OFFSET(tagAddressBookCount, contactCount, 8);

struct tagAddressBook {
    DWORD cbSize = sizeof(tagAddressBook);
    long groupCount = 0;
    tagContactGroup* groups = nullptr;
    long contactCount = 0;
    tagContact* contacts = nullptr;
};
PLINTH_ASSERT_SIZE32(tagAddressBook, 20);
PLINTH_ASSERT_OFFSET(tagAddressBook, groupCount, 4);
PLINTH_ASSERT_OFFSET(tagAddressBook, groups, 8);
PLINTH_ASSERT_OFFSET32(tagAddressBook, contactCount, 12);
PLINTH_ASSERT_OFFSET32(tagAddressBook, contacts, 16);

#pragma pack(pop)
