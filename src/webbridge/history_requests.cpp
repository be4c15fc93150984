// Having the host fetch the history of a list of stocks, and telling the page when all of it is there.
#include "frame/host_services.h"
#include "webbridge/market_text.h"

#include <plinth/helpers.h>
#include <plinth/host/history_queries.h>

#include <util/fixed_text.h>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;

// Of the indexes only the Shanghai composite has them, and Hong Kong has none.
bool HasCapitalChanges(const Key& key) {
    const bool isComposite = key.market == MARKET_SHANGHAI && util::FieldText(key.code) == "000001";
    return key.market != MARKET_HONGKONG && (isComposite || !IsStockIndex(key));
}

// Answers the numbers of the requests that the host took.
std::vector<WORD> RequestHistory(Key key, DWORD barCount) {
    std::vector<WORD> pending;
    const auto book = [&](WORD dataType, void* request) {
        if (const DWORD number =
                RequestNumberOf(HostCall(DataService(), &_IDataInterface::PrepareData, dataType, request)))
            pending.push_back(LOWORD(number));
    };
    if (HasCapitalChanges(key))
        book(DATATYPE_CAPITAL_CHANGES, &key);

    tagYkDateTime tradeDate{};
    HostCall(DataService(), &_IDataInterface::GetTradeDate, &tradeDate, &key);
    tagHistoryRequest request{.key = key,
                              .allBars = barCount == 0,
                              .barCount = barCount,
                              .tradeDate = static_cast<DWORD>(londate_to_long(tradeDate))};
    book(DATATYPE_HISTORY, &request);
    return pending;
}

} // namespace

// A page that the host calls meanwhile may change the list, so each entry is sought by its place afresh.
void CWebProcess::OnReqStkHisData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto alive = WatchLifetime();
    m_historyList.clear();
    m_historyTexts = call.Arguments();

    const auto lines = util::SplitOnce(call.Arguments().first, kLineBreak);
    if (!lines)
        return;
    for (const std::wstring& item : splitStringExW(lines->before, L"|")) {
        if (!IsStockItem(item))
            return;
        const auto key = FindStock(item, CodeForm::Narrow, kQuotedStockRooms);
        if (!alive)
            return;
        if (key)
            m_historyList.push_back({item, *key});
    }
    if (m_historyList.empty())
        return;

    PostToHost(m_pIMainMarket, MSG_WANTEDMARKETSCHANGED);
    const auto barCount = static_cast<DWORD>(YK_wtol(lines->after));
    for (size_t index = 0; alive && index < m_historyList.size(); ++index) {
        auto pending = RequestHistory(m_historyList[index].key, barCount);
        if (alive && index < m_historyList.size())
            m_historyList[index].pending = std::move(pending);
    }
    if (alive)
        call.ReplyNumber(std::ssize(m_historyList));
}

bool CWebProcess::CheckHisData(const tagYCommodityReference* key) {
    if (m_historyList.empty())
        return false;
    const auto holdsBack = [](const tagReqDataRec& entry) { return entry.done || !entry.pending.empty(); };
    const auto isAnswered = [&](const tagReqDataRec& entry) { return key && entry.key == *key; };
    if (!m_historyTexts || std::ranges::any_of(m_historyList, holdsBack) ||
        std::ranges::none_of(m_historyList, isAnswered))
        return true;

    for (tagReqDataRec& entry : m_historyList)
        entry.done = TRUE;
    CallPage(m_historyTexts->second, {JoinItems(m_historyList)});
    return true;
}
