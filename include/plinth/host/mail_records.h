// The records of the mail service's commands.
#pragma once

#include <plinth/helpers/date_time.h>
#include <plinth/host/mail_commands.h>

inline constexpr DWORD MAILATTRIB_RECEIVED = 0x2; // Such a mail carries its sender's sequence number.

#pragma pack(push, 1)

struct tagMail {
    DWORD seq; // 0 means no mail.
    tagYkDateTime timestamp;
    DWORD attrib; // Bits 24 to 31 hold the product type.
    wchar_t listText[32];
};
PLINTH_ASSERT_SIZE(tagMail, 76);

struct tagMailListQuery {
    DWORD cbSize = sizeof(tagMailListQuery);
    wchar_t box[32] = {};
    DWORD named = 0; // With 0, all mails are meant.
    BYTE reserved[10] = {};
    long count = 0;
};
PLINTH_ASSERT_SIZE(tagMailListQuery, 86);

struct tagMailListData {
    DWORD cbSize = sizeof(tagMailListData);
    wchar_t box[32] = {};
    DWORD named = 0;
    BYTE reserved[10] = {};
    tagMail* items = nullptr;
    long count = 0;
};
PLINTH_ASSERT_SIZE32(tagMailListData, 90);
PLINTH_ASSERT_OFFSET(tagMailListData, items, 82);

struct tagMailSrvSeq {
    DWORD cbSize = sizeof(tagMailSrvSeq);
    DWORD seq = 0;
    __int64 serverSeq = 0;
};
PLINTH_ASSERT_SIZE(tagMailSrvSeq, 16);

struct tagMailGetMailData {
    DWORD cbSize = sizeof(tagMailGetMailData);
    tagMail* headers = nullptr;
    long headerCount = 0;
    wchar_t* text = nullptr; // "<root>", with one stored document for each header.
    long length = 0;
};
PLINTH_ASSERT_SIZE32(tagMailGetMailData, 20);

#pragma pack(pop)
