// The commodities of the sample market with their fields, the texts that name them, and the trading calendar.
#pragma once

#include "host/sample_host.h"

#include <plinth/host/data_table.h>

#include <optional>
#include <set>
#include <string_view>

namespace host {

inline constexpr BYTE kFuturesMarket = 33;
inline constexpr BYTE kStockKind = 1;
inline constexpr BYTE kFundKind = 3;
inline constexpr BYTE kBondKind = 4;
inline constexpr BYTE kHongKongStockKind = 15;

// The fields that the sample market quotes.
enum QuoteField : WORD {
    kFieldName = FIELD_NAME,
    kFieldPreviousClose = 2,
    kFieldOpen = 3,
    kFieldHigh = 4,
    kFieldLow = 5,
    kFieldLast = 6,
    kFieldVolume = 7,
    kFieldAmount = 8,
    kFieldCode = 9,
    kFieldChange = 10,
    kFieldChangePercent = 11,
    kFieldAmplitude = 12,
    kFieldTradingUnit = 16,
    kFieldTurnover = 21,
    kFieldEarningsRatio = 22,
    kFieldDecimals = 41,
    kFieldTotalShares = 1004,
    kFieldFloatingShares = 1020,
};

struct Commodity {
    struct Field {
        double value = 0;
        signed char direction = 0;
        std::optional<std::wstring> text;
    };

    void Set(WORD field, double value, signed char direction = 0) { fields[field] = {value, direction}; }
    void SetText(WORD field, std::wstring_view text) { fields[field] = {.text = std::wstring(text)}; }
    // 0 for a field that it lacks.
    double Value(WORD field) const;
    std::wstring Name() const;

    tagYCommodityReference key{};
    BYTE futuresFlags = 0;
    std::map<WORD, Field> fields;
};

tagYCommodityReference MakeKey(BYTE market, std::string_view code, BYTE kind = 0);
// Market and code as one text; equal for the keys of one commodity.
std::string IdentityOf(const tagYCommodityReference& key);

class Market : public Service {
public:
    explicit Market(SampleHost& host);

    // Replaces a commodity of the same market and code.
    Commodity& Add(BYTE market, BYTE kind, std::string_view code, std::wstring_view name);
    Commodity* Find(const tagYCommodityReference& key);
    // By a text such as "SH600000" or "SH,600000"; throws when there is no such commodity.
    Commodity& At(std::wstring_view text);
    // In the order of market and code.
    const std::map<std::string, Commodity>& Commodities() const { return m_commodities; }

    tagYkDateTime tradeDate{.day = 15, .month = 3, .year = 2024};
    // As yyyymmdd. Saturdays and Sundays count as holidays too.
    std::set<long> holidays{20240101, 20240209, 20240212, 20240213, 20240214, 20240215, 20240216, 20240404, 20240405};
    std::set<BYTE> connectedMarkets{MARKET_SHANGHAI, MARKET_SHENZHEN};

    bool IsHoliday(tagYkDateTime date) const;

private:
    void OfferTexts(SampleHost& host);
    long FillFields(const tagYCommodityReference* keys, WORD keyCount, tagFieldRawValue* records, WORD fieldCount);

    std::map<std::string, Commodity> m_commodities;
};

// Adds the sample commodities with their quotes.
void ListSampleCommodities(Market& market);

} // namespace host
