// The data table's requests and information commands on daily bars, capital changes and trading periods.
#pragma once

#include <plinth/helpers/commodity_key.h>
#include <plinth/helpers/date_time.h>

// Each is answered by a tagHistoryReply.
inline constexpr WORD DATATYPE_HISTORY = 260;          // tagHistoryRequest
inline constexpr WORD DATATYPE_CAPITAL_CHANGES = 5124; // tagYCommodityReference

inline constexpr DWORD INFOCMD_HISTORY = 260;          // tagHistoryCount, then tagHistoryQuery
inline constexpr DWORD INFOCMD_CAPITAL_CHANGES = 516;  // tagCapitalChangeCount, then tagCapitalChangeQuery
inline constexpr DWORD INFOCMD_TRADING_PERIODS = 1793; // tagTradingPeriodQuery

inline constexpr BYTE BARPERIOD_DAY = 7;

// A tagHistoryQuery brings the host three buffers, each with room for some bars more than it asks for. The bars
// arrive in the second; the others are the host's to work in.
inline constexpr size_t HISTORY_BUFFER_COUNT = 3;
inline constexpr size_t HISTORY_RESULT_BUFFER = 1;
inline constexpr size_t HISTORY_SPARE_BARS = 16;

inline constexpr BYTE MAX_TRADING_PERIODS = 4;

#pragma pack(push, 1)

struct tagHistoryRequest {
    tagYCommodityReference key = {};
    BYTE period = BARPERIOD_DAY;
    BYTE reserved1[2] = {};
    BYTE allBars = 0;
    BYTE reserved2[4] = {};
    DWORD barCount = 0;
    DWORD tradeDate = 0; // As yyyymmdd.
    DWORD hostLimit = 0xFFFFFFFF;
    BYTE reserved3[40] = {};
};
PLINTH_ASSERT_SIZE(tagHistoryRequest, 71);
PLINTH_ASSERT_OFFSET(tagHistoryRequest, allBars, 14);
PLINTH_ASSERT_OFFSET(tagHistoryRequest, barCount, 19);
PLINTH_ASSERT_OFFSET(tagHistoryRequest, hostLimit, 27);
PLINTH_ASSERT_OFFSET(tagHistoryRequest, period, 11);
PLINTH_ASSERT_OFFSET(tagHistoryRequest, tradeDate, 23);

struct tagHistoryBar {
    tagYkDateTime date;
    BYTE hostData1;
    double open;
    double high;
    double low;
    double close;
    double volume;
    double amount;
    BYTE hostData2[19];
    double floatingShares;
    BYTE hostData3[74];
};
PLINTH_ASSERT_SIZE(tagHistoryBar, 154);
PLINTH_ASSERT_OFFSET(tagHistoryBar, open, 5);
PLINTH_ASSERT_OFFSET(tagHistoryBar, volume, 37);
PLINTH_ASSERT_OFFSET(tagHistoryBar, floatingShares, 72);
PLINTH_ASSERT_OFFSET(tagHistoryBar, high, 13);
PLINTH_ASSERT_OFFSET(tagHistoryBar, low, 21);
PLINTH_ASSERT_OFFSET(tagHistoryBar, close, 29);
PLINTH_ASSERT_OFFSET(tagHistoryBar, amount, 45);

struct tagHistoryCount {
    tagYCommodityReference key = {};
    long count = 0;
    BYTE period = BARPERIOD_DAY;
    BYTE reserved[42] = {};
};
PLINTH_ASSERT_SIZE(tagHistoryCount, 58);
PLINTH_ASSERT_OFFSET(tagHistoryCount, count, 11);
PLINTH_ASSERT_OFFSET(tagHistoryCount, period, 15);

struct tagHistoryQuery {
    tagYCommodityReference key = {};
    long count = 0;
    BYTE period = BARPERIOD_DAY;
    BYTE reserved1[6] = {};
    BYTE option = 0;
    BYTE reserved2[4] = {};
    tagHistoryBar* buffers[27] = {};
    BYTE reserved3[40] = {};
};
PLINTH_ASSERT_SIZE32(tagHistoryQuery, 175);
PLINTH_ASSERT_OFFSET(tagHistoryQuery, option, 22);
PLINTH_ASSERT_OFFSET(tagHistoryQuery, buffers, 27);
PLINTH_ASSERT_OFFSET(tagHistoryQuery, count, 11);
PLINTH_ASSERT_OFFSET(tagHistoryQuery, period, 15);

struct tagCapitalChange {
    tagYkDateTime date;
    float presentNumber;
    float matchNumber;
    float matchPrice;
    float bonus;
    float addedNumber;
    double totalShares;
    double floatingShares;
    BYTE hostData[4];
};
PLINTH_ASSERT_SIZE(tagCapitalChange, 44);
PLINTH_ASSERT_OFFSET(tagCapitalChange, totalShares, 24);
PLINTH_ASSERT_OFFSET(tagCapitalChange, presentNumber, 4);
PLINTH_ASSERT_OFFSET(tagCapitalChange, matchNumber, 8);
PLINTH_ASSERT_OFFSET(tagCapitalChange, matchPrice, 12);
PLINTH_ASSERT_OFFSET(tagCapitalChange, bonus, 16);
PLINTH_ASSERT_OFFSET(tagCapitalChange, addedNumber, 20);
PLINTH_ASSERT_OFFSET(tagCapitalChange, floatingShares, 32);

struct tagCapitalChangeCount {
    tagYCommodityReference key;
    long count;
    BYTE reserved[40];
};
PLINTH_ASSERT_SIZE(tagCapitalChangeCount, 55);
PLINTH_ASSERT_OFFSET(tagCapitalChangeCount, count, 11);

struct tagCapitalChangeQuery {
    tagYCommodityReference key;
    long count;
    tagCapitalChange* items;
    BYTE reserved[40];
};
PLINTH_ASSERT_SIZE32(tagCapitalChangeQuery, 59);
PLINTH_ASSERT_OFFSET(tagCapitalChangeQuery, count, 11);
PLINTH_ASSERT_OFFSET(tagCapitalChangeQuery, items, 15);

struct tagTradingPeriod {
    WORD open;
    WORD close;
};
PLINTH_ASSERT_SIZE(tagTradingPeriod, 4);

struct tagTradingPeriodQuery {
    tagYCommodityReference key = {};
    BYTE count = 0;
    BYTE option = 0;
    BYTE hostFlag = 1;
    tagTradingPeriod* items = nullptr;
};
PLINTH_ASSERT_SIZE32(tagTradingPeriodQuery, 18);
PLINTH_ASSERT_OFFSET(tagTradingPeriodQuery, items, 14);
PLINTH_ASSERT_OFFSET(tagTradingPeriodQuery, count, 11);
PLINTH_ASSERT_OFFSET(tagTradingPeriodQuery, option, 12);
PLINTH_ASSERT_OFFSET(tagTradingPeriodQuery, hostFlag, 13);

#pragma pack(pop)
