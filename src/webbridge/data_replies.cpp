// The host's replies: which request each one answers, and the call into the page that follows.
#include "frame/host_lists.h"
#include "webbridge/market_text.h"
#include "webbridge/notices.h"

#include <plinth/helpers.h>
#include <plinth/host/client_info.h>

#include <classlib/boundary.h>
#include <util/fixed_text.h>
#include <util/log.h>

#include <algorithm>

using namespace plinth;

namespace {

constexpr std::wstring_view kMarketPlaceholder = L"[JS:MKCODE]";
constexpr std::wstring_view kCodePlaceholder = L"[JS:STKCODE]";
constexpr std::wstring_view kListPlaceholder = L"[JS:STKLIST]";

// The channels of the access initialisation, which take the place of a market.
constexpr BYTE kFirstAccessChannel = 0x7C;
constexpr BYTE kLastAccessChannel = 0x7F;

template <class Record>
const Record& As(const _PrepairDataInfo& reply) {
    return reinterpret_cast<const Record&>(reply);
}

bool IsData(const _PrepairDataInfo& reply) {
    return LOBYTE(reply.subKind) == REPLYKIND_DATA;
}

bool Answers(const _PrepairDataInfo& reply, DWORD requestNumber) {
    return reply.number != 0 && reply.number == LOWORD(requestNumber);
}

bool IsHistory(const _PrepairDataInfo& reply) {
    return IsData(reply) && std::ranges::count(REPLYTYPES_HISTORY, reply.dataType) > 0;
}

const tagConnectionReply* ConnectionReply(const _PrepairDataInfo& reply, WORD kind) {
    const bool matches =
        reply.dataType == REPLYTYPE_CONNECTION && reply.number == CONNECTION_FUNCTION && reply.subKind == kind;
    return matches ? &As<tagConnectionReply>(reply) : nullptr;
}

// Only the first placeholder is filled, and the one for a code goes before the one for the list.
std::wstring FillCheckDataTemplate(std::wstring_view pattern, std::span<const tagReqDataRec> commodities) {
    auto around = util::SplitOnce(pattern, kCodePlaceholder);
    if (around)
        commodities = commodities.first(std::min<size_t>(commodities.size(), 1));
    else
        around = util::SplitOnce(pattern, kListPlaceholder);
    if (!around)
        return std::wstring(pattern);
    return std::wstring(around->before).append(JoinItems(commodities)).append(around->after);
}

} // namespace

long CWebProcess::OnDataPrepared(const void* reply) {
    if (!Control())
        return OBJR_ERROR;
    if (reply)
        util::Guarded([&] { DispatchReply(*static_cast<const _PrepairDataInfo*>(reply)); });
    return OBJR_OK;
}

// The order matters: the later kinds go by the request number alone.
void CWebProcess::DispatchReply(const _PrepairDataInfo& reply) {
    const tagConnectionReply* connection = ConnectionReply(reply, CONNECTIONKIND_STATE);
    const tagConnectionReply* access = ConnectionReply(reply, CONNECTIONKIND_ACCESS);

    if (connection && connection->state == CONNECTIONSTATE_CONNECTED) {
        OnMarketConnected(connection->market);
    } else if (reply.dataType == REPLYTYPE_ACCESS_TEXT) {
        const auto* text = reinterpret_cast<const wchar_t*>(&As<tagAccessTextReply>(reply) + 1);
        OnAccessNotice(NoticeText(NoticeKind::AccessText, text));
    } else if (access && access->status == ACCESSSTATUS_DONE) {
        if (access->market >= kFirstAccessChannel && access->market <= kLastAccessChannel)
            OnAccessNotice(NoticeText(
                NoticeKind{static_cast<int>(NoticeKind::FirstAccessStatus) + access->market - kFirstAccessChannel}));
    } else if (reply.dataType == REPLYTYPE_MAIL_NOTICE) {
        OnMailNotice(As<tagMailNoticeReply>(reply));
    } else if (reply.dataType == REPLYTYPE_TRADE && LOBYTE(reply.number) == TRADEREPLY_HOLDINGS) {
        OnHoldingsReady();
    } else if (IsData(reply) && Answers(reply, m_holdQuoteRequest)) {
        OnHoldQuotesReady();
    } else if (Answers(reply, m_checkDataRequest)) {
        OnCheckDataReady();
    } else if (IsHistory(reply)) {
        OnHistoryReady(As<tagHistoryReply>(reply));
    } else if (reply.dataType == REPLYTYPE_HTML_TEXT) {
        OnHtmlReady(reply.number);
    } else if (IsData(reply)) {
        OnSortValuesReady(reply);
    }
}

