// The key that names a commodity, its markets and kinds, and the description of a block of commodities.
#pragma once

#include <plinth/base.h>

inline constexpr BYTE MARKET_SHANGHAI = 0;
inline constexpr BYTE MARKET_SHENZHEN = 1;
inline constexpr BYTE MARKET_HONGKONG = 2;
// The market whose keys hold three numbers in place of a code.
inline constexpr BYTE MARKET_NUMBERED_FUTURES = 54;

inline constexpr BYTE KIND_INDEX = 0;
inline constexpr BYTE KIND_OTHER_INDEX = 9;
inline constexpr BYTE KIND_CDR = 29;
inline constexpr BYTE KIND_STAR_BOARD = 30;

inline constexpr BYTE BLOCKKIND_MARKET_GROUP = 0; // Its ID is a group word.
inline constexpr BYTE BLOCKKIND_SELF_SELECTED = 2;

#pragma pack(push, 1)

struct tagYCommodityReference {
    BYTE market;
    BYTE kind;
    char code[8]; // Zero-filled; a code of eight characters has no terminator.
    char codeTail;
};
PLINTH_ASSERT_SIZE(tagYCommodityReference, 11);
PLINTH_ASSERT_OFFSET(tagYCommodityReference, code, 2);
PLINTH_ASSERT_OFFSET(tagYCommodityReference, codeTail, 10);

struct tagYBlockInfo {
    BYTE kind;
    WORD id;
    BYTE hostData1[7];
    wchar_t name[33];
    BYTE hostData2[18];
};
PLINTH_ASSERT_SIZE(tagYBlockInfo, 94);
PLINTH_ASSERT_OFFSET(tagYBlockInfo, name, 10);
PLINTH_ASSERT_OFFSET(tagYBlockInfo, id, 1);
PLINTH_ASSERT_OFFSET(tagYBlockInfo, hostData2, 76);

#pragma pack(pop)

// A group word names a market and a kind together.
inline constexpr BYTE GROUP_MARKET_MARK = 0x80;

constexpr WORD MakeGroupWord(BYTE market, BYTE kind) {
    return MAKEWORD(kind, market | GROUP_MARKET_MARK);
}
constexpr BYTE MarketOfGroup(WORD group) {
    return static_cast<BYTE>(HIBYTE(group) & ~GROUP_MARKET_MARK);
}
constexpr BYTE KindOfGroup(WORD group) {
    return LOBYTE(group);
}
