// The keywords that watch the quotes of a list of stocks, read them, and wait for markets to be connected.
#include "frame/host_services.h"
#include "webbridge/market_text.h"
#include "webbridge/quote_requests.h"

#include <limits>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

constexpr size_t kMostKeysPerRequest = 400;

// Skips empty pieces. No fields at all when there are more than the record holds.
tagCheckDataFields ParseWatchedFields(std::wstring_view line) {
    tagCheckDataFields fields{};
    for (const std::wstring& piece : splitStringExW(line, L"|")) {
        if (piece.empty())
            continue;
        if (fields.count == std::ssize(fields.ids))
            return {};
        fields.ids[fields.count++] = YK_wtol(piece);
    }
    return fields;
}

// Skips malformed items. A stock that does not exist is watched all the same: the host may yet come to know it.
std::vector<tagReqDataRec> ParseWatchedStocks(std::wstring_view line) {
    std::vector<tagReqDataRec> stocks;
    for (const std::wstring& item : splitStringExW(line, L"|")) {
        if (const auto key = KeyOfItem(item, CodeForm::Narrow, kQuotedStockRooms))
            stocks.push_back({item, *key});
    }
    return stocks;
}

std::vector<Key> ExistingKeys(std::span<const Key> stocks) {
    std::vector<Key> keys;
    for (const Key& stock : stocks) {
        if (const auto key = Confirmed(DataService(), stock))
            keys.push_back(*key);
    }
    return keys;
}

} // namespace

void CWebProcess::OnReqDynData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto alive = WatchLifetime();
    m_checkDataTexts = call.Arguments();
    m_checkDataList.clear();
    m_checkDataRequest = 0;

    const auto lines = util::SplitOnce(call.Arguments().first, kLineBreak);
    if (!lines)
        return;
    m_checkDataFields = ParseWatchedFields(lines->after);
    if (m_checkDataFields.count == 0)
        return;
    auto stocks = ParseWatchedStocks(lines->before);
    if (!alive)
        return;
    m_checkDataList = std::move(stocks);
    if (m_checkDataList.empty())
        return;

    call.ReplyNumber(std::ssize(m_checkDataList));
    RequestCheckData();
    if (alive)
        RestartRefreshTimer(m_checkDataTimer);
}

// Only the last request's number is kept, so the page is called once for the whole list. The host may call a page
// that changes the list meanwhile, so the requests go by a copy of it.
void CWebProcess::RequestCheckData() {
    if (m_checkDataList.empty())
        return;
    const auto alive = WatchLifetime();
    PostToHost(m_pIMainMarket, MSG_WANTEDMARKETSCHANGED);
    if (!alive)
        return;

    std::vector<Key> stocks;
    for (const tagReqDataRec& stock : m_checkDataList)
        stocks.push_back(stock.key);
    const auto ids = std::span(m_checkDataFields.ids).first(m_checkDataFields.count);
    const std::vector<WORD> fields(ids.begin(), ids.end());
    for (std::span<const Key> rest = stocks; !rest.empty();) {
        const auto chunk = rest.first(std::min(rest.size(), kMostKeysPerRequest));
        const auto keys = ExistingKeys(chunk);
        if (!alive)
            return;
        const DWORD number = RequestQuotes(DATATYPE_QUOTES, keys, fields);
        if (!alive)
            return;
        m_checkDataRequest = number;
        rest = rest.subspan(chunk.size());
    }
}

void CWebProcess::OnGetStkData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines = FilledLines<2>(call.Argument());
    const auto fields = lines ? ParseFieldList(lines->back()) : std::nullopt;
    if (!fields)
        return;
    // Every key is made before any stock is looked up. The items are read where they stand: for a long list, a text of
    // its own for each item cost more than making its key.
    std::vector<Key> keys;
    keys.reserve(static_cast<size_t>(std::ranges::count(lines->front(), L'|')) + 1);
    for (std::wstring_view rest = lines->front();;) {
        const auto halves = util::SplitOnce(rest, L"|");
        const auto key = KeyOfItem(halves ? halves->before : rest, CodeForm::Wide, kQuotedStockRooms);
        if (!key)
            return;
        keys.push_back(*key);
        if (!halves)
            break;
        rest = halves->after;
    }

    // The line end goes by the place in the request, so it stays when the last stock is left out. Pages expect that.
    std::wstring reply = TableText(keys.size(), fields->size());
    for (const Key& key : keys) {
        const auto stock = Confirmed(DataService(), key);
        if (const auto row = stock ? FieldRow(*stock, *fields) : std::nullopt)
            reply.append(*row).append(&key == &keys.back() ? L"" : kLineBreak);
    }
    call.Reply(std::move(reply));
}

void CWebProcess::OnConnectMarket(UINT code, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto& [marketTexts, function, pattern] = call.Arguments();
    const auto alive = WatchLifetime();
    m_connectRequest = {function, pattern, LOWORD(code)};
    m_awaitedMarkets.clear();

    std::vector<std::wstring> connected;
    for (const std::wstring& text : splitStringExW(marketTexts, L"|")) {
        const auto market = MarketOfText(DataService(), text);
        if (!alive)
            return;
        if (!market)
            continue;
        m_awaitedMarkets.insert(*market);
        if (HostCall(DataService(), &_IDataInterface::GetMarketState, *market) == MARKETSTATE_CONNECTED)
            connected.push_back(text);
        if (!alive)
            return;
    }
    call.Reply(util::Join(connected, L"|"));
    PostToHost(m_pIMainMarket, MSG_WANTEDMARKETSCHANGED);
}

void CWebProcess::RequestDynData() {
    std::vector<Key> keys;
    for (const tagHoldRecord& holding :
         std::span(m_holdRecords).first(ClampCount(m_holdCount, std::numeric_limits<WORD>::max())))
        keys.push_back(holding.key);
    tagHoldQuoteRequest request{static_cast<WORD>(keys.size()), keys.data()};
    const auto alive = WatchLifetime();
    const DWORD number =
        RequestNumberOf(HostCall(DataService(), &_IDataInterface::PrepareData, DATATYPE_HOLD_QUOTES, &request));
    if (alive)
        m_holdQuoteRequest = number;
}
