// The keys and blocks that come from texts or from the host's defaults.
#include <plinth/helpers/commodities.h>

#include "frame/host_lists.h"
#include "frame/host_services.h"
#include "helpers/caller_array.h"

#include <plinth/funcobj/function_obj.h>
#include <plinth/funcobj/parameters.h>
#include <plinth/host/block_queries.h>
#include <plinth/host/data_table.h>

#include <classlib/boundary.h>
#include <util/text.h>

using namespace plinth;

namespace {

constexpr BYTE kMarketQueryOption = 7;
constexpr BYTE kGroupBlockOption = 255;

// The order is the order of preference. The kind of these queries holds a market, which
// FirstMember relies on when it puts other markets in its place.
constexpr tagBlockMemberQuery kStockMarkets[] = {
    {.kind = MARKET_SHANGHAI, .option = kMarketQueryOption},
    {.kind = MARKET_SHENZHEN, .option = kMarketQueryOption},
    {.kind = MARKET_HONGKONG, .option = kMarketQueryOption},
};

constexpr BYTE kMainlandStockKind = 1;
constexpr BYTE kHongKongStockKind = 15;
// The same preference as kStockMarkets, but narrowed to one kind of commodity in a market by the
// group word.
constexpr tagBlockMemberQuery kStockGroups[] = {
    {.kind = BLOCKKIND_MARKET_GROUP, .id = MakeGroupWord(MARKET_SHANGHAI, kMainlandStockKind)},
    {.kind = BLOCKKIND_MARKET_GROUP, .id = MakeGroupWord(MARKET_SHENZHEN, kMainlandStockKind)},
    {.kind = BLOCKKIND_MARKET_GROUP, .id = MakeGroupWord(MARKET_HONGKONG, kHongKongStockKind)},
};

std::vector<BYTE> ListedMarkets(const _IDataInterface* data) {
    // The count goes in as the room in the array and is read back as the number of markets filled
    // in. Taking sizeof for it holds while a market is a single byte.
    tagMarketListQuery query{.count = sizeof query.markets, .option = kMarketQueryOption};
    if (HostCall(data, &_IDataInterface::DoInfoCmd, INFOCMD_MARKET_LIST, &query) < 0)
        return {};
    return {query.markets, query.markets + query.count};
}

// The first query that the host answers decides, even when it finds nothing.
std::vector<tagBlockMember> FirstMember(const _IDataInterface* data, DWORD command,
                                        std::span<const tagBlockMemberQuery> preferred) {
    for (const tagBlockMemberQuery& query : preferred) {
        if (const auto members = FetchItems(data, command, query, 1))
            return *members;
    }
    // The fallback keeps the option of the last preferred query and changes only the market. It
    // needs a list that is not empty, and it asks for market members whatever command the caller
    // gave.
    tagBlockMemberQuery query = preferred.back();
    for (const BYTE market : ListedMarkets(data)) {
        query.kind = market;
        if (const auto members = FetchItems(data, INFOCMD_MARKET_MEMBERS, query, 1))
            return *members;
    }
    return {};
}

bool FindDefault(tagYCommodityReference* key, DWORD command, std::span<const tagBlockMemberQuery> preferred) {
    return util::Guarded(false, [&] {
        if (!key)
            return false;
        const auto* data = HostTable<_IDataInterface>();
        if (!data)
            return false;
        auto members = FirstMember(data, command, preferred);
        if (members.empty())
            return false;
        *key = members.front().key;
        // The key is already written at this point, so callers must go by the result and not by
        // whether the key was filled. The check works on the element in members, and nothing it
        // changes there reaches the caller.
        return HostCall(data, &_IDataInterface::CheckCommodity, &members.front().key);
    });
}

} // namespace

