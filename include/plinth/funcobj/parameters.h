// The parameters of SetParam and GetParam, and the records that they point at.
#pragma once

#include <plinth/helpers/commodity_key.h>

class CFunctionObj;

// Parameters of this library's own classes.
inline constexpr DWORD IDOBJP_HWND = 1;            // HWND
inline constexpr DWORD IDOBJP_RECT = 2;            // tagRectParam
inline constexpr DWORD IDOBJP_COMBOPARAM = 4;      // tagComboParam
inline constexpr DWORD IDOBJP_FOCUS = 5;           // tagFocusParam
inline constexpr DWORD IDOBJP_SHOW = 6;            // Null hides, anything else shows.
inline constexpr DWORD IDOBJP_VISIBLE = 7;         // tagVisibleParam
inline constexpr DWORD IDOBJP_PARENT = 8;          // Set: the parent itself. Get: CFunctionObj*
inline constexpr DWORD IDOBJP_LISTENER = 9;        // tagListenerParam
inline constexpr DWORD IDOBJP_MSGHOOK = 10;        // tagMsgHookParam
inline constexpr DWORD IDOBJP_MSGUNHOOK = 11;      // tagMsgUnhookParam
inline constexpr DWORD IDOBJP_ENVIRONMENT = 256;   // tagObjEnvironment
inline constexpr DWORD IDOBJP_WORDTAG = 257;       // tagWordParam
inline constexpr DWORD IDOBJP_VIEWFLAG = 261;      // tagWordParam
inline constexpr DWORD IDOBJP_BORDER = 267;        // tagLongParam
inline constexpr DWORD IDOBJP_SMARTKBLIST = 279;   // tagSmartKBItemList
inline constexpr DWORD IDOBJP_SMARTKBRESULT = 280; // tagSmartKBResult
inline constexpr DWORD IDOBJP_CHILDCOLLECT = 758;  // tagChildCollectParam
inline constexpr DWORD IDOBJP_WANTEDMARKETS = 778; // tagWantedMarketsParam
inline constexpr DWORD IDOBJP_WEBHWND = 1511;      // tagWebHwndParam
inline constexpr DWORD IDOBJP_RIGHTSMODE = 1575;   // The mode itself.

// Questions that climb the tree until a host object answers them, with a record of that object's choosing.
inline constexpr DWORD IDOBJP_PARENTQUERY1 = 259;
inline constexpr DWORD IDOBJP_PARENTQUERY2 = 263;
inline constexpr DWORD IDOBJP_PARENTQUERY = 265;

// Parameters of the host's views and block objects.
inline constexpr DWORD IDOBJP_BLKADDCOMM = 757;    // tagBlockAddParam; after IDOBJP_BLKADDLIST, tagBlockAddListParam
inline constexpr DWORD IDOBJP_BLOCKINFO = 760;     // tagBlockParam
inline constexpr DWORD IDOBJP_COMMODITY = 762;     // tagCommodityParam
inline constexpr DWORD IDOBJP_PREVCOMMODITY = 776; // tagCommodityParam
inline constexpr DWORD IDOBJP_NEXTCOMMODITY = 777; // tagCommodityParam
inline constexpr DWORD IDOBJP_BLKMOVEINFO = 1507;  // tagBlockParam
inline constexpr DWORD IDOBJP_BLKADDLIST = 1509;   // The value 1 itself.

// With this rights mode an object asks for the user's temporary rights.
inline constexpr ULONG_PTR RIGHTSMODE_TEMPORARY = 1;

// For the parameters whose value travels in the pointer itself.
inline void* AsParamValue(ULONG_PTR value) {
    return reinterpret_cast<void*>(value);
}

struct tagObjEnvironment {
    BYTE hostData[68];
    wchar_t pageName[65]; // Names the object's colour and font scheme and its settings file.
};
PLINTH_ASSERT_SIZE(tagObjEnvironment, 198);
PLINTH_ASSERT_OFFSET(tagObjEnvironment, pageName, 68);

struct tagRectParam {
    DWORD cbSize = sizeof(tagRectParam);
    RECT rect = {}; // In the client coordinates of the parent window.
};
PLINTH_ASSERT_SIZE(tagRectParam, 20);
PLINTH_ASSERT_OFFSET(tagRectParam, rect, 4);

struct tagFocusParam {
    DWORD cbSize = sizeof(tagFocusParam);
    BYTE focus = 0;
};
PLINTH_ASSERT_OFFSET(tagFocusParam, focus, 4);

