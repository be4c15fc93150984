/*
 * Answers quote requests, related-stock queries and calls to connect markets. A request is copied
 * and recorded, and its reply is put off through the data feed with the request's number in the
 * header. Market connections start from the notifier's onWantsChanged, which makes this service
 * gather the wishes of the feed's subscribers.
 */
#include "host/services/quotes.h"

#include "host/services/notifier.h"

namespace host {
namespace {

using Key = tagYCommodityReference;

constexpr BYTE kQuotesReplyType = 1;

enum Relation : DWORD { kSameTrade, kIndex, kFund };

// Rows work in one direction: SH600000 leads to SH600036, but not back, as there is no row for
// that. Each code must be one that the market lists, because RelatedTo looks it up with At.
constexpr struct {
    std::wstring_view stock;
    Relation relation;
    std::wstring_view related;
} kRelations[] = {
    {L"SH600000", kSameTrade, L"SH600036"}, {L"SH600000", kSameTrade, L"SZ000001"}, {L"SH600000", kIndex, L"SH000300"},
    {L"SH600000", kFund, L"SH510300"},      {L"SZ000001", kSameTrade, L"SH600000"}, {L"SZ000001", kIndex, L"SZ399001"},
    {L"SH600519", kSameTrade, L"SZ000858"}, {L"SH600519", kIndex, L"SH000300"},     {L"SH000300", kFund, L"SH510300"},
};

// The count is in items, not bytes, and the caller must name the item type that the untyped list
// holds.
template <class Item>
std::vector<Item> CopyOf(const void* items, WORD count) {
    const auto* first = static_cast<const Item*>(items);
    return {first, first + count};
}

} // namespace

Quotes::Quotes(SampleHost& host) : m_host(host), m_feed(host.Get<DataFeed>()), m_market(host.Get<Market>()) {
    OfferRequests();
    // The count and the items come from the same function, so a caller that sizes its buffer by
    // the first gets a matching second.
    m_feed.OnQuery<tagRelatedStockCount>(INFOCMD_RELATED_STOCKS,
                                         [this](auto& q) { return AnswerCount(q, RelatedTo(q.key, q.relation)); });
    m_feed.OnCommand<tagRelatedStockQuery>(INFOCMD_RELATED_STOCKS,
                                           [this](auto& q) { return AnswerItems(q, RelatedTo(q.key, q.relation)); });
    host.Get<Notifier>().onWantsChanged = [this] { ConnectWantedMarkets(); };
}

_PrepairDataInfo Quotes::ReplyTo(WORD number) {
    return {kQuotesReplyType, number, REPLYKIND_DATA};
}

tagConnectionReply Quotes::Connected(BYTE market) {
    return {.header = {REPLYTYPE_CONNECTION, CONNECTION_FUNCTION, CONNECTIONKIND_STATE},
            .market = market,
            .state = CONNECTIONSTATE_CONNECTED};
}

void Quotes::OfferRequests() {
    m_feed.OnRequest<tagQuoteRequest>(DATATYPE_QUOTES, [this](const auto& r, WORD number) {
        Answer({DATATYPE_QUOTES, CopyOf<Key>(r.list, r.listCount), {}, CopyOf<WORD>(r.fields, r.fieldCount)}, number);
    });
    // Here the request's list holds market bytes, whereas for DATATYPE_QUOTES the same member
    // holds commodity keys.
    m_feed.OnRequest<tagQuoteRequest>(DATATYPE_MARKET_QUOTES, [this](const auto& r, WORD number) {
        Answer({DATATYPE_MARKET_QUOTES, {}, CopyOf<BYTE>(r.list, r.listCount), CopyOf<WORD>(r.fields, r.fieldCount)},
               number);
    });
    m_feed.OnRequest<tagHoldQuoteRequest>(DATATYPE_HOLD_QUOTES, [this](const auto& r, WORD number) {
        Answer({DATATYPE_HOLD_QUOTES, CopyOf<Key>(r.keys, r.count)}, number);
    });
}

// The sample quotes never move, so there is nothing to fetch first.
void Quotes::Answer(const Request& request, WORD number) {
    m_host.Record(requests, request);
    m_feed.ReplyLater(ReplyTo(number));
}

void Quotes::ConnectWantedMarkets() {
    for (CFunctionObj* subscriber : m_feed.Subscribers()) {
        tagWantedMarketsParam wanted;
        subscriber->GetParam(IDOBJP_WANTEDMARKETS, &wanted);
        for (const BYTE market : std::span(wanted.markets).first(wanted.count)) {
            // Insert reports whether the market is new, so two subscribers that want the same
            // market cause one connection reply, and a later call causes none for it.
            if (m_market.connectedMarkets.insert(market).second)
                m_feed.ReplyLater(Connected(market));
        }
    }
}

std::vector<tagRelatedStock> Quotes::RelatedTo(const Key& key, DWORD relation) {
    std::vector<tagRelatedStock> related;
    for (const auto& row : kRelations) {
        // Both lookups end in the same market, so equal addresses mean the same commodity. For
        // SH600000 and kSameTrade the result is SH600036, then SZ000001, in table order.
        if (row.relation == relation && &m_market.At(row.stock) == m_market.Find(key))
            related.push_back({m_market.At(row.related).key});
    }
    return related;
}

} // namespace host
