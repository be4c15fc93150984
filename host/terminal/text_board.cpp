#include "host/terminal/text_board.h"

#include "host/services/market.h"
#include "host/terminal/console.h"

#include <plinth/fieldfmt.h>

#include <util/code_page.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <algorithm>
#include <array>

namespace host {
namespace {

constexpr WORD kColumns[] = {kFieldCode,   kFieldName,   kFieldLast,     kFieldChange,       kFieldChangePercent,
                             kFieldVolume, kFieldAmount, kFieldTurnover, kFieldEarningsRatio};
constexpr WORD kColumnCount = std::size(kColumns);

using Key = tagYCommodityReference;
using Line = std::array<std::wstring, kColumnCount>;

std::wstring SettingsText() {
    const _IConfigFuncs& config = SampleHost::Config();
    std::wstring text;
    for (const wchar_t* key : {L"UserName", L"UsrCfg"}) {
        wchar_t value[MAX_PATH];
        config.pIni->GetLongString(L"PATH", key, L"", value, MAX_PATH, nullptr, CFGTYPE_TMPMEM);
        text += util::Format(L"[PATH] %s = %s\n", key, value);
    }
    const long broker = config.pIni->GetLongInt(L"SomeCfg", L"QSID", 0, nullptr, CFGTYPE_TMPMEM);
    return text + util::Format(L"[SomeCfg] QSID = %ld\n", broker);
}

Line Header(const Key& key) {
    Line line;
    std::ranges::transform(kColumns, line.begin(), [&](WORD id) {
        tagFieldRawValue record{.id = id};
        SampleHost::Fields().GetFieldNames(&key, 1, &record, 1);
        return std::wstring(util::FieldText(NamesView(record).name));
    });
    return line;
}

// The texts that `fill` leaves in a row of display records.
template <class Fill>
Line LineOf(Fill fill) {
    std::array<tagFieldShowValue, kColumnCount> cells;
    std::ranges::transform(kColumns, cells.begin(),
                           [](WORD id) { return tagFieldShowValue{.id = id, .option = FIELDOPT_PERCENT}; });
    fill(cells.data());
    Line line;
    std::ranges::transform(cells, line.begin(),
                           [](const auto& cell) { return std::wstring(util::FieldText(cell.text)); });
    return line;
}

std::vector<Line> BoardLines(const std::vector<Key>& keys) {
    const _ICalcuFieldFuns& fields = SampleHost::Fields();
    std::vector<Line> lines{Header(keys.front())};
    for (const Key& key : keys)
        lines.push_back(LineOf([&](auto* cells) { fields.GetFieldTexts(&key, 1, cells, kColumnCount, nullptr); }));
    lines.push_back(LineOf([&](auto* cells) {
        fields.GetStatFieldTexts(STATMODE_MEAN, keys.data(), static_cast<WORD>(keys.size()), cells, kColumnCount, 0,
                                 nullptr);
    }));
    lines.back().front() = L"平均";
    return lines;
}

// A Chinese character takes two columns of a console, as it takes two bytes of its code page.
size_t WidthOf(std::wstring_view text) {
    return T2C(text).size();
}

std::wstring RightAligned(const std::vector<Line>& lines) {
    constexpr size_t kGap = 2;
    std::array<size_t, kColumnCount> widths{};
    for (const Line& line : lines) {
        for (size_t column = 0; column < kColumnCount; ++column)
            widths[column] = std::max(widths[column], WidthOf(line[column]) + kGap);
    }
    std::wstring text;
    for (const Line& line : lines) {
        text += L'\n';
        for (size_t column = 0; column < kColumnCount; ++column)
            text.append(widths[column] - WidthOf(line[column]), L' ').append(line[column]);
    }
    return text;
}

} // namespace

void PrintTextBoard(SampleHost& host) {
    std::vector<Key> keys;
    for (const auto& listed : host.Get<Market>().Commodities())
        keys.push_back(listed.second.key);

    PrintLine(STD_OUTPUT_HANDLE, SettingsText() + RightAligned(BoardLines(keys)));
}

} // namespace host
