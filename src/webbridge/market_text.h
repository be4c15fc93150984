// How pages name stocks and fields in the market keywords, and how they are told of them.
#pragma once

#include "helpers/commodity_text.h"
#include "webbridge/page_call.h"

#include <array>

namespace plinth {

inline constexpr std::wstring_view kRowBreak = L"\n\n";
inline constexpr std::wstring_view kNoValue = L"---";

// The text as N lines, of which the last takes all the rest. Nothing when one is missing or empty.
template <size_t N>
std::optional<std::array<std::wstring_view, N>> FilledLines(std::wstring_view text) {
    std::array<std::wstring_view, N> lines;
    for (std::wstring_view& line : std::span(lines).first(N - 1)) {
        const auto halves = util::SplitOnce(text, kLineBreak);
        if (!halves)
            return std::nullopt;
        line = halves->before;
        text = halves->after;
    }
    lines.back() = text;
    return std::ranges::any_of(lines, &std::wstring_view::empty) ? std::nullopt : std::optional(lines);
}

// Its leading digits, 0 when there are none: neither a blank nor a sign is read.
DWORD LeadingDigits(std::wstring_view text);

// An item is a market text, a comma and a code, such as "SH,600000"; neither half may be empty.
bool IsStockItem(std::wstring_view item);
// The market of a key that pages name, unless the host knows the text: their keys start all zero.
inline constexpr BYTE kUnnamedMarket = 0;

// Nothing only for a malformed item: its texts go to the host whatever it makes of them. The stock need not exist.
std::optional<tagYCommodityReference> KeyOfItem(std::wstring_view item, CodeForm form = CodeForm::Wide,
                                                TextRooms rooms = {}, BYTE unknownMarket = kUnnamedMarket);
// Nothing also when the stock does not exist.
std::optional<tagYCommodityReference> FindStock(std::wstring_view item, CodeForm form = CodeForm::Wide,
                                                TextRooms rooms = {}, BYTE unknownMarket = kUnnamedMarket);

// The rooms of a stock whose quotes or history are asked for, or that is ordered or watched for its price.
inline constexpr TextRooms kQuotedStockRooms{.market = 3, .code = 15};
// For texts that go to the host whole; the code must be wide.
inline constexpr TextRooms kWholeTexts{.market = kNoRoomLimit, .code = kNoRoomLimit};

// Pages know three markets by name; the text of any other is empty.
std::wstring_view PageMarketText(BYTE market);
std::wstring ItemOfKey(const tagYCommodityReference& key);
// The stocks as the page named them, joined by "|".
std::wstring JoinItems(std::span<const tagReqDataRec> stocks);

// Field IDs separated by "|". Nothing when one is empty, or there are too many for one reply.
std::optional<std::vector<WORD>> ParseFieldList(std::wstring_view line);

// An empty text with room for a usual table of that size. Growing a long reply costs more than formatting it.
std::wstring TableText(size_t rows, size_t columns);

// Fills records that hold field IDs. False when the formatter fails or is missing.
bool FormatFields(const tagYCommodityReference& key, std::span<tagFieldShowValue> records);
// The display texts of the fields, joined by "|". Nothing when they cannot be formatted.
std::optional<std::wstring> FieldRow(const tagYCommodityReference& key, std::span<const WORD> fields);

} // namespace plinth
