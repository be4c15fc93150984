// The daily bars, capital changes and trading periods of the sample commodities.
#pragma once

#include "host/services/data_feed.h"
#include "host/services/market.h"

#include <plinth/host/history_queries.h>

namespace host {

class History : public Service {
public:
    static constexpr size_t kSampleBarCount = 250;

    explicit History(SampleHost& host);

    // Oldest first. They are made up on first use, the same every time, and end with the day's quote.
    std::vector<tagHistoryBar>& Bars(const tagYCommodityReference& key);

    std::vector<tagHistoryRequest> requests;

private:
    void ReplyLater(BYTE type, WORD number, const tagYCommodityReference& key);
    long FillBars(tagHistoryQuery& query);
    std::vector<tagCapitalChange> CapitalChanges(const tagYCommodityReference& key);

    DataFeed& m_feed;
    Market& m_market;
    std::map<std::string, std::vector<tagHistoryBar>> m_bars;
};

} // namespace host
