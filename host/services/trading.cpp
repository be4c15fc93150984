/*
 * Plays the trading side of the terminal for one made-up account. Query answers at once in the
 * caller's record, while Send accepts a request and lets the reply follow from the message loop.
 * Both record the request. The rows of a reply are built from the holdings and the market's
 * current prices, then sorted, limited and joined as text.
 */
#include "host/services/trading.h"

#include <plinth/frame/messages.h>

#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <cwchar>

namespace host {
namespace {

using Key = tagYCommodityReference;
using Row = Trading::Row;

// Equal to the sum of MoneyMovements: 250000 - 216659.82 + 19000. A change to either should keep
// them in step.
constexpr double kCash = 52340.18;

std::wstring Money(double amount) {
    return util::Format(L"%.2f", amount);
}

// A column that the row lacks reads as empty text, so an unknown name in a request is not an
// error.
std::wstring ValueOf(const Row& row, const std::wstring& name) {
    const auto found = row.find(name);
    return found == row.end() ? L"" : found->second;
}

// Turns the caller's arrays into strings of our own, since the request is recorded and may be used
// after the call has returned.
Trading::Request CopyOf(DWORD word, const tagWTRequest& record) {
    Trading::Request request{.word = word, .function = record.function, .window = record.window};
    for (const tagWTParamItem& item : std::span(record.params, record.paramCount))
        request.parameters.emplace_back(util::FieldText(item.name), util::FieldText(item.value));
    for (const tagWTFieldItem& item : std::span(record.fields, record.fieldCount))
        request.fields.emplace_back(util::FieldText(item.name));
    return request;
}

void SortAndLimit(std::vector<Row>& rows, const Row& parameters) {
    const std::wstring field = ValueOf(parameters, L"SortFieldName");
    // The type matters: costs of 6.85, 10.02 and 1688.00 are in rising order as numbers, but as
    // text 6.85 comes last.
    const bool numeric = YK_wtol(ValueOf(parameters, L"SortDataType")) != 0;
    const bool upwards = YK_wtol(ValueOf(parameters, L"SortType")) != 0;
    std::ranges::stable_sort(rows, [&](const Row& first, const Row& second) {
        // A falling order swaps the two rows rather than negating the result, so equal rows still
        // compare as equal and the stable sort keeps their order. Without a sort field all rows
        // are equal and nothing moves.
        const std::wstring a = ValueOf(upwards ? first : second, field);
        const std::wstring b = ValueOf(upwards ? second : first, field);
        return numeric ? std::wcstod(a.c_str(), nullptr) < std::wcstod(b.c_str(), nullptr) : a < b;
    });
    // The limit comes after the sort, so it keeps the first rows of the requested order. Zero or
    // less means no limit.
    if (const long most = YK_wtol(ValueOf(parameters, L"MaxCount")); most > 0 && most < std::ssize(rows))
        rows.resize(most);
}

std::vector<Row> MoneyMovements() {
    const auto movement = [](const wchar_t* date, const wchar_t* business, double amount) {
        return Row{{L"Date", date}, {L"Business", business}, {L"Amount", Money(amount)}};
    };
    return {movement(L"20240104", L"银行转入", 250000), movement(L"20240108", L"证券买入", -216659.82),
            movement(L"20240226", L"证券卖出", 19000)};
}

} // namespace

Trading::Trading(SampleHost& host) : m_host(host), m_market(host.Get<Market>()) {
    // The keys come from the market, so each held stock must be listed there; RowsFor relies on
    // finding it again.
    holdings = {{m_market.At(L"SH600000").key, 2000, 6.85},
                {m_market.At(L"SH600519").key, 100, 1688},
                {m_market.At(L"SZ000001").key, 1500, 10.02}};

    host.Publish<_IEmbedTradeFuncs>();
    table<_IEmbedTradeFuncs>.pData = &table<_ITradeDataFuncs>;
    table<_IEmbedTradeFuncs>.pStatus = &table<_ITradeStatusFuncs>;
    table<_IEmbedTradeFuncs>.pOrder = &table<_ITradeOrderFuncs>;
    OfferData();
    OfferOrders();
    HOST_OFFER(host, _ITradeStatusFuncs, GetTradeStatus, [this](int what) { return statuses.at(what); });
}

void Trading::OfferData() {
    HOST_OFFER(m_host, _ITradeDataFuncs, GetInfo, [this](DWORD command, void* query) {
        return command == TRADEINFO_HOLDINGS ? AnswerCount(*static_cast<tagHoldQuery*>(query), holdings)
                                             : OBJR_NOTSUPPORTED;
    });
    // HoldRecords yields one record for each holding, so the items agree with the count that
    // GetInfo gives.
    HOST_OFFER(m_host, _ITradeDataFuncs, DoInfoCmd, [this](DWORD command, void* record) {
        return command == TRADEINFO_HOLDINGS ? AnswerItems(*static_cast<tagHoldList*>(record), HoldRecords())
                                             : OBJR_NOTSUPPORTED;
    });
    HOST_OFFER(m_host, _ITradeDataFuncs, SendRequest, [this](DWORD word, void* record) { return Send(word, record); });
    HOST_OFFER(m_host, _ITradeDataFuncs, QueryData,
               [this](DWORD word, tagWTRequest* record) { return Query(word, *record); });
}

// The sample host has no order windows; it only notes that one was asked for.
void Trading::OfferOrders() {
    HOST_OFFER(m_host, _ITradeOrderFuncs, ShowOrder, [this](long kind, const Key* key, const void* order, DWORD size) {
        // The order arrives untyped, and its size is the one check that it is a tagOrderRecord
        // before it is read as such.
        if (size != sizeof(tagOrderRecord))
            return OBJR_BADARG;
        m_host.Record(orders, {kind, *key, *static_cast<const tagOrderRecord*>(order)});
        return OBJR_OK;
    });
    HOST_OFFER(m_host, _ITradeOrderFuncs, FundOrder, [this](long kind, const Key* key) {
        m_host.Record(orders, {kind, *key});
        return OBJR_OK;
    });
}

long Trading::Send(DWORD word, void* record) {
    // This request carries nothing that is read here, so the record isn't touched and may be of
    // another type.
    if (word == TRADEREQ_HOLD_LIST) {
        m_host.Record(requests, {word});
        m_host.Get<DataFeed>().ReplyLater(_PrepairDataInfo{REPLYTYPE_TRADE, TRADEREPLY_HOLDINGS});
        return OBJR_OK;
    }
    if (word != TRADEREQ_PREPARE)
        return OBJR_NOTSUPPORTED;
    const Request request = CopyOf(word, *static_cast<const tagWTRequest*>(record));
    m_host.Record(requests, request);
    // The function number is what the window gets back with its answer, so a request without one
    // is refused, though it has been recorded.
    if (request.function == 0)
        return OBJR_ERROR;
    // The lambda holds its own copy of the request, because the caller's record may be gone when
    // the loop runs it.
    m_host.Get<MessageLoop>().Later([request] { SendMessageW(request.window, MSG_WTDATARETURN, request.function, 0); });
    return OBJR_OK;
}

long Trading::Query(DWORD word, tagWTRequest& record) {
    const Request request = CopyOf(word, record);
    m_host.Record(requests, request);
    std::vector<Row> rows = RowsFor(word);
    SortAndLimit(rows, Row(request.parameters.begin(), request.parameters.end()));
    // Columns follow the order of the requested fields. With Code and Shares, the first two
    // holdings give 600000|2000 and 600519|100, with an empty line between them.
    record.reply = util::Join(rows, L"\n\n", [&](const Row& row) {
        return util::Join(request.fields, L"|", [&](const std::wstring& name) { return ValueOf(row, name); });
    });
    return OBJR_OK;
}

// The holdings are valued first whatever the word, because the assets need their sum: 14240 +
// 171550 + 15900 = 201690, which with the cash makes a total of 254030.18.
std::vector<Row> Trading::RowsFor(DWORD word) {
    std::vector<Row> held;
    double marketValue = 0;
    for (const Holding& holding : holdings) {
        const Commodity& commodity = *m_market.Find(holding.key);
        const double value = commodity.Value(kFieldLast) * holding.shares;
        marketValue += value;
        held.push_back({{L"Code", C2T(util::FieldText(holding.key.code))},
                        {L"Name", commodity.Name()},
                        {L"Shares", std::to_wstring(holding.shares)},
                        {L"Cost", Money(holding.cost)},
                        {L"Value", Money(value)}});
    }
    switch (word) {
    case TRADEREQ_OVERVIEW:
        return {{{L"FAccount", L"88001234"}, {L"Name", L"演示用户"}, {L"Branch", L"上海营业部"}}};
    case TRADEREQ_ASSETS:
        return {{{L"Cash", Money(kCash)}, {L"Value", Money(marketValue)}, {L"Total", Money(kCash + marketValue)}}};
    case TRADEREQ_CAPITAL_SERIAL:
        return MoneyMovements();
    // Any word without a case of its own gets the list of holdings.
    default:
        return held;
    }
}

std::vector<tagHoldRecord> Trading::HoldRecords() const {
    // The vector gets its full size first, because transform writes over existing elements and
    // doesn't add any.
    std::vector<tagHoldRecord> records(holdings.size());
    std::ranges::transform(holdings, records.begin(), [](const Holding& held) { return tagHoldRecord{held.key}; });
    return records;
}

} // namespace host
