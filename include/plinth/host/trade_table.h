// The host's table MODID_EMBEDTRADE: the trading account and its order windows.
#pragma once

#include <plinth/frame/module_ids.h>
#include <plinth/helpers/commodity_key.h>

struct tagWTRequest;

inline constexpr DWORD TRADEINFO_HOLDINGS = 265;

#pragma pack(push, 1)

struct tagHoldRecord {
    tagYCommodityReference key;
    BYTE tradeData[123];
};
PLINTH_ASSERT_SIZE(tagHoldRecord, 134);

struct tagHoldQuery {
    BYTE reserved[15];
    int count;
};
PLINTH_ASSERT_SIZE(tagHoldQuery, 19);
PLINTH_ASSERT_OFFSET(tagHoldQuery, count, 15);

struct tagHoldList {
    BYTE reserved[15];
    int count;
    tagHoldRecord* items;
};
PLINTH_ASSERT_SIZE32(tagHoldList, 23);
PLINTH_ASSERT_OFFSET(tagHoldList, count, 15);
PLINTH_ASSERT_OFFSET(tagHoldList, items, 19);

#pragma pack(pop)

struct _ITradeDataFuncs {
    ULONG_PTR cbSize;
    // The two steps of reading a list, as in the data table.
    long (*GetInfo)(DWORD command, void* query);
    long (*DoInfoCmd)(DWORD command, void* record);
    // Books the work and answers 1; the window that the request names is later sent MSG_WTDATARETURN.
    long (*SendRequest)(DWORD requestWord, void* request);
    // Answers 1 with the reply text in the request.
    long (*QueryData)(DWORD requestWord, tagWTRequest* request);
};

struct _ITradeStatusFuncs {
    ULONG_PTR cbSize;
    // Status 0 says whether trading is embedded at all.
    int (*GetTradeStatus)(int what);
};

struct _ITradeOrderFuncs {
    ULONG_PTR cbSize;
    long (*ShowOrder)(long orderKind, const tagYCommodityReference* key, const void* order, DWORD orderSize);
    long (*FundOrder)(long orderKind, const tagYCommodityReference* key);
};

struct _IEmbedTradeFuncs {
    static constexpr DWORD kModuleId = MODID_EMBEDTRADE;

    ULONG_PTR cbSize;
    void* hostSlot;
    // Any of the three may be missing.
    _ITradeDataFuncs* pData;
    _ITradeStatusFuncs* pStatus;
    _ITradeOrderFuncs* pOrder;
};
PLINTH_ASSERT_SLOT(_IEmbedTradeFuncs, pData, 2);
PLINTH_ASSERT_SLOT(_IEmbedTradeFuncs, pStatus, 3);
