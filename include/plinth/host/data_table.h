// The host's table MODID_DATA: commodities, calendars, blocks, data requests, information commands and page data.
//
// Every record and buffer is the caller's. `room` counts the characters that may be written before the terminator.
// A negative answer is a failure.
#pragma once

#include <plinth/fieldfmt/field_records.h>
#include <plinth/frame/module_ids.h>
#include <plinth/helpers/commodity_key.h>
#include <plinth/helpers/date_time.h>

inline constexpr long MARKETSTATE_CONNECTED = 3;
inline constexpr BYTE FUTURES_INDEX_FLAG = 0x80;

struct _IDataInterface {
    static constexpr DWORD kModuleId = MODID_DATA;

    ULONG_PTR cbSize;
    void* hostSlots1[8];

    // Whether the commodity exists; completes the key with its kind.
    bool (*CheckCommodity)(tagYCommodityReference* key);
    BYTE (*GetFuturesFlags)(const tagYCommodityReference* key);
    // 1 for a day without trading in the commodity's market.
    long (*IsHoliday)(const tagYkDateTime* date, const tagYCommodityReference* key);
    long (*GetTradeDate)(tagYkDateTime* date, const tagYCommodityReference* key);
    long (*GetMarketState)(BYTE market);
    void* hostSlots2[9];

    long (*MarketFromText)(BYTE* market, const wchar_t* text);
    // Writes at most three characters and a terminator.
    long (*MarketToText)(wchar_t* text, BYTE market);
    long (*SetCodeText)(tagYCommodityReference* key, const char* code);
    long (*GetShortCodeText)(char* text, int room, const tagYCommodityReference* key);
    long (*SetCodeTextEx)(tagYCommodityReference* key, const wchar_t* code);
    long (*GetCodeText)(wchar_t* text, int room, const tagYCommodityReference* key);
    // Market text and code, with the separator between them unless it is 0. Here `size` includes the terminator.
    long (*CommodityToStrA)(char* text, int size, const tagYCommodityReference* key, char separator);
    long (*CommodityToStrW)(wchar_t* text, int size, const tagYCommodityReference* key, wchar_t separator);
    void* hostSlots3[1];
    long (*StrToCommodity)(tagYCommodityReference* key, const wchar_t* text);
    long (*GetCommodityName)(wchar_t* text, int room, const tagYCommodityReference* key);
    void* hostSlots4[5];

    // Both answer the number of commodities affected. A count of -1 without keys empties the block.
    long (*AddToBlock)(const tagYCommodityReference* keys, long count, const tagYBlockInfo* block);
    long (*DelFromBlock)(const tagYCommodityReference* keys, long count, const tagYBlockInfo* block);
    void* hostSlots5[2];
    // Creates a user block of the record's name and completes the record.
    long (*SaveBlock)(tagYBlockInfo* block, long create);
    void* hostSlots6[4];
    long (*FindBlock)(const wchar_t* name, tagYBlockInfo* block);
    long (*TextToBlock)(const wchar_t* text, tagYBlockInfo* block);
    void* hostSlots7[6];

    // Books a request and answers its number. The reply comes later, through OnDataPrepared.
    long (*PrepareData)(WORD dataType, void* request);
    long (*CancelPrepareData)(WORD* dataTypes, WORD count);
    long (*DeleteData)(const tagYCommodityReference* key, BYTE flag);
    // Fills one record per commodity and field; 1 on success.
    long (*GetFieldRecords)(const tagYCommodityReference* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields);
    void* hostSlots8[1];
    // Lists are read in two steps: GetInfo stores the count, and DoInfoCmd fills an array of that many.
    long (*GetInfo)(DWORD command, void* query);
    long (*DoInfoCmd)(DWORD command, void* record);

    // Null data removes the entry. Sizes count characters.
    long (*SaveWebData)(long type, const wchar_t* key, const wchar_t* data);
    long (*GetWebDataSize)(long type, const wchar_t* key, long* size);
    long (*LoadWebData)(long type, const wchar_t* key, wchar_t* tag, long* tagSize, wchar_t* data, long* size);
    long (*CheckInFile)(const wchar_t* path, const char* uploadName, DWORD sizeLimit, const char* tag, DWORD flags);
    void* hostSlots9[18];

    // The ID of a run-time value of the account object.
    long (*RuntimeNameToId)(const wchar_t* name);
};
PLINTH_ASSERT_SLOT(_IDataInterface, CheckCommodity, 9);
PLINTH_ASSERT_SLOT(_IDataInterface, MarketFromText, 23);
PLINTH_ASSERT_SLOT(_IDataInterface, MarketToText, 24);
PLINTH_ASSERT_SLOT(_IDataInterface, SetCodeTextEx, 27);
PLINTH_ASSERT_SLOT(_IDataInterface, GetCodeText, 28);
PLINTH_ASSERT_SLOT(_IDataInterface, StrToCommodity, 32);
PLINTH_ASSERT_SLOT(_IDataInterface, GetCommodityName, 33);
PLINTH_ASSERT_SLOT(_IDataInterface, AddToBlock, 39);
PLINTH_ASSERT_SLOT(_IDataInterface, DelFromBlock, 40);
PLINTH_ASSERT_SLOT(_IDataInterface, SaveBlock, 43);
PLINTH_ASSERT_SLOT(_IDataInterface, FindBlock, 48);
PLINTH_ASSERT_SLOT(_IDataInterface, PrepareData, 56);
PLINTH_ASSERT_SLOT(_IDataInterface, GetInfo, 61);
PLINTH_ASSERT_SLOT(_IDataInterface, DoInfoCmd, 62);
PLINTH_ASSERT_SLOT(_IDataInterface, RuntimeNameToId, 85);
