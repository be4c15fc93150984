// The replies that the host hands to OnDataPrepared. Each begins with the same header and is valid during the call.
#pragma once

#include <plinth/helpers/commodity_key.h>

inline constexpr BYTE REPLYTYPE_ACCESS_TEXT = 0x33; // tagAccessTextReply
inline constexpr BYTE REPLYTYPE_MAIL_NOTICE = 0x3B; // tagMailNoticeReply
inline constexpr BYTE REPLYTYPE_HTML_TEXT = 0x3C;
inline constexpr BYTE REPLYTYPE_CONNECTION = 0x7B; // tagConnectionReply
inline constexpr BYTE REPLYTYPE_TRADE = 0x80;
// The kinds of history, each a tagHistoryReply.
inline constexpr BYTE REPLYTYPES_HISTORY[] = {0x1F, 0x1A, 0x1B, 0x0C, 0x06};

// In the low byte of the sub-kind: the reply answers the request whose number it carries.
inline constexpr BYTE REPLYKIND_DATA = 100;

// In the low byte of a trade reply's number.
inline constexpr BYTE TRADEREPLY_HOLDINGS = 4;

// The number of every connection reply, and its sub-kinds.
inline constexpr WORD CONNECTION_FUNCTION = 0x101;
inline constexpr WORD CONNECTIONKIND_STATE = 1;
inline constexpr WORD CONNECTIONKIND_ACCESS = 3;
inline constexpr BYTE CONNECTIONSTATE_CONNECTED = 2;
inline constexpr BYTE ACCESSSTATUS_DONE = 100;

enum MailNoticeKind : DWORD {
    MAILNOTICE_SENT = 1,
    MAILNOTICE_RECEIVED = 2, // data: the number of new mails
    MAILNOTICE_STATE = 3,
    MAILNOTICE_MAIL = 4,
    MAILNOTICE_SYNCING = 5, // data: whether the host is synchronising
    MAILNOTICE_SYNCED = 6,
};

#pragma pack(push, 1)

struct _PrepairDataInfo {
    BYTE dataType;
    WORD number; // A request's number or a function's.
    WORD subKind;
};
PLINTH_ASSERT_SIZE(_PrepairDataInfo, 5);
PLINTH_ASSERT_OFFSET(_PrepairDataInfo, number, 1);
PLINTH_ASSERT_OFFSET(_PrepairDataInfo, subKind, 3);

struct tagHistoryReply {
    _PrepairDataInfo header;
    BYTE hostData[5];
    tagYCommodityReference key;
};
PLINTH_ASSERT_OFFSET(tagHistoryReply, key, 10);

struct tagConnectionReply {
    _PrepairDataInfo header;
    BYTE hostData1[18];
    BYTE market;
    BYTE hostData2;
    BYTE status;
    BYTE hostData3;
    BYTE state;
};
PLINTH_ASSERT_OFFSET(tagConnectionReply, market, 23);
PLINTH_ASSERT_OFFSET(tagConnectionReply, status, 25);
PLINTH_ASSERT_OFFSET(tagConnectionReply, state, 27);

// A terminated wide text follows the record.
struct tagAccessTextReply {
    _PrepairDataInfo header;
    BYTE hostData[16];
};
PLINTH_ASSERT_SIZE(tagAccessTextReply, 21);

struct tagMailNoticeReply {
    _PrepairDataInfo header;
    BYTE hostData[16];
    MailNoticeKind kind;
    DWORD data;
    DWORD seq;
};
PLINTH_ASSERT_OFFSET(tagMailNoticeReply, kind, 21);
PLINTH_ASSERT_OFFSET(tagMailNoticeReply, data, 25);
PLINTH_ASSERT_OFFSET(tagMailNoticeReply, seq, 29);

#pragma pack(pop)
