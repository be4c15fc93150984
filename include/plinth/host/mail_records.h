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

// Asks how long the text of a tagMailGetMailData for these headers is.
struct tagMailDataQuery {
    DWORD cbSize = sizeof(tagMailDataQuery);
    tagMail* headers = nullptr;
    long headerCount = 0;
    long length = 0;
};
PLINTH_ASSERT_SIZE32(tagMailDataQuery, 16);

struct tagMailHeadParam {
    DWORD cbSize = sizeof(tagMailHeadParam);
    tagMail header = {};
};
PLINTH_ASSERT_SIZE(tagMailHeadParam, 80);

struct tagMailSaveParam {
    DWORD cbSize = sizeof(tagMailSaveParam);
    tagMail header = {};
    const wchar_t* document = nullptr;
};
PLINTH_ASSERT_SIZE32(tagMailSaveParam, 84);

struct tagMailSeqList {
    DWORD cbSize = sizeof(tagMailSeqList);
    tagMail* items = nullptr;
    long count = 0;
};
PLINTH_ASSERT_SIZE32(tagMailSeqList, 12);

struct tagMailDelTime {
    DWORD cbSize = sizeof(tagMailDelTime);
    BYTE box = 0;
    tagYkDateTime from = {};
    tagYkDateTime to = {};
    long count = 0; // How many were deleted.
};
PLINTH_ASSERT_SIZE(tagMailDelTime, 17);
PLINTH_ASSERT_OFFSET(tagMailDelTime, count, 13);

struct tagMailDelBox {
    DWORD cbSize = sizeof(tagMailDelBox);
    BYTE box = 0;
    long count = 0; // How many were deleted.
};
PLINTH_ASSERT_SIZE(tagMailDelBox, 9);

struct tagMailReceiptParam {
    DWORD cbSize = sizeof(tagMailReceiptParam);
    DWORD seq = 0;
    DWORD kinds = 0; // Bit k stands for receipt kind k.
};
PLINTH_ASSERT_SIZE(tagMailReceiptParam, 12);

struct tagMailStateEntry {
    wchar_t name[32];
    DWORD flags; // Bit j stands for the j-th state kind, counted from 1.
    tagYkDateTime time;
};
PLINTH_ASSERT_SIZE(tagMailStateEntry, 72);

struct tagMailStateQuery {
    DWORD cbSize = sizeof(tagMailStateQuery);
    DWORD argument = 0;
    long count = 0;
    tagMailStateEntry* items = nullptr;
};
PLINTH_ASSERT_SIZE32(tagMailStateQuery, 16);

struct tagMailStateKinds {
    DWORD cbSize = sizeof(tagMailStateKinds);
    DWORD argument = 0;
    BYTE count = sizeof(items); // The room on the way in, the number of kinds on the way out.
    signed char items[32] = {};
};
PLINTH_ASSERT_SIZE(tagMailStateKinds, 41);

#pragma pack(pop)
