// The keywords that keep a block sorted by a quote field, and read its rows in that order.
#include "frame/host_services.h"
#include "webbridge/market_text.h"
#include "webbridge/quote_requests.h"

#include <plinth/host/block_queries.h>

#include <util/fixed_text.h>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

constexpr DWORD kSortDescending = 0;
constexpr DWORD kStopSorting = 99;
constexpr size_t kMostSortedBlocks = 10;
// A larger block is asked for by its markets.
constexpr size_t kMostMembersByKey = 100;

// Both keywords begin with a text that is not used and a comma; the block text is the first of the lines that follow.
std::optional<std::wstring_view> AfterUnusedText(std::wstring_view text) {
    const auto halves = util::SplitOnce(text, L",");
    return halves && !halves->before.empty() ? std::optional(halves->after) : std::nullopt;
}

// A block text is held in the room of the record's; a longer one is cut to it.
std::wstring_view HeldBlockText(std::wstring_view text) {
    return util::Cut(text, std::size(tagWebRequestRec{}.blockText) - 1);
}

// The block text may be empty: it is the host's to refuse.
std::optional<tagWebRequestRec> ParseSortRequest(const tagWebTextTriple& arguments) {
    const auto rest = AfterUnusedText(arguments.first);
    const auto block = rest ? util::SplitOnce(*rest, kLineBreak) : std::nullopt;
    const auto numbers = block ? util::SplitOnce(block->after, kLineBreak) : std::nullopt;
    if (!numbers || numbers->before.empty() || numbers->after.empty())
        return std::nullopt;
    tagWebRequestRec record{.sortField = LeadingDigits(numbers->before),
                            .sortOrder = LeadingDigits(numbers->after),
                            .requestText = arguments.first,
                            .function = arguments.second,
                            .argument = arguments.third};
    util::CopyCut(record.blockText, block->before);
    if (HostCall(DataService(), &_IDataInterface::TextToBlock, record.blockText, &record.block) != OBJR_OK)
        return std::nullopt;
    return record;
}

std::optional<double> SortValueOf(Key& key, WORD field) {
    const auto* fields = CachedTable(CFunctionObjEx::m_pICalc);
    tagFieldRawValue raw{.id = field};
    if (!Offers(fields, &_ICalcuFieldFuns::GetFieldValues) ||
        !HostCall(DataService(), &_IDataInterface::CheckCommodity, &key) ||
        HostCall(fields, &_ICalcuFieldFuns::GetFieldValues, &key, 1, &raw, 1) < 0 || !raw.hasValue)
        return std::nullopt;
    return double{raw.value};
}

// Field by field, so that one which cannot be formatted does not take the others with it.
std::wstring GroupRow(const Key& key, std::span<const WORD> fields) {
    return util::Join(fields, L"|", [&](const WORD& field) {
        return FieldRow(key, {&field, 1}).value_or(std::wstring(kNoValue));
    });
}

} // namespace

void CWebProcess::OnReqBlkData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto alive = WatchLifetime();
    auto record = ParseSortRequest(call.Arguments());
    if (!record || !alive)
        return;
    const tagYBlockInfo& block = record->block;

    if (record->sortOrder == kStopSorting) {
        const auto watched = std::ranges::find_if(m_sortedBlocks, [&](const tagWebRequestRec& each) {
            return each.block.kind == block.kind && each.block.id == block.id;
        });
        if (watched != m_sortedBlocks.end())
            m_sortedBlocks.erase(watched);
        return;
    }

    // An empty block is refused by its count alone; one that empties before its members are read is still watched.
    tagBlockMemberCount count{.kind = block.kind, .id = block.id};
    if (HostCall(DataService(), &_IDataInterface::GetInfo, INFOCMD_BLOCK_MEMBERS, &count) != OBJR_OK ||
        count.count <= 0)
        return;
    const auto members =
        FetchItems(DataService(), INFOCMD_BLOCK_MEMBERS, tagBlockMemberQuery{.kind = block.kind, .id = block.id},
                   count.count, Success::ExactlyOne);
    if (!members)
        return;
    for (const tagBlockMember& member : *members)
        record->members.push_back({member.key});
    call.ReplyNumber(std::ssize(record->members));
    record->requestNumber = RequestSortValues(*record);
    if (!alive)
        return;
    if (m_sortedBlocks.size() >= kMostSortedBlocks)
        m_sortedBlocks.erase(m_sortedBlocks.begin());
    m_sortedBlocks.push_back(std::move(*record));
    RestartRefreshTimer(m_blockSortTimer);
}

