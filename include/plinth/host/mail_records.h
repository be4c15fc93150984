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
PLINTH_ASSERT_OFFSET(tagMail, timestamp, 4);
PLINTH_ASSERT_OFFSET(tagMail, attrib, 8);
PLINTH_ASSERT_OFFSET(tagMail, listText, 12);

struct tagMailListQuery {
    DWORD cbSize = sizeof(tagMailListQuery);
    wchar_t box[32] = {};
    DWORD named = 0; // With 0, all mails are meant.
    BYTE reserved[10] = {};
    long count = 0;
};
PLINTH_ASSERT_SIZE(tagMailListQuery, 86);
PLINTH_ASSERT_OFFSET(tagMailListQuery, box, 4);
PLINTH_ASSERT_OFFSET(tagMailListQuery, named, 68);
PLINTH_ASSERT_OFFSET(tagMailListQuery, count, 82);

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
PLINTH_ASSERT_OFFSET(tagMailListData, named, 68);
PLINTH_ASSERT_OFFSET32(tagMailListData, count, 86);

struct tagMailSrvSeq {
    DWORD cbSize = sizeof(tagMailSrvSeq);
    DWORD seq = 0;
    __int64 serverSeq = 0;
};
PLINTH_ASSERT_SIZE(tagMailSrvSeq, 16);
PLINTH_ASSERT_OFFSET(tagMailSrvSeq, seq, 4);
PLINTH_ASSERT_OFFSET(tagMailSrvSeq, serverSeq, 8);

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
PLINTH_ASSERT_OFFSET(tagMailDataQuery, headers, 4);
PLINTH_ASSERT_OFFSET32(tagMailDataQuery, headerCount, 8);
PLINTH_ASSERT_OFFSET32(tagMailDataQuery, length, 12);

struct tagMailHeadParam {
    DWORD cbSize = sizeof(tagMailHeadParam);
    tagMail header = {};
};
PLINTH_ASSERT_SIZE(tagMailHeadParam, 80);
PLINTH_ASSERT_OFFSET(tagMailHeadParam, header, 4);

struct tagMailSaveParam {
    DWORD cbSize = sizeof(tagMailSaveParam);
    tagMail header = {};
    const wchar_t* document = nullptr;
};
PLINTH_ASSERT_SIZE32(tagMailSaveParam, 84);
PLINTH_ASSERT_OFFSET(tagMailSaveParam, header, 4);
PLINTH_ASSERT_OFFSET(tagMailSaveParam, document, 80);

struct tagMailSeqList {
    DWORD cbSize = sizeof(tagMailSeqList);
    tagMail* items = nullptr;
    long count = 0;
};
PLINTH_ASSERT_SIZE32(tagMailSeqList, 12);
PLINTH_ASSERT_OFFSET(tagMailSeqList, items, 4);
PLINTH_ASSERT_OFFSET32(tagMailSeqList, count, 8);

struct tagMailDelTime {
    DWORD cbSize = sizeof(tagMailDelTime);
    BYTE box = 0;
    tagYkDateTime from = {};
    tagYkDateTime to = {};
    long count = 0; // How many were deleted.
};
PLINTH_ASSERT_SIZE(tagMailDelTime, 17);
PLINTH_ASSERT_OFFSET(tagMailDelTime, count, 13);
PLINTH_ASSERT_OFFSET(tagMailDelTime, box, 4);
PLINTH_ASSERT_OFFSET(tagMailDelTime, from, 5);
PLINTH_ASSERT_OFFSET(tagMailDelTime, to, 9);

struct tagMailDelBox {
    DWORD cbSize = sizeof(tagMailDelBox);
    BYTE box = 0;
    long count = 0; // How many were deleted.
};
PLINTH_ASSERT_SIZE(tagMailDelBox, 9);
PLINTH_ASSERT_OFFSET(tagMailDelBox, box, 4);
PLINTH_ASSERT_OFFSET(tagMailDelBox, count, 5);

struct tagMailReceiptParam {
    DWORD cbSize = sizeof(tagMailReceiptParam);
    DWORD seq = 0;
    DWORD kinds = 0; // Bit k stands for receipt kind k.
};
PLINTH_ASSERT_SIZE(tagMailReceiptParam, 12);
PLINTH_ASSERT_OFFSET(tagMailReceiptParam, seq, 4);
PLINTH_ASSERT_OFFSET(tagMailReceiptParam, kinds, 8);

struct tagMailStateEntry {
    wchar_t name[32];
    DWORD flags; // Bit j stands for the j-th state kind, counted from 1.
    tagYkDateTime time;
};
PLINTH_ASSERT_SIZE(tagMailStateEntry, 72);
PLINTH_ASSERT_OFFSET(tagMailStateEntry, flags, 64);
PLINTH_ASSERT_OFFSET(tagMailStateEntry, time, 68);

struct tagMailStateQuery {
    DWORD cbSize = sizeof(tagMailStateQuery);
    DWORD argument = 0;
    long count = 0;
    tagMailStateEntry* items = nullptr;
};
PLINTH_ASSERT_SIZE32(tagMailStateQuery, 16);
PLINTH_ASSERT_OFFSET(tagMailStateQuery, argument, 4);
PLINTH_ASSERT_OFFSET(tagMailStateQuery, count, 8);
PLINTH_ASSERT_OFFSET(tagMailStateQuery, items, 12);

struct tagMailStateKinds {
    DWORD cbSize = sizeof(tagMailStateKinds);
    DWORD argument = 0;
    BYTE count = sizeof(items); // The room on the way in, the number of kinds on the way out.
    signed char items[32] = {};
};
PLINTH_ASSERT_SIZE(tagMailStateKinds, 41);
PLINTH_ASSERT_OFFSET(tagMailStateKinds, argument, 4);
PLINTH_ASSERT_OFFSET(tagMailStateKinds, count, 8);
PLINTH_ASSERT_OFFSET(tagMailStateKinds, items, 9);

#pragma pack(pop)
