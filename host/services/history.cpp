#include "host/services/history.h"

#include <chrono>
#include <cmath>
#include <random>

namespace host {
namespace {

using Key = tagYCommodityReference;

constexpr BYTE kBarsReplyType = REPLYTYPES_HISTORY[0];
constexpr BYTE kCapitalReplyType = REPLYTYPES_HISTORY[1];

constexpr WORD Minutes(int hour, int minute) {
    return static_cast<WORD>(hour * 60 + minute);
}

std::vector<tagTradingPeriod> PeriodsOf(BYTE market) {
    if (market == MARKET_HONGKONG)
        return {{Minutes(9, 30), Minutes(12, 0)}, {Minutes(13, 0), Minutes(16, 0)}};
    if (market == kFuturesMarket)
        return {
            {Minutes(9, 0), Minutes(10, 15)}, {Minutes(10, 30), Minutes(11, 30)}, {Minutes(13, 30), Minutes(15, 0)}};
    return {{Minutes(9, 30), Minutes(11, 30)}, {Minutes(13, 0), Minutes(15, 0)}};
}

tagYkDateTime TradingDayBefore(const Market& market, tagYkDateTime date) {
    using namespace std::chrono;
    do {
        const year_month_day before(sys_days(year(date.year) / month(date.month) / day(date.day)) - days(1));
        date.year = static_cast<int>(before.year());
        date.month = static_cast<unsigned>(before.month());
        date.day = static_cast<unsigned>(before.day());
    } while (market.IsHoliday(date));
    return date;
}

// A random walk backwards from the day's quote, seeded by the commodity.
std::vector<tagHistoryBar> MakeUpBars(const Market& market, const Commodity& commodity) {
    const std::string identity = IdentityOf(commodity.key);
    std::seed_seq seed(identity.begin(), identity.end());
    std::minstd_rand random(seed);
    const auto upTo = [&](double most) { return most * random() / std::minstd_rand::max(); };
    const double ticksPerUnit = std::pow(10, commodity.Value(kFieldDecimals));
    const auto toTick = [&](double price) { return std::round(price * ticksPerUnit) / ticksPerUnit; };

    tagHistoryBar bar{.date = market.tradeDate,
                      .open = commodity.Value(kFieldOpen),
                      .high = commodity.Value(kFieldHigh),
                      .low = commodity.Value(kFieldLow),
                      .close = commodity.Value(kFieldLast),
                      .volume = commodity.Value(kFieldVolume),
                      .amount = commodity.Value(kFieldAmount),
                      .floatingShares = commodity.Value(kFieldFloatingShares)};
    std::vector<tagHistoryBar> bars(History::kSampleBarCount);
    double previousClose = commodity.Value(kFieldPreviousClose);
    for (auto slot = bars.rbegin(); slot != bars.rend(); ++slot) {
        *slot = bar;
        const double close = previousClose;
        const double open = toTick(close * (0.98 + upTo(0.04)));
        const double activity = 0.5 + upTo(1);
        previousClose = toTick(open * (0.995 + upTo(0.01)));
        bar.date = TradingDayBefore(market, bar.date);
        bar.open = open;
        bar.close = close;
        bar.high = toTick(std::max(open, close) * (1 + upTo(0.01)));
        bar.low = toTick(std::min(open, close) * (1 - upTo(0.01)));
        bar.volume = std::round(commodity.Value(kFieldVolume) * activity);
        bar.amount = std::round(commodity.Value(kFieldAmount) * activity);
    }
    return bars;
}

} // namespace

History::History(SampleHost& host) : m_feed(host.Get<DataFeed>()), m_market(host.Get<Market>()) {
    m_feed.OnRequest<tagHistoryRequest>(DATATYPE_HISTORY, [this, &host](const auto& request, WORD number) {
        host.Record(requests, request);
        ReplyLater(kBarsReplyType, number, request.key);
    });
    m_feed.OnRequest<Key>(DATATYPE_CAPITAL_CHANGES,
                          [this](const Key& key, WORD number) { ReplyLater(kCapitalReplyType, number, key); });

    m_feed.OnQuery<tagHistoryCount>(INFOCMD_HISTORY, [this](auto& q) { return AnswerCount(q, Bars(q.key)); });
    m_feed.OnCommand<tagHistoryQuery>(INFOCMD_HISTORY, [this](auto& q) { return FillBars(q); });
    m_feed.OnQuery<tagCapitalChangeCount>(INFOCMD_CAPITAL_CHANGES,
                                          [this](auto& q) { return AnswerCount(q, CapitalChanges(q.key)); });
    m_feed.OnCommand<tagCapitalChangeQuery>(INFOCMD_CAPITAL_CHANGES,
                                            [this](auto& q) { return AnswerItems(q, CapitalChanges(q.key)); });
    m_feed.OnCommand<tagTradingPeriodQuery>(INFOCMD_TRADING_PERIODS,
                                            [](auto& q) { return AnswerItems(q, PeriodsOf(q.key.market)); });
}

std::vector<tagHistoryBar>& History::Bars(const Key& key) {
    const auto [entry, isNew] = m_bars.try_emplace(IdentityOf(key));
    if (const Commodity* commodity = m_market.Find(key); isNew && commodity)
        entry->second = MakeUpBars(m_market, *commodity);
    return entry->second;
}

void History::ReplyLater(BYTE type, WORD number, const Key& key) {
    m_feed.ReplyLater(tagHistoryReply{.header = {type, number, REPLYKIND_DATA}, .key = key});
}

long History::FillBars(tagHistoryQuery& query) {
    struct {
        long count;
        tagHistoryBar* items;
    } list{query.count, query.buffers[HISTORY_RESULT_BUFFER]};
    AnswerItems(list, Bars(query.key));
    query.count = list.count;
    return OBJR_OK;
}

// Every company with shares has paid a dividend twice, and once given one new share for five.
std::vector<tagCapitalChange> History::CapitalChanges(const Key& key) {
    const Commodity* commodity = m_market.Find(key);
    const double total = commodity ? commodity->Value(kFieldTotalShares) : 0;
    if (total <= 0)
        return {};
    const double floating = commodity->Value(kFieldFloatingShares);
    constexpr double kGrowth = 1.2;
    return {{.date = {.day = 21, .month = 7, .year = 2022},
             .bonus = 4.1F,
             .totalShares = std::round(total / kGrowth),
             .floatingShares = std::round(floating / kGrowth)},
            {.date = {.day = 21, .month = 7, .year = 2023},
             .presentNumber = 2,
             .bonus = 3.2F,
             .totalShares = total,
             .floatingShares = floating}};
}

} // namespace host
