// The trade table: a sample account with its holdings and money movements, and the order windows.
#pragma once

#include "host/services/data_feed.h"
#include "host/services/market.h"

#include <plinth/host/trade_requests.h>
#include <plinth/host/trade_table.h>

#include <array>

namespace host {

// A query is answered with the asked fields joined by "|", and its rows by "\n\n". "SortType" 0 sorts downwards, and
// "SortDataType" 0 compares texts, not numbers.
class Trading : public Service {
public:
    using Row = std::map<std::wstring, std::wstring>;
    using Parameters = std::vector<std::pair<std::wstring, std::wstring>>;

    explicit Trading(SampleHost& host);

    struct Holding {
        tagYCommodityReference key;
        long shares;
        double cost;
    };
    std::vector<Holding> holdings;
    // Trading is embedded, and the user is logged in.
    std::array<int, TRADESTATUS_LAST + 1> statuses{1, 1, 0, 0};

    struct Request {
        DWORD word;
        WORD function = 0;
        Parameters parameters;
        std::vector<std::wstring> fields;
        HWND window = nullptr;

        bool operator==(const Request&) const = default;
    };
    struct Order {
        long kind;
        tagYCommodityReference key;
        tagOrderRecord record;
    };
    std::vector<Request> requests;
    std::vector<Order> orders;

private:
    void OfferData();
    void OfferOrders();
    long Send(DWORD word, void* record);
    long Query(DWORD word, tagWTRequest& record);
    std::vector<Row> RowsFor(DWORD word);
    std::vector<tagHoldRecord> HoldRecords() const;

    SampleHost& m_host;
    Market& m_market;
};

} // namespace host