struct tagVisibleParam {
    DWORD cbSize = sizeof(tagVisibleParam);
    BOOL visible = FALSE;
};
PLINTH_ASSERT_SIZE(tagVisibleParam, 8);

struct tagWordParam {
    DWORD cbSize = sizeof(tagWordParam);
    WORD value = 0;
    WORD highWord = 0; // Ignored when setting and cleared when getting, so that the value reads as 32 bits too.
};
PLINTH_ASSERT_SIZE(tagWordParam, 8);
PLINTH_ASSERT_OFFSET(tagWordParam, value, 4);

struct tagLongParam {
    DWORD cbSize = sizeof(tagLongParam);
    long value = 0;
};
PLINTH_ASSERT_SIZE(tagLongParam, 8);

struct tagListenerParam {
    DWORD cbSize = sizeof(tagListenerParam);
    CFunctionObj* listener = nullptr;
    unsigned eventId = 0;
};
PLINTH_ASSERT_SIZE32(tagListenerParam, 12);
PLINTH_ASSERT_OFFSET32(tagListenerParam, eventId, 8);

struct tagMsgHookParam {
    DWORD cbSize = sizeof(tagMsgHookParam);
    CFunctionObj* hook = nullptr;
    unsigned* messages = nullptr;
    int count = 0;
};
PLINTH_ASSERT_SIZE32(tagMsgHookParam, 16);
PLINTH_ASSERT_OFFSET32(tagMsgHookParam, hook, 4);
PLINTH_ASSERT_OFFSET32(tagMsgHookParam, messages, 8);
PLINTH_ASSERT_OFFSET32(tagMsgHookParam, count, 12);

struct tagMsgUnhookParam {
    DWORD cbSize = sizeof(tagMsgUnhookParam);
    CFunctionObj* hook = nullptr;
};
PLINTH_ASSERT_SIZE32(tagMsgUnhookParam, 8);

struct tagWebHwndParam {
    DWORD cbSize = sizeof(tagWebHwndParam);
    HWND window = nullptr;
};
PLINTH_ASSERT_SIZE32(tagWebHwndParam, 8);

// Each child adds to the items while there is room.
struct tagChildCollectParam {
    DWORD cbSize = sizeof(tagChildCollectParam);
    void* items = nullptr;
    long capacity = 0;
    long count = 0;
};
PLINTH_ASSERT_SIZE32(tagChildCollectParam, 16);
PLINTH_ASSERT_OFFSET32(tagChildCollectParam, capacity, 8);
PLINTH_ASSERT_OFFSET32(tagChildCollectParam, count, 12);
PLINTH_ASSERT_OFFSET32(tagChildCollectParam, items, 4);

struct tagWantedMarketsParam {
    DWORD cbSize = sizeof(tagWantedMarketsParam);
    BYTE markets[64] = {};
    long count = 0;
};
PLINTH_ASSERT_SIZE(tagWantedMarketsParam, 72);
PLINTH_ASSERT_OFFSET(tagWantedMarketsParam, markets, 4);
PLINTH_ASSERT_OFFSET(tagWantedMarketsParam, count, 68);

struct tagBlockAddParam {
    DWORD cbSize = sizeof(tagBlockAddParam);
    const tagYCommodityReference* commodity = nullptr;
    long blockId = 0;
};
PLINTH_ASSERT_SIZE32(tagBlockAddParam, 12);
PLINTH_ASSERT_OFFSET32(tagBlockAddParam, blockId, 8);
PLINTH_ASSERT_OFFSET32(tagBlockAddParam, commodity, 4);

struct tagBlockAddListParam {
    DWORD cbSize = sizeof(tagBlockAddListParam);
    DWORD count = 0;
    const tagYCommodityReference* commodities = nullptr;
};
PLINTH_ASSERT_SIZE32(tagBlockAddListParam, 12);
PLINTH_ASSERT_OFFSET(tagBlockAddListParam, count, 4);
PLINTH_ASSERT_OFFSET(tagBlockAddListParam, commodities, 8);

#pragma pack(push, 1)

struct tagBlockParam {
    DWORD cbSize = sizeof(tagBlockParam);
    tagYBlockInfo block = {};
};
PLINTH_ASSERT_SIZE(tagBlockParam, 98);
PLINTH_ASSERT_OFFSET(tagBlockParam, block, 4);

struct tagCommodityParam {
    DWORD cbSize = sizeof(tagCommodityParam);
    tagYCommodityReference key = {};
};
PLINTH_ASSERT_SIZE(tagCommodityParam, 15);
PLINTH_ASSERT_OFFSET(tagCommodityParam, key, 4);

#pragma pack(pop)
