// The keywords that query the trading account, and the requests that the trade service answers later.
#include "frame/host_services.h"
#include "webbridge/market_text.h"

#include <plinth/helpers.h>
#include <plinth/host/trade_requests.h>

#include <classlib/wnd.h>
#include <util/fixed_text.h>

using namespace plinth;
using namespace std::string_view_literals;

namespace {

constexpr size_t kLongestList = 1023;
constexpr size_t kLongestName = 31;
constexpr size_t kLongestNumber = 15;
constexpr size_t kWholeRest = std::wstring_view::npos;
constexpr unsigned kHoldQueryMilliseconds = 30 * 60 * 1000;

struct TradeQuery {
    DWORD requestWord;
    WORD function;
    // Fields that a page may name, but which are never asked for.
    std::span<const std::wstring_view> withheld = {};
};

constexpr std::wstring_view kWithheldOfHoldings[] = {L"FAccount", L"SAccount"};
constexpr std::wstring_view kWithheldOfSerial[] = {L"FAccount", L"SAccount", L"SerialNo"};

constexpr TradeQuery kOverview{TRADEREQ_OVERVIEW, TRADEFUNC_OVERVIEW};
constexpr TradeQuery kAssets{TRADEREQ_ASSETS, TRADEFUNC_QUERY_MONEY};
constexpr TradeQuery kHoldings{TRADEREQ_HOLDINGS, TRADEFUNC_QUERY_STOCK, kWithheldOfHoldings};
constexpr TradeQuery kCapitalSerial{TRADEREQ_CAPITAL_SERIAL, TRADEFUNC_QUERY_HIS_MLIST, kWithheldOfSerial};

constexpr std::pair<std::wstring_view, WORD> kCommands[] = {
    {L"FQ_QueryHisMList", TRADEFUNC_QUERY_HIS_MLIST}, {L"FQ_QueryHisBargain", TRADEFUNC_QUERY_HIS_BARGAIN},
    {L"FQ_QueryEntrust", TRADEFUNC_QUERY_ENTRUST},    {L"FQ_QueryStock", TRADEFUNC_QUERY_STOCK},
    {L"FQ_QueryMoney", TRADEFUNC_QUERY_MONEY},
};

// An unknown command still goes out, as function 0.
WORD FunctionOf(std::wstring_view command) {
    for (const auto& [name, function] : kCommands) {
        if (util::EqualsNoCase(name, command))
            return function;
    }
    return 0;
}

const _ITradeDataFuncs* TradeService() {
    return SubTable(CachedTable(CFunctionObjEx::m_pIEmbedTrade), &_IEmbedTradeFuncs::pData);
}

// An empty text is one empty piece.
std::vector<std::wstring> TrimmedPieces(std::wstring_view list) {
    std::wstring text(list);
    MAINDTLW split{};
    splitStringW(text.data(), &split, L'|');
    std::vector<std::wstring> pieces;
    for (const auto& item : std::span(split.items).first(split.count))
        pieces.emplace_back(YK_TrimRightMW(util::FieldText(item), L" \t\r\n"));
    return pieces;
}

tagWTParamItem Parameter(std::wstring_view name, std::wstring_view value) {
    tagWTParamItem item;
    util::CopyPadded(item.name, name);
    util::CopyPadded(item.value, value);
    return item;
}

// One item for every pair; from the first malformed pair on they stay blank.
std::vector<tagWTParamItem> ParseParameters(std::wstring_view list) {
    const auto pairs = TrimmedPieces(util::Cut(list, kLongestList));
    std::vector<tagWTParamItem> items;
    for (const std::wstring& pair : pairs) {
        const auto halves = util::SplitOnce(pair, L"=");
        if (!halves || halves->before.empty())
            break;
        items.push_back(Parameter(halves->before, halves->after));
    }
    items.resize(pairs.size());
    return items;
}

std::vector<tagWTFieldItem> ParseFields(std::wstring_view list, std::span<const std::wstring_view> withheld) {
    std::vector<tagWTFieldItem> items;
    for (const std::wstring& name : TrimmedPieces(list)) {
        if (std::ranges::none_of(withheld, [&](std::wstring_view each) { return util::EqualsNoCase(each, name); }))
            util::CopyCut(items.emplace_back().name, name);
    }
    return items;
}

tagWTRequest MakeRequest(HWND window, WORD function, std::span<const tagWTParamItem> parameters,
                         std::span<const tagWTFieldItem> fields = {}) {
    return {.params = parameters.data(),
            .paramCount = static_cast<int>(parameters.size()),
            .fields = fields.data(),
            .fieldCount = static_cast<int>(fields.size()),
            .function = function,
            .window = window};
}

// The trade service's text goes to the page as it is.
void Answer(const PageCall& call, const CWnd* owner, const TradeQuery& query, std::wstring_view fieldList,
            std::span<const tagWTParamItem> parameters = {}) {
    const auto* trade = TradeService();
    if (!trade || !owner || !call.HasArgument())
        return;
    const auto fields = ParseFields(fieldList, query.withheld);
    tagWTRequest request = MakeRequest(owner->GetSafeHwnd(), query.function, parameters, fields);
    if (HostCall(trade, &_ITradeDataFuncs::QueryData, query.requestWord, &request) == OBJR_OK)
        call.Reply(request.reply);
}

std::vector<tagWTParamItem> SortParameters(std::wstring_view field, std::wstring_view dataType,
                                           std::wstring_view order) {
    return {Parameter(L"SortDataType"sv, dataType), Parameter(L"SortType"sv, order),
            Parameter(L"SortFieldName"sv, field)};
}

// Each line cut to its room. Nothing when a line is missing or empty: a long one is no reason to refuse.
template <size_t N>
std::optional<std::array<std::wstring_view, N>> LinesCut(std::wstring_view text, const size_t (&rooms)[N]) {
    auto lines = FilledLines<N>(text);
    if (lines)
        std::ranges::transform(*lines, rooms, lines->begin(),
                               [](std::wstring_view line, size_t room) { return util::Cut(line, room); });
    return lines;
}

// The sorting at the end of a capital-serial query: a field, which may be left out, a data type and an order.
std::optional<std::vector<tagWTParamItem>> ParseSerialSorting(std::wstring_view text) {
    const auto first = util::SplitOnce(text, kLineBreak);
    const auto second = first ? util::SplitOnce(first->after, kLineBreak) : std::nullopt;
    if (!first || first->before.empty())
        return std::nullopt;
    const std::wstring_view field = second ? first->before : L"";
    const auto [dataType, order] = second.value_or(*first);
    if (order.empty())
        return std::nullopt;
    return SortParameters(util::Cut(field, kLongestName), util::Cut(dataType, kLongestNumber),
                          util::Cut(order, kLongestNumber));
}

} // namespace

