// The user's blocks, and the market groups that can be asked for like blocks.
#pragma once

#include "host/services/market.h"

#include <plinth/host/block_queries.h>

#include <list>

namespace host {

struct Block {
    tagYBlockInfo info{};
    std::vector<tagYCommodityReference> members;

    // Both answer whether the block changed.
    bool Add(const tagYCommodityReference& key);
    bool Remove(const tagYCommodityReference& key);
};

// A block is named by the text "kind,id", by its ID alone, or by its name.
class Blocks : public Service {
public:
    // The blocks below this ID come with the terminal.
    static constexpr WORD kFirstUserId = 10;

    explicit Blocks(SampleHost& host);

    Block& Add(WORD id, std::wstring_view name);
    Block* Find(WORD id);
    Block* Find(std::wstring_view name);

    std::list<Block> selfSelected;

private:
    void OfferQueries(SampleHost& host);
    void OfferChanges(SampleHost& host);
    Block* FindByText(std::wstring_view text);
    std::vector<tagBlockMember> MembersOf(BYTE kind, WORD id);
    std::vector<tagBlockMember> MembersOfMarket(BYTE market, std::optional<BYTE> kind) const;
    std::vector<tagYBlockInfo> List(BYTE kind) const;

    Market& m_market;
};

} // namespace host