// The request stays, so that the page hears of every later connection too.
void CWebProcess::OnMarketConnected(BYTE market) {
    const auto alive = WatchLifetime();
    const auto text = m_awaitedMarkets.contains(market) ? MarketText(DataService(), market) : std::nullopt;
    if (text && alive)
        CallPage(m_connectRequest.function, {util::ReplaceAll(m_connectRequest.argument, kMarketPlaceholder, *text)});
}

void CWebProcess::OnAccessNotice(const std::wstring& text) {
    YkWriteLogW(LOGLEVEL_INFO, kWebLogCategory, L"接入初始化web回调:%s", text.c_str());
    Notice(text);
}

void CWebProcess::OnHoldingsReady() {
    const auto alive = WatchLifetime();
    auto holdings = TryFetchList(SubTable(m_pIEmbedTrade, &_IEmbedTradeFuncs::pData), TRADEINFO_HOLDINGS,
                                 tagHoldQuery{}, tagHoldList{});
    if (!holdings || !alive)
        return;
    m_holdCount = static_cast<int>(holdings->size());
    if (holdings->empty())
        return;
    m_holdRecords = std::move(*holdings);
    RequestDynData();
    if (alive)
        CallPage(util::FieldText(m_holdQueryTexts.function), {});
}

void CWebProcess::OnHoldQuotesReady() {
    m_holdQuoteRequest = 0;
    if (m_holdCount <= 0)
        return;
    m_holdQuotes.clear();
    for (const tagHoldRecord& holding : m_holdRecords)
        m_holdQuotes.push_back({holding.key});
}

void CWebProcess::OnCheckDataReady() {
    m_checkDataRequest = 0;
    if (m_checkDataTexts)
        CallPage(m_checkDataTexts->second, {FillCheckDataTemplate(m_checkDataTexts->third, m_checkDataList)});
}

void CWebProcess::OnHistoryReady(const tagHistoryReply& reply) {
    // A stock may be listed twice, so the entry must hold the number as well as the key.
    for (tagReqDataRec& entry : m_historyList) {
        const auto number = std::ranges::find(entry.pending, WORD{reply.header.number});
        if (entry.key == reply.key && number != entry.pending.end()) {
            entry.pending.erase(number);
            break;
        }
    }
    CheckHisData(&reply.key);
}

void CWebProcess::OnHtmlReady(WORD number) {
    const auto pending = [&] { return std::ranges::find(m_htmlRequests, number, &tagWebTextPair::number); };
    if (pending() == m_htmlRequests.end())
        return;
    const auto alive = WatchLifetime();
    const _IDataInterface* data = DataService();
    tagHtmlTextCount length{.number = number};
    if (HostCall(data, &_IDataInterface::GetInfo, MAILCMD_HTMLTEXT, &length) != OBJR_OK || !alive)
        return;
    // Fetched even when it is empty. The host terminates the text, and the count that it writes back is not read.
    std::vector<wchar_t> text(static_cast<size_t>(std::max(length.count, 0L)) + 1);
    tagHtmlText fetch{.number = number, .count = length.count, .items = text.data()};
    if (HostCall(data, &_IDataInterface::DoInfoCmd, MAILCMD_HTMLTEXT, &fetch) != OBJR_OK || !alive)
        return;
    // Sought again: a page that the host called meanwhile may have changed the list.
    const auto request = pending();
    if (request == m_htmlRequests.end())
        return;
    const std::wstring function = std::move(request->function);
    m_htmlRequests.erase(request);
    CallPage(function, {std::to_wstring(number), std::wstring(util::FieldText(text))});
}

void CWebProcess::OnSortValuesReady(const _PrepairDataInfo& reply) {
    const auto record = std::ranges::find_if(
        m_sortedBlocks, [&](const tagWebRequestRec& each) { return Answers(reply, each.requestNumber); });
    if (record == m_sortedBlocks.end())
        return;
    record->requestNumber = 0;
    const tagWebTextTriple asked{record->requestText, record->function, record->argument};
    const auto alive = WatchLifetime();
    SortIntegrateList(static_cast<int>(record - m_sortedBlocks.begin()));
    if (!alive || CallPage(asked.second, {asked.third}) || !alive)
        return;

    // The page no longer has the function. It may have changed the list meanwhile, so the record is sought again.
    const auto orphan = std::ranges::find_if(m_sortedBlocks, [&](const tagWebRequestRec& each) {
        return each.requestNumber == 0 && each.requestText == asked.first && each.function == asked.second;
    });
    if (orphan != m_sortedBlocks.end())
        m_sortedBlocks.erase(orphan);
    if (m_sortedBlocks.empty())
        StopTimer(m_blockSortTimer);
}