void CWebProcess::OnGetAccountInfo(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    Answer(call, Owner(), kOverview, call.Argument());
}

void CWebProcess::OnGetAccountAsset(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    Answer(call, Owner(), kAssets, call.Argument());
}

void CWebProcess::OnGetHoldStockList(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines =
        LinesCut(call.Argument(), {kLongestList, kLongestName, kLongestNumber, kLongestNumber, kLongestNumber});
    if (!lines)
        return;
    const auto [fields, sortField, dataType, order, mostRows] = *lines;
    auto parameters = SortParameters(sortField, dataType, order);
    parameters.push_back(Parameter(L"MaxCount"sv, mostRows));
    Answer(call, Owner(), kHoldings, fields, parameters);
}

// Pages send three lines after the fields that must be there, but which the trade service is not told.
void CWebProcess::OnGetHisMList(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines =
        LinesCut(call.Argument(), {kLongestList, kLongestNumber, kLongestName, kLongestNumber, kWholeRest});
    if (const auto sorting = lines ? ParseSerialSorting(lines->back()) : std::nullopt)
        Answer(call, Owner(), kCapitalSerial, lines->front(), *sorting);
}

void CWebProcess::OnGetTradeStatus(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const long what = YK_wtol(call.Argument());
    if (what < 0 || what > TRADESTATUS_LAST)
        call.ReplyNumber(-1);
    else if (const auto* status = SubTable(CachedTable(m_pIEmbedTrade), &_IEmbedTradeFuncs::pStatus);
             Offers(status, &_ITradeStatusFuncs::GetTradeStatus))
        call.ReplyNumber(HostCall(status, &_ITradeStatusFuncs::GetTradeStatus, what));
}

