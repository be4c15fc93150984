// The order of commodity keys, what a key says about its commodity, and the texts and defaults that the host knows.
#pragma once

#include <plinth/helpers/commodity_key.h>
#include <plinth/host/data_replies.h>

// By market, then by code without regard to case. The kind and the last byte take no part.
PLINTH_API bool CommRefLess(const tagYCommodityReference& a, const tagYCommodityReference& b);
PLINTH_API bool operator==(const tagYCommodityReference& a, const tagYCommodityReference& b);
PLINTH_API bool operator!=(const tagYCommodityReference& a, const tagYCommodityReference& b);
PLINTH_API bool operator<(const tagYCommodityReference& a, const tagYCommodityReference& b);
PLINTH_API bool operator>(const tagYCommodityReference& a, const tagYCommodityReference& b);
// -1, 0 or 1.
PLINTH_API int CommComp(const tagYCommodityReference* a, const tagYCommodityReference* b);

inline constexpr long MARKETTYPE_STOCK = 0;
inline constexpr long MARKETTYPE_FUTURES = 1;
inline constexpr long MARKETTYPE_OTHER = 2;
// Everything in a market of these two types is an index.
inline constexpr long MARKETTYPE_INDEX = 3;
inline constexpr long MARKETTYPE_OTHER_INDEX = 5;
inline constexpr long MARKETTYPE_NONE = 255;

PLINTH_API long GetMarketType(unsigned char market);
// The group of markets that a group word belongs to; 0 for none.
PLINTH_API unsigned short GetMarketGroupIdByGroup(unsigned short group);

// By the kind alone.
PLINTH_API int IsStockIndex(const unsigned char& kind);
PLINTH_API int IsStockIndex(const tagYCommodityReference& key);
PLINTH_API int IsStockIndex(const tagYCommodityReference* key);
// By market and kind.
PLINTH_API int IsCommdityIndex(const tagYCommodityReference& key);
PLINTH_API int IsCommdityIndex(const tagYCommodityReference* key);
// Anything in a stock market, its indexes too.
PLINTH_API int IsCommdityStock(const tagYCommodityReference& key);
PLINTH_API int IsCommdityStock(const tagYCommodityReference* key);
// A depositary receipt.
PLINTH_API int IsStockCDR(const unsigned char& kind);
PLINTH_API int IsStockCDR(const tagYCommodityReference& key);
PLINTH_API int IsStockCDR(const tagYCommodityReference* key);
// A Shanghai depositary receipt whose quote marks it as one of the link with London.
PLINTH_API int IsStockHLT(const tagYCommodityReference& key);
PLINTH_API int IsStockHLT(const tagYCommodityReference* key);
// A stock of the STAR board.
PLINTH_API int IsStockKCB(const tagYCommodityReference& key);
PLINTH_API int IsStockKCB(const tagYCommodityReference* key);

PLINTH_API bool IsFutureIdxByComm(const tagYCommodityReference* key);
// Whether single-side margin holds on the current trading date. False when that date is not known.
PLINTH_API bool IsUnilateral(tagYCommodityReference& key);
// The main index of Shanghai or of Shenzhen.
PLINTH_API bool IsLarkenEyeMarketIndex(const tagYCommodityReference& key);

// The call auction, 09:15 to 09:25, in minutes since midnight.
PLINTH_API bool IsPerOpenTime(const tagYCommodityReference* key, short minute);
// Answers the number of minutes, 11 or 0. A list must have room for 11, whatever `room` says.
PLINTH_API int GetPerOpenTimeList(const tagYCommodityReference* key, short* list, int room);

class PLINTH_API CYKLarkenRegModel {
public:
    static bool IsCanRegComref(tagYCommodityReference key);
    static long GetCanRegMarketInfo(long& first, long& second);
};

struct tagSimExchStatusChnInfo {
    BYTE status;
    BYTE channel;
};
PLINTH_ASSERT_SIZE(tagSimExchStatusChnInfo, 2);

// False for any reply that does not tell a connection's state.
PLINTH_API bool GetSimExchStatusChnInfo(tagSimExchStatusChnInfo* out, const _PrepairDataInfo* reply);

// "kind,ID" in decimal. Clears the block first.
PLINTH_API bool Str2Block(wchar_t* text, tagYBlockInfo* block);

// From here on the answer is false when the host is missing or fails.

// Clears the key first. True only for a commodity that exists.
PLINTH_API bool Str2Commodity(wchar_t* text, tagYCommodityReference* key);
// The buffer holds this many characters.
inline constexpr int COMMODITY_TEXT_ROOM = 63;
PLINTH_API bool Commodity2StrA(tagYCommodityReference& key, char* buffer);
PLINTH_API bool Commodity2StrW(tagYCommodityReference& key, wchar_t* buffer);

// The first commodity of the first market that has one; the Ex form prefers a stock.
PLINTH_API bool GetDefCommodity(tagYCommodityReference* key);
PLINTH_API bool GetDefCommodityEx(tagYCommodityReference* key);
// The block of the default commodity's market and kind.
PLINTH_API bool GetDefBlk(tagYBlockInfo* block);

// Lets the user choose a block for the keys. True once the host's dialog has run, even if it was cancelled.
PLINTH_API bool AddToSelfBlock(tagYCommodityReference* keys, unsigned long count);
