// The data table's information commands on blocks and markets.
#pragma once

#include <plinth/helpers/commodity_key.h>

inline constexpr DWORD INFOCMD_BLOCK_MEMBERS = 258;  // tagBlockMemberCount, then tagBlockMemberQuery
inline constexpr DWORD INFOCMD_GROUP_BLOCK = 263;    // tagGroupBlockQuery
inline constexpr DWORD INFOCMD_MARKET_MEMBERS = 514; // tagBlockMemberQuery, with a market in place of the kind
inline constexpr DWORD INFOCMD_BLOCK_LIST = 519;     // tagBlockListCount, then tagBlockListQuery
inline constexpr DWORD INFOCMD_MARKET_LIST = 1025;   // tagMarketListQuery

#pragma pack(push, 1)

struct tagBlockMember {
    tagYCommodityReference key;
    WORD hostData;
};
PLINTH_ASSERT_SIZE(tagBlockMember, 13);

struct tagBlockMemberCount {
    BYTE kind;
    BYTE option;
    WORD id;
    BYTE reserved[7];
    long count;
};
PLINTH_ASSERT_SIZE(tagBlockMemberCount, 15);
PLINTH_ASSERT_OFFSET(tagBlockMemberCount, id, 2);
PLINTH_ASSERT_OFFSET(tagBlockMemberCount, count, 11);

struct tagBlockMemberQuery {
    BYTE kind;
    BYTE option;
    WORD id;
    BYTE reserved[7];
    long count;
    tagBlockMember* items;
};
PLINTH_ASSERT_SIZE32(tagBlockMemberQuery, 19);
PLINTH_ASSERT_OFFSET(tagBlockMemberQuery, items, 15);
PLINTH_ASSERT_OFFSET(tagBlockMemberQuery, option, 1);
PLINTH_ASSERT_OFFSET(tagBlockMemberQuery, id, 2);
PLINTH_ASSERT_OFFSET(tagBlockMemberQuery, count, 11);

struct tagBlockListCount {
    WORD count;
    BYTE kind;
    WORD parentId;
    BYTE reserved;
};
PLINTH_ASSERT_SIZE(tagBlockListCount, 6);
PLINTH_ASSERT_OFFSET(tagBlockListCount, kind, 2);
PLINTH_ASSERT_OFFSET(tagBlockListCount, parentId, 3);

struct tagBlockListQuery {
    WORD count;
    tagYBlockInfo* items;
    BYTE kind;
    WORD parentId;
    BYTE reserved;
};
PLINTH_ASSERT_SIZE32(tagBlockListQuery, 10);
PLINTH_ASSERT_OFFSET(tagBlockListQuery, items, 2);
PLINTH_ASSERT_OFFSET32(tagBlockListQuery, kind, 6);
PLINTH_ASSERT_OFFSET32(tagBlockListQuery, parentId, 7);

// Asks for the block of a market group.
struct tagGroupBlockQuery {
    BYTE kind;
    WORD group;
    BYTE option;
    tagYBlockInfo block;
};
PLINTH_ASSERT_SIZE(tagGroupBlockQuery, 98);
PLINTH_ASSERT_OFFSET(tagGroupBlockQuery, group, 1);
PLINTH_ASSERT_OFFSET(tagGroupBlockQuery, option, 3);
PLINTH_ASSERT_OFFSET(tagGroupBlockQuery, block, 4);

struct tagMarketListQuery {
    BYTE count; // The room on the way in, the number of markets on the way out.
    BYTE markets[255];
    BYTE reserved[5];
    BYTE option;
};
PLINTH_ASSERT_OFFSET(tagMarketListQuery, option, 261);

#pragma pack(pop)