// The record is not looked at once the host has been asked.
DWORD CWebProcess::RequestSortValues(const tagWebRequestRec& record) {
    std::vector<Key> keys;
    std::set<BYTE> markets;
    for (const tagBlockSortItem& member : record.members) {
        keys.push_back(member.key);
        markets.insert(member.key.market);
    }
    const WORD fields[] = {LOWORD(record.sortField)};
    return keys.size() <= kMostMembersByKey
               ? RequestQuotes(DATATYPE_QUOTES, keys, fields)
               : RequestQuotes(DATATYPE_MARKET_QUOTES, std::vector<BYTE>(markets.begin(), markets.end()), fields);
}

// A page that the host calls meanwhile may change the list, so each record is sought by its place afresh.
void CWebProcess::RenewSortValues() {
    const auto alive = WatchLifetime();
    for (size_t index = 0; index < m_sortedBlocks.size(); ++index) {
        const DWORD number = RequestSortValues(m_sortedBlocks[index]);
        if (!alive)
            return;
        if (index < m_sortedBlocks.size())
            m_sortedBlocks[index].requestNumber = number;
    }
}

// The host is asked about each member, and a page that it calls meanwhile may change the list. So the values are read
// for a copy of the record, whose sorted members replace the record's only if that is still in its place.
void CWebProcess::SortIntegrateList(int index) {
    if (index < 0 || index >= std::ssize(m_sortedBlocks))
        return;
    const auto alive = WatchLifetime();
    const tagWebRequestRec record = m_sortedBlocks[index];
    std::vector<tagBlockSortItem> valued;
    for (tagBlockSortItem member : record.members) {
        const auto value = SortValueOf(member.key, LOWORD(record.sortField));
        if (!alive)
            return;
        if (value)
            valued.push_back({.key = member.key, .value = *value});
    }
    std::ranges::stable_sort(valued, record.sortOrder == kSortDescending ? GreaterDoubleField : LessDoubleField);
    if (index < std::ssize(m_sortedBlocks) && m_sortedBlocks[index].requestText == record.requestText)
        m_sortedBlocks[index].members = std::move(valued);
}

// A block that was booked twice has two records; pages rely on getting the first.
void CWebProcess::OnGetBlkData(UINT, NMHDR* header, long* handled) {
    enum Line { kBlockText, kFields = 3, kMostRows, kLineCount };
    const PageCall call(header, handled);
    const auto rest = AfterUnusedText(call.Argument());
    const auto lines = rest ? FilledLines<kLineCount>(*rest) : std::nullopt;
    const auto fields = lines ? ParseFieldList((*lines)[kFields]) : std::nullopt;
    if (!fields)
        return;
    const auto record = std::ranges::find_if(m_sortedBlocks, [&](const tagWebRequestRec& each) {
        return util::EqualsNoCase(util::FieldText(each.blockText), HeldBlockText((*lines)[kBlockText]));
    });
    if (record == m_sortedBlocks.end())
        return;

    // The rows go by a copy, since the host is asked for each of them.
    const size_t rowCount = ClampCount(YK_wtol((*lines)[kMostRows]), record->members.size());
    const std::vector<tagBlockSortItem> rows(record->members.begin(),
                                             record->members.begin() + static_cast<ptrdiff_t>(rowCount));
    call.Reply(
        util::Join(rows, kRowBreak, [&](const tagBlockSortItem& member) { return GroupRow(member.key, *fields); }));
}