bool Str2Block(wchar_t* text, tagYBlockInfo* block) {
    if (!text || !block)
        return false;
    *block = {.kind = static_cast<BYTE>(YK_wtol(text))};
    const auto halves = util::SplitOnce(text, L",");
    // "3,17" gives kind 3 and id 17. For "3" or "3, " the answer is false, though the block has by
    // then been reset and holds kind 3 with id 0.
    if (!halves || YK_TrimLeftMW(halves->after, L" ").empty())
        return false;
    block->id = static_cast<WORD>(YK_wtol(halves->after));
    return true;
}

bool Str2Commodity(wchar_t* text, tagYCommodityReference* key) {
    if (!text || !key)
        return false;
    *key = {};
    const auto* data = HostTable<_IDataInterface>();
    // A text that converts is not enough: the host must also accept the resulting key. The key was
    // cleared first, so no earlier value survives a failure.
    return HostCall(data, &_IDataInterface::StrToCommodity, key, text) == OBJR_OK &&
           HostCall(data, &_IDataInterface::CheckCommodity, key);
}

bool Commodity2StrA(tagYCommodityReference& key, char* buffer) {
    const auto* data = HostTable<_IDataInterface>();
    // The host is told that the buffer has COMMODITY_TEXT_ROOM characters, so callers must provide
    // that many.
    return buffer &&
           HostCall(data, &_IDataInterface::CommodityToStrA, buffer, COMMODITY_TEXT_ROOM, &key, '\0') == OBJR_OK;
}

bool Commodity2StrW(tagYCommodityReference& key, wchar_t* buffer) {
    const auto* data = HostTable<_IDataInterface>();
    return buffer &&
           HostCall(data, &_IDataInterface::CommodityToStrW, buffer, COMMODITY_TEXT_ROOM, &key, L'\0') == OBJR_OK;
}

bool GetDefCommodity(tagYCommodityReference* key) {
    // Looks among the members of whole markets, while GetDefCommodityEx looks among the stocks of
    // a group. Both end in the same walk over the listed markets.
    return FindDefault(key, INFOCMD_MARKET_MEMBERS, kStockMarkets);
}

bool GetDefCommodityEx(tagYCommodityReference* key) {
    return FindDefault(key, INFOCMD_BLOCK_MEMBERS, kStockGroups);
}

bool GetDefBlk(tagYBlockInfo* block) {
    const auto* data = HostTable<_IDataInterface>();
    tagYCommodityReference key{};
    if (!data || !block || !GetDefCommodity(&key))
        return false;
    // The default block is the group of the default commodity, found from its market and kind. The
    // caller's block is written only when the host answers.
    tagGroupBlockQuery query{
        .kind = BLOCKKIND_MARKET_GROUP, .group = MakeGroupWord(key.market, key.kind), .option = kGroupBlockOption};
    if (HostCall(data, &_IDataInterface::DoInfoCmd, INFOCMD_GROUP_BLOCK, &query) < 0)
        return false;
    *block = query.block;
    return true;
}

bool AddToSelfBlock(tagYCommodityReference* keys, unsigned long count) {
    // A null pointer is accepted with a count of zero, which opens the dialog with an empty list.
    // The size is tested first because keys + count below could wrap round on 32 bits.
    if ((!keys && count > 0) || !FitsInMemory<tagYCommodityReference>(count))
        return false;
    return util::Guarded(false, [&] {
        // The dialog keeps the pointer, so the copy must outlive it.
        const std::vector<tagYCommodityReference> copy(keys, keys + count);
        tagBlockAddListParam list{.count = count, .commodities = copy.data()};
        // Declared after copy and list, so it is destroyed before them and does not outlast the
        // data it points to.
        const HostObject dialog = CreateHostObject(HostTable<_IMarketIntra>(), CLASSID_ADD_TO_BLOCK, nullptr);
        if (!dialog)
            return false;
        // Both parameters are set before StartUp, so the dialog has its list when it starts.
        dialog->SetParam(IDOBJP_BLKADDLIST, AsParamValue(TRUE));
        dialog->SetParam(IDOBJP_BLKADDCOMM, &list);
        dialog->StartUp(nullptr);
        return true;
    });
}
