// The keywords that list the user's self-selected blocks and change their members.
#include "webbridge/market_text.h"

#include <plinth/host/block_queries.h>

#include <util/fixed_text.h>
#include <util/message_box.h>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;
using BlockChange = decltype(&_IDataInterface::AddToBlock);

// Below this number pages count the user's blocks from 0, whose IDs begin at 1; from it on they name IDs from 0.
constexpr long kFirstNumberById = 200;
constexpr size_t kLongestAddedItem = 31;
// The commodity part of one stock is held in 31 characters, so its market text needs no room of its own.
constexpr TextRooms kOneStockRooms{.market = kNoRoomLimit, .code = 31};

constexpr const wchar_t* kAddFailed = L"添加自选股失败";

// Block IDs have 16 bits, and a larger number names the ID of its low bits.
WORD BlockIdOf(long pageNumber) {
    return LOWORD(pageNumber < kFirstNumberById ? pageNumber + 1 : pageNumber - kFirstNumberById);
}

long CountOfBlocks() {
    tagBlockListCount query{.kind = BLOCKKIND_SELF_SELECTED};
    return HostCall(DataService(), &_IDataInterface::GetInfo, INFOCMD_BLOCK_LIST, &query) < 0 ? 0 : query.count;
}

// The host's answer: the number of stocks affected, or a negative one for a refusal.
long ChangeBlock(BlockChange change, long pageNumber, const Key& key) {
    const tagYBlockInfo block{.kind = BLOCKKIND_SELF_SELECTED, .id = BlockIdOf(pageNumber)};
    return HostCall(DataService(), change, &key, 1, &block);
}

void Report(const PageCall& call, long reply, const std::wstring& message, UINT icon) {
    call.ReplyNumber(reply);
    YkMessageBox(nullptr, message.c_str(), L"提示", icon);
}

void ReportFailure(const PageCall& call, const wchar_t* message) {
    Report(call, -1, message, MB_ICONERROR);
}

void ChangeList(const PageCall& call, BlockChange change, const wchar_t* doneFormat, const wchar_t* failed) {
    enum Field { kBlock, kMarket, kCode, kFieldCount };
    if (!call.HasArgument())
        return;
    long changed = 0;
    for (const std::wstring& item : splitStringExW(call.Argument(), L"|")) {
        const auto fields = splitStringExW(item, L",");
        if (fields.size() < kFieldCount)
            continue;
        const auto key = Confirmed(DataService(), KeyOfTexts(DataService(), fields[kMarket], fields[kCode],
                                                             CodeForm::Wide, kWholeTexts, kUnnamedMarket));
        if (key && ChangeBlock(change, YK_wtol(fields[kBlock]), *key) > 0)
            ++changed;
    }
    if (changed > 0)
        Report(call, changed, util::Format(doneFormat, changed), MB_ICONINFORMATION);
    else
        Report(call, changed, failed, MB_ICONERROR);
}

// The commodity part of one stock: a market text, a comma and a code, each of which goes to the host even when empty.
// Nothing without the comma.
std::optional<util::TextHalves> OneStockTexts(std::wstring_view commodity) {
    return util::SplitOnce(commodity, L",");
}

std::optional<Key> FindOneStock(const util::TextHalves& texts) {
    return Confirmed(DataService(),
                     KeyOfTexts(DataService(), texts.before, texts.after, CodeForm::Narrow, kOneStockRooms, kNoMarket));
}

} // namespace

// This one answers block IDs, not the numbers by which the other keywords name blocks.
void CWebProcess::OnGetSelfBlk(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (!call.HasArgument())
        return;
    const auto blocks = FetchList(DataService(), INFOCMD_BLOCK_LIST, tagBlockListCount{.kind = BLOCKKIND_SELF_SELECTED},
                                  tagBlockListQuery{.kind = BLOCKKIND_SELF_SELECTED});
    call.Reply(util::Join(blocks, L"|", [](const tagYBlockInfo& block) {
        return std::to_wstring(block.id).append(L",").append(util::FieldText(block.name));
    }));
}

void CWebProcess::OnGetSelfStk(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const long number = YK_wtol(call.Argument());
    if (call.Argument().empty() || number < 0)
        return;
    // Asked whatever the number, though only the numbers that count blocks are held to it.
    const long count = CountOfBlocks();
    if (number < kFirstNumberById && number >= count)
        return;
    call.Reply(util::Join(BlockMembers(DataService(), BLOCKKIND_SELF_SELECTED, BlockIdOf(number)), L"|", ItemOfKey));
}

// Unlike the removal, this needs a line break after the stock.
void CWebProcess::OnAddSelfStk(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto block = util::SplitOnce(call.Argument(), kLineBreak);
    const auto item = block ? util::SplitOnce(block->after, kLineBreak) : std::nullopt;
    const auto texts = item && item->before.size() <= kLongestAddedItem ? OneStockTexts(item->before) : std::nullopt;
    if (!texts)
        return;

    // Unlike the other keywords, this one reads neither a blank nor a sign before the block number.
    const auto number = static_cast<long>(LeadingDigits(block->before));
    const auto key = FindOneStock(*texts);
    if (!key)
        ReportFailure(call, L"该商品在系统中不存在!");
    else if (ChangeBlock(&_IDataInterface::AddToBlock, number, *key) < 0) // With 0 the stock was there already.
        ReportFailure(call, kAddFailed);
    else
        Report(call, number, L"已成功加入自选股板块!", MB_ICONINFORMATION);
}

void CWebProcess::OnDelSelfStk(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines = util::SplitOnce(call.Argument(), kLineBreak);
    const auto texts = lines ? OneStockTexts(lines->after) : std::nullopt;
    if (!texts)
        return;

    const long number = YK_wtol(lines->before);
    const auto key = FindOneStock(*texts);
    if (key && ChangeBlock(&_IDataInterface::DelFromBlock, number, *key) > 0)
        Report(call, number, L"已成功从自选股板块删除!", MB_ICONINFORMATION);
    else
        ReportFailure(call, L"删除自选股失败!");
}

void CWebProcess::OnAddSelfStkList(UINT, NMHDR* header, long* handled) {
    ChangeList({header, handled}, &_IDataInterface::AddToBlock, L"成功添加%d个自选股", kAddFailed);
}

void CWebProcess::OnDelSelfStkList(UINT, NMHDR* header, long* handled) {
    ChangeList({header, handled}, &_IDataInterface::DelFromBlock, L"成功删除%d个自选股", L"删除自选股失败");
}
