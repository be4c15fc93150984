// The requests, queries and orders that pass through the trade table.
#pragma once

#include <plinth/base.h>

#include <string>

// The request words of SendRequest.
inline constexpr DWORD TRADEREQ_HOLD_LIST = 776; // tagHoldListRequest; answered by a data reply
inline constexpr DWORD TRADEREQ_PREPARE = 1032;  // tagWTRequest
// The request words of QueryData.
inline constexpr DWORD TRADEREQ_OVERVIEW = 1289;
inline constexpr DWORD TRADEREQ_ASSETS = 1545;
inline constexpr DWORD TRADEREQ_CAPITAL_SERIAL = 1801;
inline constexpr DWORD TRADEREQ_HOLDINGS = 2057;

// The trade service's function numbers.
inline constexpr WORD TRADEFUNC_OVERVIEW = 304;
inline constexpr WORD TRADEFUNC_QUERY_STOCK = 1281;
inline constexpr WORD TRADEFUNC_QUERY_MONEY = 1282;
inline constexpr WORD TRADEFUNC_QUERY_ENTRUST = 1296;
inline constexpr WORD TRADEFUNC_QUERY_HIS_BARGAIN = 1298;
inline constexpr WORD TRADEFUNC_QUERY_HIS_MLIST = 1315;

// GetTradeStatus knows the statuses from 0 up to this one.
inline constexpr int TRADESTATUS_LAST = 3;

// The order kinds of ShowOrder, and the directions in its record.
inline constexpr long ORDERKIND_BUY = 101;
inline constexpr long ORDERKIND_SELL = 102;
inline constexpr BYTE ORDERDIRECTION_BUY = 1;
inline constexpr BYTE ORDERDIRECTION_SELL = 2;

// A text that fills its field has no terminator.
struct tagWTParamItem {
    wchar_t name[32];
    wchar_t value[128];
};
PLINTH_ASSERT_SIZE(tagWTParamItem, 320);
PLINTH_ASSERT_OFFSET(tagWTParamItem, value, 64);

struct tagWTFieldItem {
    wchar_t name[32];
};
PLINTH_ASSERT_SIZE(tagWTFieldItem, 64);

#pragma pack(push, 1)

struct tagWTRequest {
    const tagWTParamItem* params = nullptr;
    int paramCount = 0;
    const tagWTFieldItem* fields = nullptr;
    int fieldCount = 0;
    WORD function = 0;
    HWND window = nullptr; // Receives MSG_WTDATARETURN.
    std::wstring reply;
    BYTE replyPadding[4] = {}; // The record gives the string 28 bytes.
};
PLINTH_ASSERT_SIZE32(tagWTRequest, 50);
PLINTH_ASSERT_OFFSET32(tagWTRequest, window, 18);
PLINTH_ASSERT_OFFSET32(tagWTRequest, reply, 22);
PLINTH_ASSERT_OFFSET32(tagWTRequest, paramCount, 4);
PLINTH_ASSERT_OFFSET32(tagWTRequest, fields, 8);
PLINTH_ASSERT_OFFSET32(tagWTRequest, fieldCount, 12);
PLINTH_ASSERT_OFFSET32(tagWTRequest, function, 16);

struct tagHoldListRequest {
    BYTE reserved[75];
};
PLINTH_ASSERT_SIZE(tagHoldListRequest, 75);

// Its texts are in code page 936.
struct tagOrderRecord {
    BYTE reserved1[30];
    BYTE market;
    BYTE reserved2[10];
    BYTE direction;
    char shortCode[11];
    BYTE reserved3[14];
    char name[27];
};
PLINTH_ASSERT_SIZE(tagOrderRecord, 94);
PLINTH_ASSERT_OFFSET(tagOrderRecord, market, 30);
PLINTH_ASSERT_OFFSET(tagOrderRecord, direction, 41);
PLINTH_ASSERT_OFFSET(tagOrderRecord, name, 67);
PLINTH_ASSERT_OFFSET(tagOrderRecord, shortCode, 42);

#pragma pack(pop)
