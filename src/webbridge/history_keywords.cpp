// The keywords that read a stock's daily bars, capital changes and trading periods.
#include "helpers/number_text.h"
#include "webbridge/market_text.h"

#include <plinth/helpers.h>
#include <plinth/host/history_queries.h>

#include <memory>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;
using Bar = tagHistoryBar;

// The lines of these keywords' arguments, as far as each has them.
enum Line { kStock, kFirstDay, kLastDay, kOption, kColumns };

constexpr int kPriceDecimals = 2;

// Whole days as yyyymmdd, both included; 0 leaves an end open.
struct DayRange {
    long first;
    long last;

    explicit DayRange(std::span<const std::wstring_view> lines)
        : first(YK_wtol(lines[kFirstDay])), last(YK_wtol(lines[kLastDay])) {}

    bool Contains(tagYkDateTime date) const {
        const long day = londate_to_long(date);
        return day >= first && (last == 0 || day <= last);
    }
};

void AppendDay(std::wstring& text, tagYkDateTime date) {
    constexpr int kDigits = 8;
    AppendInteger(text, londate_to_long(date), kDigits);
}

using Column = void (*)(std::wstring& text, const Bar& bar);

void DayColumn(std::wstring& text, const Bar& bar) {
    AppendDay(text, bar.date);
}

template <double Bar::*Figure, int Decimals>
void FigureColumn(std::wstring& text, const Bar& bar) {
    AppendFixed(text, bar.*Figure, Decimals);
}

void BlankColumn(std::wstring& text, const Bar&) {
    text += kNoValue;
}

void TurnoverColumn(std::wstring& text, const Bar& bar) {
    if (bar.floatingShares == 0)
        text += kNoValue;
    else
        AppendFixed(text, bar.volume / bar.floatingShares, kPriceDecimals);
}

// A page numbers them from 1.
constexpr Column kBarColumns[] = {
    DayColumn,
    FigureColumn<&Bar::open, kPriceDecimals>,
    FigureColumn<&Bar::high, kPriceDecimals>,
    FigureColumn<&Bar::low, kPriceDecimals>,
    FigureColumn<&Bar::close, kPriceDecimals>,
    FigureColumn<&Bar::volume, 0>,
    FigureColumn<&Bar::amount, 0>,
    BlankColumn,
    TurnoverColumn,
    FigureColumn<&Bar::floatingShares, kPriceDecimals>,
};
// What a page gets that names no columns: from the day to the amount.
constexpr auto kStandardColumns = std::span(kBarColumns).first<7>();

std::vector<Column> ParseColumns(std::wstring_view line) {
    std::vector<Column> columns;
    for (const long code : splitStringToLongExW(line, L"|"))
        columns.push_back(code >= 1 && code <= std::ssize(kBarColumns) ? kBarColumns[code - 1] : BlankColumn);
    return columns;
}

std::vector<Bar> FetchBars(const Key& key, BYTE option) {
    tagHistoryCount counted{.key = key};
    if (DataService().GetInfo(INFOCMD_HISTORY, &counted) < 0 || counted.count <= 0)
        return {};
    const size_t room = static_cast<size_t>(counted.count) + HISTORY_SPARE_BARS;

    // The host's work buffers are not cleared: for a long history that would cost more than the formatting.
    std::vector<Bar> bars(room);
    std::unique_ptr<Bar[]> work[HISTORY_BUFFER_COUNT];
    tagHistoryQuery query{.key = key, .count = counted.count, .option = option};
    for (size_t index = 0; index < HISTORY_BUFFER_COUNT; ++index) {
        if (index != HISTORY_RESULT_BUFFER)
            work[index] = std::make_unique_for_overwrite<Bar[]>(room);
        query.buffers[index] = work[index] ? work[index].get() : bars.data();
    }
    bars.resize(DataService().DoInfoCmd(INFOCMD_HISTORY, &query) < 0 ? 0 : ClampCount(query.count, room));
    return bars;
}

// Every row ends in a row break, the last one too.
std::wstring BarRows(std::span<const std::wstring_view> lines, std::span<const Column> columns) {
    const auto key = FindStock(lines[kStock]);
    if (!key)
        return {};
    const DayRange range(lines);
    auto bars = FetchBars(*key, LOBYTE(YK_wtol(lines[kOption])));
    std::erase_if(bars, [&](const Bar& bar) { return !range.Contains(bar.date); });

    std::wstring text = TableText(bars.size(), columns.size());
    for (const Bar& bar : bars) {
        for (const Column& column : columns) {
            if (&column != columns.data())
                text += L'|';
            column(text, bar);
        }
        text += kRowBreak;
    }
    return text;
}

void AppendCapitalChange(std::wstring& text, const tagCapitalChange& change) {
    AppendDay(text, change.date);
    for (const double figure :
         std::initializer_list<double>{change.presentNumber, change.matchNumber, change.matchPrice, change.bonus,
                                       change.addedNumber, change.totalShares, change.floatingShares})
        AppendFixed(text += L'|', figure, kPriceDecimals);
    text += kRowBreak;
}

} // namespace

void CWebProcess::OnGetStkHisData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (const auto lines = FilledLines<kOption + 1>(call.Argument()))
        call.Reply(BarRows(*lines, kStandardColumns));
}

void CWebProcess::OnGetStkHisDataEx(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (const auto lines = FilledLines<kColumns + 1>(call.Argument()))
        call.Reply(BarRows(*lines, ParseColumns((*lines)[kColumns])));
}

void CWebProcess::OnGetStkWeightData(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines = FilledLines<kLastDay + 1>(call.Argument());
    const auto key = lines ? FindStock((*lines)[kStock]) : std::nullopt;
    if (!key)
        return;
    const auto changes =
        FetchList(DataService(), INFOCMD_CAPITAL_CHANGES, tagCapitalChangeCount{*key}, tagCapitalChangeQuery{*key});
    if (changes.empty())
        return;

    std::wstring text = L"DateTime|PresentNumber|MatchNumber|MatchPrice|Bonus|AddedNumber|TotalShare|CurrentShare";
    text += kRowBreak;
    const DayRange range(*lines);
    for (const tagCapitalChange& change : changes) {
        if (range.Contains(change.date))
            AppendCapitalChange(text, change);
    }
    call.Reply(text);
}

void CWebProcess::OnGetStkOpenTime(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto lines = FilledLines<2>(call.Argument());
    const auto key = lines ? FindStock((*lines)[kStock]) : std::nullopt;
    if (!key)
        return;
    const tagTradingPeriodQuery query{.key = *key, .option = LOBYTE(YK_wtol(lines->back()))};
    if (const auto periods = FetchItems(DataService(), INFOCMD_TRADING_PERIODS, query, MAX_TRADING_PERIODS))
        call.Reply(util::Join(*periods, kRowBreak, [](const tagTradingPeriod& period) {
            return util::Format(L"%d|%d", period.open, period.close);
        }));
}
