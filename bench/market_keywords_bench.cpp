#include "bench.h"

#include "host/services/history.h"
#include "host/services/market.h"

#include <plinth/webbridge.h>

#include <util/fixed_text.h>
#include <util/text.h>

#include <algorithm>
#include <cwchar>
#include <stdexcept>
#include <unordered_map>

namespace {

// One whole call of the keyword, as the web control makes it.
bench::Work Calling(CWebProcess& process, const wchar_t* keyword, const std::wstring& argument) {
    return {[&process, keyword, argument] {
        CString reply;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&process), keyword, argument.c_str(), nullptr, nullptr,
                                      reply);
        if (reply.IsEmpty())
            throw std::logic_error("the keyword answered nothing");
    }};
}

// Repeats the stock's sample bars until there are that many.
const std::vector<tagHistoryBar>& Lengthen(host::SampleHost& sample, std::wstring_view stock, size_t count) {
    auto& bars = sample.Get<host::History>().Bars(sample.Get<host::Market>().At(stock).key);
    while (bars.size() < count)
        bars.push_back(bars[bars.size() - host::History::kSampleBarCount]);
    return bars;
}

void PrintWithRuntime(const std::vector<tagHistoryBar>& bars) {
    wchar_t row[256];
    for (const tagHistoryBar& bar : bars) {
        _snwprintf(row, std::size(row), L"%04d%02d%02d|%.2lf|%.2lf|%.2lf|%.2lf|%.0lf|%.0lf\n\n", bar.date.year,
                   bar.date.month, bar.date.day, bar.open, bar.high, bar.low, bar.close, bar.volume, bar.amount);
        bench::Keep(row);
    }
}

} // namespace

BENCHMARK(HistoryReplies) {
    const auto& bars = Lengthen(sample, L"SH600000", 100'000);
    Lengthen(sample, L"SH600009", 10'000);
    CWebProcess process(nullptr);
    const auto many = Calling(process, L"G_Dyn_StockHisData", L"SH,600000\r\n0\r\n0\r\n0");
    const auto few = Calling(process, L"G_Dyn_StockHisData", L"SH,600009\r\n0\r\n0\r\n0");
    bench::Compare("G_Dyn_StockHisData, 100,000 bars / 10,000", many, few, 13);
    bench::Compare("G_Dyn_StockHisData, 100,000 bars / _snwprintf", many, {[&] { PrintWithRuntime(bars); }}, 0.5);

    // The lines above include the system's cost of fresh memory, some 50 MB of it. Here the heap reuses its blocks.
    const auto& year = Lengthen(sample, L"SH600019", host::History::kSampleBarCount);
    bench::Compare("G_Dyn_StockHisData, 250 bars / _snwprintf",
                   Calling(process, L"G_Dyn_StockHisData", L"SH,600019\r\n0\r\n0\r\n0"),
                   {[&] { PrintWithRuntime(year); }}, std::nullopt);
}

namespace {

// The host answers from ready-made quotes. Its own market is a tree of commodities, each with a tree of its fields,
// whose nodes for 5,000 stocks no longer fit the processor's caches: that alone took 14 to 20 times as long for 5,000
// stocks as for 500, and a terminal's own tables are the host's affair.
void AnswerFromReadyQuotes(host::SampleHost& sample, const host::Commodity& model) {
    std::unordered_map<std::string, tagYCommodityReference> stocks;
    for (const auto& [identity, commodity] : sample.Get<host::Market>().Commodities())
        stocks.emplace(identity, commodity.key);
    sample.Replace<&_IDataInterface::CheckCommodity>([stocks](tagYCommodityReference* key) {
        const auto found = stocks.find(host::IdentityOf(*key));
        if (found != stocks.end())
            *key = found->second;
        return found != stocks.end();
    });
    // Every stock has the quotes of the model, as the host would give them.
    const std::vector<std::pair<WORD, host::Commodity::Field>> quotes(model.fields.begin(), model.fields.end());
    sample.Replace<&_IDataInterface::GetFieldRecords>([quotes](const tagYCommodityReference*, WORD keyCount,
                                                               tagFieldRawValue* records, WORD fieldCount) {
        for (tagFieldRawValue& record : std::span(records, size_t{keyCount} * fieldCount)) {
            const auto quote = std::ranges::find(quotes, record.id, &std::pair<WORD, host::Commodity::Field>::first);
            record.hasValue = quote != quotes.end();
            if (!record.hasValue)
                continue;
            record.direction = quote->second.direction;
            if (quote->second.text)
                util::CopyCut(record.text, *quote->second.text);
            else
                record.value = quote->second.value;
        }
        return long{OBJR_OK};
    });
}

} // namespace

BENCHMARK(QuoteReplies) {
    auto& market = sample.Get<host::Market>();
    const host::Commodity& model = market.At(L"SH600000");
    std::vector<std::wstring> items;
    for (int code = 700'000; items.size() < 5000; ++code) {
        market.Add(MARKET_SHANGHAI, host::kStockKind, std::to_string(code), L"").fields = model.fields;
        items.push_back(L"SH," + std::to_wstring(code));
    }
    AnswerFromReadyQuotes(sample, model);
    CWebProcess process(nullptr);
    const auto asking = [&](size_t count) {
        return Calling(process, L"G_StkData", util::Join(std::span(items).first(count), L"|") + L"\r\n1|6|7|8|10|11");
    };
    bench::Compare("G_StkData, 5,000 stocks / 500", asking(5000), asking(500), 11);
}