void CWebProcess::OnPrepareTradeData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines = util::SplitOnce(call.Arguments().first, kLineBreak);
    const auto* trade = TradeService();
    if (!Offers(trade, &_ITradeDataFuncs::SendRequest) || !Owner() || !lines || lines->before.empty())
        return;

    // Booked first, because a trade service that has the data at hand may answer before it returns.
    const tagWebTextPair booked{call.Arguments().second, call.Arguments().third,
                                FunctionOf(util::Cut(lines->before, kLongestName))};
    m_tradeRequests.push_back(booked);
    const auto parameters = ParseParameters(lines->after);
    tagWTRequest request = MakeRequest(Owner()->GetSafeHwnd(), booked.number, parameters);
    const auto alive = WatchLifetime();
    const bool accepted = HostCall(trade, &_ITradeDataFuncs::SendRequest, TRADEREQ_PREPARE, &request) == OBJR_OK;
    call.ReplyNumber(accepted);
    if (accepted || !alive)
        return;

    // Left in the list, a refused request would take the reply to a later one.
    const auto refused = std::find(m_tradeRequests.rbegin(), m_tradeRequests.rend(), booked);
    if (refused != m_tradeRequests.rend())
        m_tradeRequests.erase(std::prev(refused.base()));
}

long CWebProcess::OnWTDataReturn(WPARAM function, LPARAM) {
    const auto pending = std::ranges::find(m_tradeRequests, LOWORD(function), &tagWebTextPair::number);
    if (pending != m_tradeRequests.end()) {
        const tagWebTextPair answered = std::move(*pending);
        m_tradeRequests.erase(pending);
        CallPage(answered.function, {answered.argument});
    }
    return 0;
}

// Here the word that elsewhere takes the reply names the page function.
void CWebProcess::OnPrepareWTHold(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto* trade = TradeService();
    if (!Offers(trade, &_ITradeDataFuncs::SendRequest))
        return;
    const auto* function = reinterpret_cast<const wchar_t*>(static_cast<tagWebCallNMHDR*>(header)->p1);
    const auto alive = WatchLifetime();
    StopTimer(m_holdQueryTimer);
    if (!alive)
        return;
    m_holdQueryTexts = {};
    util::CopyCut(m_holdQueryTexts.function, util::ViewOf(function));
    util::CopyCut(m_holdQueryTexts.secondText, call.Argument());

    tagHoldListRequest request{};
    HostCall(trade, &_ITradeDataFuncs::SendRequest, TRADEREQ_HOLD_LIST, &request);
    if (!alive)
        return;
    m_holdQueryPending = true;
    BookTimer(m_holdQueryTimer, kHoldQueryMilliseconds);
}

// The bar goes by the place among all holdings, so it stays when the last ones are left out. Pages expect that.
void CWebProcess::OnGetWTHold(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto holdings = std::span(m_holdRecords).first(m_holdCount);
    std::wstring reply;
    for (const tagHoldRecord& holding : holdings) {
        if (!PageMarketText(holding.key.market).empty())
            reply.append(ItemOfKey(holding.key)).append(&holding == &holdings.back() ? L"" : L"|");
    }
    if (!reply.empty())
        call.Reply(reply);
}
