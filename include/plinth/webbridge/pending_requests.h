// What the bridge remembers of the requests that a page has left pending.
#pragma once

#include <plinth/helpers/commodity_key.h>

#include <classlib/string.h>

#include <string>
#include <vector>

// A page function to call, its argument, and the number by which the answer is known.
struct tagWebTextPair {
    std::wstring function;
    std::wstring argument;
    WORD number = 0;

    bool operator==(const tagWebTextPair&) const = default;
};

// A commodity whose quotes or history the page waits for.
struct tagReqDataRec {
    CString text; // As the page named it.
    tagYCommodityReference key = {};
    BYTE done = 0;
    std::vector<WORD> pending;
};

struct tagHoldQueryTexts {
    wchar_t function[64];
    wchar_t secondText[1024];
};
PLINTH_ASSERT_SIZE(tagHoldQueryTexts, 2176);

struct tagCheckDataFields {
    int ids[512];
    int count;
};
PLINTH_ASSERT_SIZE(tagCheckDataFields, 2052);

struct tagHoldQuoteRec {
    tagYCommodityReference key;
    float value;
    int direction;
};
PLINTH_ASSERT_OFFSET(tagHoldQuoteRec, value, 12);
PLINTH_ASSERT_OFFSET(tagHoldQuoteRec, direction, 16);

#pragma pack(push, 1)
struct tagBlockSortItem {
    tagYCommodityReference key;
    BYTE reserved[8];
    double value;
};
#pragma pack(pop)
PLINTH_ASSERT_SIZE(tagBlockSortItem, 27);
PLINTH_ASSERT_OFFSET(tagBlockSortItem, value, 19);

// A block that is kept sorted for the page.
struct tagWebRequestRec {
    tagYBlockInfo block = {};
    WORD reserved = 0;
    DWORD requestNumber = 0; // 0 while no reply is awaited.
    DWORD sortField = 0;
    DWORD sortOrder = 0;
    wchar_t blockText[16] = {};
    std::wstring requestText;
    std::wstring function;
    std::wstring argument;
    std::vector<tagBlockSortItem> members;
};
