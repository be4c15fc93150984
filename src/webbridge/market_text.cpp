#include "webbridge/market_text.h"

#include "frame/host_services.h"
#include "helpers/caller_array.h"

#include <util/fixed_text.h>

namespace plinth {
namespace {

constexpr size_t kMostFieldsPerRow = 100;

std::optional<util::TextHalves> HalvesOfItem(std::wstring_view item) {
    const auto halves = util::SplitOnce(item, L",");
    return halves && !halves->before.empty() && !halves->after.empty() ? halves : std::nullopt;
}

} // namespace

DWORD LeadingDigits(std::wstring_view text) {
    constexpr DWORD kBase = 10;
    DWORD number = 0;
    for (const wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        number = number * kBase + static_cast<DWORD>(c - L'0');
    }
    return number;
}

bool IsStockItem(std::wstring_view item) {
    return HalvesOfItem(item).has_value();
}

std::optional<tagYCommodityReference> KeyOfItem(std::wstring_view item, CodeForm form, TextRooms rooms,
                                                BYTE unknownMarket) {
    const auto halves = HalvesOfItem(item);
    if (!halves)
        return std::nullopt;
    return KeyOfTexts(DataService(), halves->before, halves->after, form, rooms, unknownMarket);
}

std::optional<tagYCommodityReference> FindStock(std::wstring_view item, CodeForm form, TextRooms rooms,
                                                BYTE unknownMarket) {
    return Confirmed(DataService(), KeyOfItem(item, form, rooms, unknownMarket));
}

std::wstring_view PageMarketText(BYTE market) {
    constexpr std::pair<BYTE, std::wstring_view> kTexts[] = {
        {MARKET_SHANGHAI, L"SH"}, {MARKET_SHENZHEN, L"SZ"}, {MARKET_HONGKONG, L"HK"}};
    for (const auto& [code, text] : kTexts) {
        if (code == market)
            return text;
    }
    return {};
}

std::wstring ItemOfKey(const tagYCommodityReference& key) {
    return std::wstring(PageMarketText(key.market)) + L"," + CodeText(DataService(), key);
}

std::wstring JoinItems(std::span<const tagReqDataRec> stocks) {
    return util::Join(stocks, L"|", [](const tagReqDataRec& stock) { return stock.text.Str(); });
}

std::optional<std::vector<WORD>> ParseFieldList(std::wstring_view line) {
    std::vector<WORD> fields;
    for (const std::wstring& piece : splitStringExW(line, L"|")) {
        if (piece.empty() || fields.size() == kMostFieldsPerRow)
            return std::nullopt;
        fields.push_back(LOWORD(YK_wtol(piece)));
    }
    return fields;
}

std::wstring TableText(size_t rows, size_t columns) {
    constexpr size_t kUsualCellLength = 8;
    std::wstring text;
    // Only a guess, which a page's count of stocks could make wrap round.
    text.reserve(CountOfAll<wchar_t>({rows, columns, kUsualCellLength}).value_or(0));
    return text;
}

bool FormatFields(const tagYCommodityReference& key, std::span<tagFieldShowValue> records) {
    return HostCall(CachedTable(CFunctionObjEx::m_pICalc), &_ICalcuFieldFuns::GetFieldTexts, &key, 1, records.data(),
                    static_cast<WORD>(records.size()), nullptr) == OBJR_OK;
}

std::optional<std::wstring> FieldRow(const tagYCommodityReference& key, std::span<const WORD> fields) {
    // Fresh for every stock: the formatter leaves alone the record of a field that it has nothing for.
    std::vector<tagFieldShowValue> records(fields.size());
    std::ranges::transform(fields, records.begin(), [](WORD id) { return tagFieldShowValue{.id = id}; });
    if (!FormatFields(key, records))
        return std::nullopt;
    return util::Join(records, L"|", [](const tagFieldShowValue& record) {
        return record.formatted ? util::FieldText(record.text) : kNoValue;
    });
}

} // namespace plinth
