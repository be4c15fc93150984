#include "host/services/blocks.h"

#include "host/services/data_feed.h"

#include <util/fixed_text.h>
#include <util/text.h>

namespace host {
namespace {

using Key = tagYCommodityReference;

auto SameAs(const Key& key) {
    return [identity = IdentityOf(key)](const Key& other) { return IdentityOf(other) == identity; };
}

long Describe(const Block* block, tagYBlockInfo* out) {
    if (!block)
        return OBJR_ERROR;
    *out = block->info;
    return OBJR_OK;
}

} // namespace

bool Block::Add(const Key& key) {
    if (std::ranges::any_of(members, SameAs(key)))
        return false;
    members.push_back(key);
    return true;
}

bool Block::Remove(const Key& key) {
    return std::erase_if(members, SameAs(key)) > 0;
}

Blocks::Blocks(SampleHost& host) : m_market(host.Get<Market>()) {
    const auto add = [this](WORD id, std::wstring_view name, std::initializer_list<std::wstring_view> members) {
        Block& block = Add(id, name);
        for (const std::wstring_view member : members)
            block.Add(m_market.At(member).key);
    };
    add(1, L"自选股", {L"SH600000", L"SZ000001", L"SH600519", L"HK00700"});
    add(2, L"银行", {L"SH600000", L"SH600036", L"SH601398", L"SZ000001"});
    add(3, L"观察", {});

    OfferQueries(host);
    OfferChanges(host);
}

void Blocks::OfferQueries(SampleHost& host) {
    auto& feed = host.Get<DataFeed>();
    feed.OnQuery<tagBlockListCount>(INFOCMD_BLOCK_LIST, [this](auto& q) { return AnswerCount(q, List(q.kind)); });
    feed.OnCommand<tagBlockListQuery>(INFOCMD_BLOCK_LIST, [this](auto& q) { return AnswerItems(q, List(q.kind)); });
    feed.OnQuery<tagBlockMemberCount>(INFOCMD_BLOCK_MEMBERS,
                                      [this](auto& q) { return AnswerCount(q, MembersOf(q.kind, q.id)); });
    feed.OnCommand<tagBlockMemberQuery>(INFOCMD_BLOCK_MEMBERS,
                                        [this](auto& q) { return AnswerItems(q, MembersOf(q.kind, q.id)); });
    feed.OnCommand<tagBlockMemberQuery>(INFOCMD_MARKET_MEMBERS, [this](auto& query) {
        const auto members = MembersOfMarket(query.kind, std::nullopt);
        return members.empty() ? OBJR_ERROR : AnswerItems(query, members);
    });
    feed.OnCommand<tagGroupBlockQuery>(INFOCMD_GROUP_BLOCK, [](auto& query) {
        query.block = {.kind = BLOCKKIND_MARKET_GROUP, .id = query.group, .name = L"市场分类"};
        return OBJR_OK;
    });
    feed.OnCommand<tagMarketListQuery>(INFOCMD_MARKET_LIST, [this](auto& query) {
        std::set<BYTE> markets;
        for (const auto& listed : m_market.Commodities())
            markets.insert(listed.second.key.market);
        query.count = static_cast<BYTE>(std::min<size_t>(query.count, markets.size()));
        std::copy_n(markets.begin(), query.count, query.markets);
        return OBJR_OK;
    });

    HOST_OFFER(host, _IDataInterface, FindBlock,
               [this](const wchar_t* name, tagYBlockInfo* block) { return Describe(Find(name), block); });
    HOST_OFFER(host, _IDataInterface, TextToBlock,
               [this](const wchar_t* text, tagYBlockInfo* block) { return Describe(FindByText(text), block); });
}

void Blocks::OfferChanges(SampleHost& host) {
    const auto change = [this](const Key* keys, long count, WORD id, bool (Block::*operation)(const Key&)) {
        Block* block = Find(id);
        if (!block)
            return OBJR_ERROR;
        return static_cast<long>(
            std::count_if(keys, keys + count, [&](const Key& key) { return (block->*operation)(key); }));
    };
    HOST_OFFER(host, _IDataInterface, AddToBlock, [change](const Key* keys, long count, const tagYBlockInfo* block) {
        return change(keys, count, block->id, &Block::Add);
    });
    HOST_OFFER(host, _IDataInterface, DelFromBlock, [=, this](const Key* keys, long count, const tagYBlockInfo* info) {
        if (count >= 0)
            return change(keys, count, info->id, &Block::Remove);
        Block* block = Find(info->id);
        return block ? static_cast<long>(std::exchange(block->members, {}).size()) : OBJR_ERROR;
    });
    HOST_OFFER(host, _IDataInterface, SaveBlock, [this](tagYBlockInfo* block, long) {
        WORD id = kFirstUserId;
        while (Find(id))
            ++id;
        return Describe(&Add(id, util::FieldText(block->name)), block);
    });
}

Block& Blocks::Add(WORD id, std::wstring_view name) {
    Block& block = selfSelected.emplace_back(Block{{.kind = BLOCKKIND_SELF_SELECTED, .id = id}});
    util::CopyCut(block.info.name, name);
    return block;
}

Block* Blocks::Find(WORD id) {
    const auto found = std::ranges::find_if(selfSelected, [&](const Block& block) { return block.info.id == id; });
    return found == selfSelected.end() ? nullptr : &*found;
}

Block* Blocks::Find(std::wstring_view name) {
    const auto found = std::ranges::find_if(selfSelected, [&](const Block& block) { return block.info.name == name; });
    return found == selfSelected.end() ? nullptr : &*found;
}

Block* Blocks::FindByText(std::wstring_view text) {
    const auto halves = util::SplitOnce(text, L",");
    if (halves && YK_wtol(halves->before) == BLOCKKIND_SELF_SELECTED)
        text = halves->after;
    return IsIntStrW(text) ? Find(static_cast<WORD>(YK_wtol(text))) : Find(text);
}

std::vector<tagBlockMember> Blocks::MembersOf(BYTE kind, WORD id) {
    if (kind == BLOCKKIND_MARKET_GROUP)
        return MembersOfMarket(MarketOfGroup(id), KindOfGroup(id));
    std::vector<tagBlockMember> members;
    if (const Block* block = kind == BLOCKKIND_SELF_SELECTED ? Find(id) : nullptr) {
        for (const Key& key : block->members)
            members.push_back({key});
    }
    return members;
}

std::vector<tagBlockMember> Blocks::MembersOfMarket(BYTE market, std::optional<BYTE> kind) const {
    std::vector<tagBlockMember> members;
    for (const auto& listed : m_market.Commodities()) {
        const Key& key = listed.second.key;
        if (key.market == market && key.kind == kind.value_or(key.kind))
            members.push_back({key});
    }
    return members;
}

std::vector<tagYBlockInfo> Blocks::List(BYTE kind) const {
    std::vector<tagYBlockInfo> infos;
    for (const Block& block : selfSelected) {
        if (block.info.kind == kind)
            infos.push_back(block.info);
    }
    return infos;
}

} // namespace host
