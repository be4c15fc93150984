// Requests for quotes, the connection of the markets that pages wait for, and the stocks that go with a stock.
#pragma once

#include "host/services/data_feed.h"
#include "host/services/market.h"

#include <plinth/host/quote_requests.h>

namespace host {

class Quotes : public Service {
public:
    explicit Quotes(SampleHost& host);

    // The header of the reply to the request of that number.
    static _PrepairDataInfo ReplyTo(WORD number);
    static tagConnectionReply Connected(BYTE market);

    struct Request {
        WORD dataType;
        std::vector<tagYCommodityReference> keys;
        std::vector<BYTE> markets;
        std::vector<WORD> fields;
    };
    std::vector<Request> requests;

private:
    void OfferRequests();
    void Answer(const Request& request, WORD number);
    void ConnectWantedMarkets();
    std::vector<tagRelatedStock> RelatedTo(const tagYCommodityReference& key, DWORD relation);

    SampleHost& m_host;
    DataFeed& m_feed;
    Market& m_market;
};

} // namespace host
