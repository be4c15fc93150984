#include "host/terminal/text_board.h"

#include "host/services/market.h"
#include "host/terminal/console.h"
#include "host/terminal/quote_table.h"

#include <util/code_page.h>
#include <util/text.h>

#include <algorithm>
#include <array>

namespace host {
namespace {

constexpr WORD kColumns[] = {kFieldCode,   kFieldName,   kFieldLast,     kFieldChange,       kFieldChangePercent,
                             kFieldVolume, kFieldAmount, kFieldTurnover, kFieldEarningsRatio};
constexpr WORD kColumnCount = std::size(kColumns);

using Key = tagYCommodityReference;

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

std::vector<QuoteRow> BoardLines(const std::vector<Key>& keys) {
    std::vector<QuoteRow> lines{FieldNames(keys.front(), kColumns)};
    for (const Key& key : keys)
        lines.push_back(FieldTexts(key, kColumns));
    lines.push_back(FieldMeans(keys, kColumns));
    return lines;
}

// A Chinese character takes two columns of a console, as it takes two bytes of its code page.
size_t WidthOf(std::wstring_view text) {
    return T2C(text).size();
}

std::wstring RightAligned(const std::vector<QuoteRow>& lines) {
    constexpr size_t kGap = 2;
    std::array<size_t, kColumnCount> widths{};
    for (const QuoteRow& line : lines) {
        for (size_t column = 0; column < kColumnCount; ++column)
            widths[column] = std::max(widths[column], WidthOf(line[column].text) + kGap);
    }
    std::wstring text;
    for (const QuoteRow& line : lines) {
        text += L'\n';
        for (size_t column = 0; column < kColumnCount; ++column)
            text.append(widths[column] - WidthOf(line[column].text), L' ').append(line[column].text);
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
