// The keywords that read a stock's daily bars, capital changes and trading periods.
#include "helpers/caller_array.h"
#include "helpers/number_text.h"
#include "webbridge/kept_buffer.h"
#include "webbridge/market_text.h"

#include <plinth/helpers.h>
#include <plinth/host/history_queries.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

using namespace plinth;

namespace {

using Key = tagYCommodityReference;
using Bar = tagHistoryBar;

// The lines of these keywords' arguments, as far as each has them.
enum Line { kStock, kFirstDay, kLastDay, kOption, kColumns };

constexpr int kPriceDecimals = 2;
// The bars of the standard columns and the trading periods are asked for by the whole code.
constexpr TextRooms kWholeCodeRooms{.code = kNoRoomLimit};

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

// Writes a table in place: growing a text cell by cell costs more than the digits.
class TableWriter {
public:
    explicit TableWriter(size_t expected)
        : m_room(m_buffer.Room(std::max(expected, kCellRoom))), m_cursor(m_room.data()) {}

    // Makes room for one more cell, or its separator, before it is written.
    void Open() {
        if (static_cast<size_t>(std::to_address(m_room.end()) - m_cursor) < kCellRoom) {
            const size_t used = Text().size();
            m_room = m_buffer.Room(m_room.size() * 2);
            m_cursor = m_room.data() + used;
        }
    }
    void Put(wchar_t c) { *m_cursor++ = c; }
    void Put(std::wstring_view text) { m_cursor = std::ranges::copy(text, m_cursor).out; }
    // Volumes and amounts are mostly whole numbers, which need no rounding and so no general formatter.
    void PutFixed(double value, int decimals) {
        constexpr double kMostExact = 9007199254740992.0; // 2^53: every whole number below it is a double.
        const double magnitude = std::fabs(value);
        if (decimals == 0 && magnitude < kMostExact && magnitude == std::floor(magnitude)) {
            if (std::signbit(value))
                Put(L'-');
            PutDigits(static_cast<unsigned long long>(magnitude), 1);
        } else {
            Put(NumberText::Fixed(value, decimals).View());
        }
    }
    // The eight digits of a day, as "%04d%02d%02d" writes them.
    void PutDay(tagYkDateTime date) {
        constexpr int kDigits = 8;
        PutDigits(static_cast<unsigned long>(londate_to_long(date)), kDigits);
    }

    // Good while the writer lives.
    std::wstring_view Text() const { return {m_room.data(), static_cast<size_t>(m_cursor - m_room.data())}; }

private:
    // Padded with zeros to `width`.
    void PutDigits(unsigned long long number, int width) {
        constexpr std::wstring_view kPairs =
            L"00010203040506070809101112131415161718192021222324252627282930313233343536373839"
            L"40414243444546474849505152535455565758596061626364656667686970717273747576777879"
            L"8081828384858687888990919293949596979899";
        wchar_t digits[std::numeric_limits<unsigned long long>::digits10 + 1];
        wchar_t* first = std::end(digits);
        for (; number >= 100; number /= 100)
            first = std::ranges::copy_backward(kPairs.substr(number % 100 * 2, 2), first).out;
        if (number >= 10)
            first = std::ranges::copy_backward(kPairs.substr(number * 2, 2), first).out;
        else
            *--first = static_cast<wchar_t>(L'0' + number);
        for (auto length = std::end(digits) - first; length < width; ++length)
            Put(L'0');
        Put({first, std::end(digits)});
    }

    // The widest cell is a number that the runtime prints in full, with its sign, point and decimals.
    static constexpr size_t kCellRoom = 512;

    KeptBuffer<wchar_t> m_buffer;
    std::span<wchar_t> m_room;
    wchar_t* m_cursor;
};

using Column = void (*)(TableWriter& table, const Bar& bar);

void DayColumn(TableWriter& table, const Bar& bar) {
    table.PutDay(bar.date);
}

template <double Bar::*Figure, int Decimals>
void FigureColumn(TableWriter& table, const Bar& bar) {
    table.PutFixed(bar.*Figure, Decimals);
}

void BlankColumn(TableWriter& table, const Bar&) {
    table.Put(kNoValue);
}

void TurnoverColumn(TableWriter& table, const Bar& bar) {
    if (bar.floatingShares == 0)
        table.Put(kNoValue);
    else
        table.PutFixed(bar.volume / bar.floatingShares, kPriceDecimals);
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

// The bars lie in the buffer's room.
std::span<const Bar> FetchBars(const Key& key, BYTE option, KeptBuffer<Bar>& buffer) {
    tagHistoryCount counted{.key = key};
    if (HostCall(DataService(), &_IDataInterface::GetInfo, INFOCMD_HISTORY, &counted) < 0 || counted.count <= 0)
        return {};
    const size_t room = static_cast<size_t>(counted.count) + HISTORY_SPARE_BARS;

    // The host's work buffers are not cleared: for a long history that would cost more than the formatting.
    const std::span<Bar> bars = buffer.Room(room);
    std::unique_ptr<Bar[]> work[HISTORY_BUFFER_COUNT];
    tagHistoryQuery query{.key = key, .count = counted.count, .option = option};
    for (size_t index = 0; index < HISTORY_BUFFER_COUNT; ++index) {
        if (index != HISTORY_RESULT_BUFFER)
            work[index] = std::make_unique_for_overwrite<Bar[]>(room);
        query.buffers[index] = work[index] ? work[index].get() : bars.data();
    }
    return bars.first(HostCall(DataService(), &_IDataInterface::DoInfoCmd, INFOCMD_HISTORY, &query) < 0
                          ? 0
                          : ClampCount(query.count, room));
}

// Every row ends in a row break, the last one too.
void ReplyBarRows(const PageCall& call, std::span<const std::wstring_view> lines, std::span<const Column> columns,
                  TextRooms rooms = {}) {
    constexpr size_t kUsualCellLength = 10;
    const auto key = FindStock(lines[kStock], CodeForm::Wide, rooms);
    if (!key)
        return;
    const DayRange range(lines);
    KeptBuffer<Bar> buffer;
    const auto bars = FetchBars(*key, LOBYTE(YK_wtol(lines[kOption])), buffer);

    // A page may name so many columns that the guess would wrap round.
    TableWriter table(CountOfAll<wchar_t>({bars.size(), columns.size() + 1, kUsualCellLength}).value_or(0));
    for (const Bar& bar : bars) {
        if (!range.Contains(bar.date))
            continue;
        for (const Column& column : columns) {
            table.Open();
            if (&column != columns.data())
                table.Put(L'|');
            column(table, bar);
        }
        table.Open();
        table.Put(kRowBreak);
    }
    call.Reply(table.Text());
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
        ReplyBarRows(call, *lines, kStandardColumns, kWholeCodeRooms);
}

void CWebProcess::OnGetStkHisDataEx(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (const auto lines = FilledLines<kColumns + 1>(call.Argument()))
        ReplyBarRows(call, *lines, ParseColumns((*lines)[kColumns]));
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
    const auto key = lines ? FindStock((*lines)[kStock], CodeForm::Wide, kWholeCodeRooms) : std::nullopt;
    if (!key)
        return;
    const tagTradingPeriodQuery query{.key = *key, .option = LOBYTE(YK_wtol(lines->back()))};
    if (const auto periods = FetchItems(DataService(), INFOCMD_TRADING_PERIODS, query, MAX_TRADING_PERIODS))
        call.Reply(util::Join(*periods, kRowBreak, [](const tagTradingPeriod& period) {
            return util::Format(L"%d|%d", period.open, period.close);
        }));
}
