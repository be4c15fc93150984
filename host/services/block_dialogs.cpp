#include "host/services/block_dialogs.h"

#include "host/services/object_factory.h"

#include <span>

namespace host {
namespace {

// Like a real dialog, it keeps the caller's pointers and reads the commodities only when it is started.
class BlockDialog : public CFunctionObjEx {
public:
    BlockDialog(SampleHost& host, CFunctionObj* parent)
        : CFunctionObjEx(parent), m_host(host), m_blockId(host.Get<BlockDialogs>().currentBlock) {}

    long SetParam(unsigned long id, void* value) override {
        if (id == IDOBJP_BLKADDLIST) {
            m_takesList = true;
        } else if (id == IDOBJP_BLKADDCOMM && m_takesList) {
            const auto& list = *static_cast<tagBlockAddListParam*>(value);
            m_commodities = {list.commodities, list.count};
        } else if (id == IDOBJP_BLKADDCOMM) {
            const auto& single = *static_cast<tagBlockAddParam*>(value);
            m_commodities = {single.commodity, single.commodity ? 1u : 0u};
            m_blockId = static_cast<WORD>(single.blockId);
        } else if (id == IDOBJP_BLKMOVEINFO) {
            m_movesTo = WORD{static_cast<tagBlockParam*>(value)->block.id};
        } else if (id == IDOBJP_COMMODITY) {
            m_commodities = {&static_cast<tagCommodityParam*>(value)->key, 1};
        } else {
            return CFunctionObjEx::SetParam(id, value);
        }
        return OBJR_OK;
    }

    long GetParam(unsigned long id, void* value) override {
        const Block* block = m_host.Get<Blocks>().Find(m_blockId);
        if (id != IDOBJP_BLOCKINFO || !block)
            return CFunctionObjEx::GetParam(id, value);
        static_cast<tagBlockParam*>(value)->block = block->info;
        return OBJR_OK;
    }

    long StartUp(tagObjStartup* startup) override {
        auto& dialogs = m_host.Get<BlockDialogs>();
        m_host.Record(dialogs.parentWindows, startup ? startup->parentWindow : nullptr);
        Block* block = m_host.Get<Blocks>().Find(m_blockId);
        Block* target = m_movesTo ? m_host.Get<Blocks>().Find(*m_movesTo) : block;
        if (!dialogs.confirms || !block || !target)
            return OBJR_NOTDONE;

        const bool deletes = m_functionId == CLASSID_DELETE_FROM_BLOCK;
        for (const tagYCommodityReference& key : m_commodities) {
            if (deletes || m_movesTo)
                block->Remove(key);
            if (!deletes)
                target->Add(key);
        }
        return OBJR_OK;
    }

private:
    SampleHost& m_host;
    WORD m_blockId;
    std::optional<WORD> m_movesTo;
    bool m_takesList = false;
    std::span<const tagYCommodityReference> m_commodities;
};

} // namespace

BlockDialogs::BlockDialogs(SampleHost& host) {
    const auto make = [&host](CFunctionObj* parent) { return std::make_unique<BlockDialog>(host, parent); };
    host.Get<ObjectFactory>().AddClass(CLASSID_ADD_TO_BLOCK, make);
    host.Get<ObjectFactory>().AddClass(CLASSID_DELETE_FROM_BLOCK, make);
}

} // namespace host
