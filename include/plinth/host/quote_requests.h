// The data table's requests for quotes, and its information command on related stocks.
#pragma once

#include <plinth/helpers/commodity_key.h>

inline constexpr WORD DATATYPE_QUOTES = 1;          // tagQuoteRequest, listing tagYCommodityReference
inline constexpr WORD DATATYPE_MARKET_QUOTES = 513; // tagQuoteRequest, listing market bytes
inline constexpr WORD DATATYPE_HOLD_QUOTES = 769;   // tagHoldQuoteRequest

inline constexpr DWORD INFOCMD_RELATED_STOCKS = 2149; // tagRelatedStockCount, then tagRelatedStockQuery
// The kinds of relation are numbered from 0; their meaning is the host's.
inline constexpr DWORD RELATION_KIND_COUNT = 3;

#pragma pack(push, 1)

struct tagQuoteRequest {
    const void* list;
    WORD listCount;
    const WORD* fields;
    WORD fieldCount;
    BYTE reserved[20];
};
PLINTH_ASSERT_SIZE32(tagQuoteRequest, 32);
PLINTH_ASSERT_OFFSET32(tagQuoteRequest, fields, 6);
PLINTH_ASSERT_OFFSET32(tagQuoteRequest, listCount, 4);
PLINTH_ASSERT_OFFSET32(tagQuoteRequest, fieldCount, 10);

struct tagHoldQuoteRequest {
    WORD count;
    const tagYCommodityReference* keys;
};
PLINTH_ASSERT_SIZE32(tagHoldQuoteRequest, 6);
PLINTH_ASSERT_OFFSET(tagHoldQuoteRequest, keys, 2);

struct tagRelatedStock {
    tagYCommodityReference key;
    BYTE hostData;
};
PLINTH_ASSERT_SIZE(tagRelatedStock, 12);

struct tagRelatedStockCount {
    tagYCommodityReference key;
    long count;
    DWORD relation;
};
PLINTH_ASSERT_SIZE(tagRelatedStockCount, 19);
PLINTH_ASSERT_OFFSET(tagRelatedStockCount, count, 11);
PLINTH_ASSERT_OFFSET(tagRelatedStockCount, relation, 15);

struct tagRelatedStockQuery {
    tagYCommodityReference key;
    long count;
    tagRelatedStock* items;
    DWORD relation;
};
PLINTH_ASSERT_SIZE32(tagRelatedStockQuery, 23);
PLINTH_ASSERT_OFFSET32(tagRelatedStockQuery, relation, 19);
PLINTH_ASSERT_OFFSET(tagRelatedStockQuery, count, 11);
PLINTH_ASSERT_OFFSET(tagRelatedStockQuery, items, 15);

#pragma pack(pop)
