// A host in which tests list commodities of their own, and look at their cells.
#pragma once

#include "support/host_fixture.h"

#include <plinth/fieldfmt.h>

#include <util/fixed_text.h>

namespace test {

// Each configured colour is set to its own ID, which tells it from the literal ones.
inline constexpr COLORREF kUp = 20, kFlat = 21, kDown = 22, kCode = 30, kVolume = 31, kBookRatio = 509;
inline constexpr std::wstring_view kUntouched = L"untouched";

// While it lives, notes each colour that the configuration is asked for, and the page name it is asked for ("" for
// none).
class ColorReads {
public:
    ColorReads() : m_colors(*host::SampleHost::Config().pColor), m_read(m_colors.GetColor) {
        s_reads.clear();
        s_read = m_read;
        m_colors.GetColor = [](DWORD id, COLORREF* color, COLORREF fallback, const wchar_t* pageName) {
            s_reads.emplace_back(id, pageName ? pageName : L"");
            return s_read(id, color, fallback, pageName);
        };
    }
    ColorReads(const ColorReads&) = delete;
    ColorReads& operator=(const ColorReads&) = delete;
    ~ColorReads() { m_colors.GetColor = m_read; }

    using Read = std::pair<DWORD, std::wstring>;
    static std::vector<Read>& All() { return s_reads; }

private:
    using Reader = decltype(_IColorFuncs::GetColor);
    static inline std::vector<Read> s_reads;
    static inline Reader s_read = nullptr;
    _IColorFuncs& m_colors;
    Reader m_read;
};

class FieldTest : public HostTest {
protected:
    using Row = std::vector<tagFieldShowValue>;

    FieldTest() {
        for (const COLORREF color : {kUp, kFlat, kDown, kCode, kVolume, kBookRatio})
            SetColor(color, color);
    }

    // A new commodity with two decimals and a trading unit of 100.
    host::Commodity& List(BYTE marketCode = MARKET_SHANGHAI, BYTE kind = host::kStockKind) {
        host::Commodity& added = market.Add(marketCode, kind, "T" + std::to_string(keys.size()), L"测试");
        added.Set(host::kFieldDecimals, 2);
        added.Set(host::kFieldTradingUnit, 100);
        keys.push_back(added.key);
        return added;
    }

    static Row Ask(const std::vector<WORD>& ids, BYTE option = FIELDOPT_PLAIN) {
        Row row;
        for (const WORD id : ids) {
            row.push_back({.id = id, .option = option});
            util::CopyCut(row.back().text, kUntouched);
        }
        return row;
    }

    static Texts TextsOf(const Row& row) {
        Texts texts;
        for (const tagFieldShowValue& cell : row)
            texts.emplace_back(util::FieldText(cell.text));
        return texts;
    }

    Row Show(const host::Commodity& commodity, Row row, const wchar_t* pageName = nullptr) {
        EXPECT_EQ(table.GetFieldTexts(&commodity.key, 1, row.data(), static_cast<WORD>(row.size()), pageName), OBJR_OK);
        return row;
    }

    // Makes every fetch fail that starts with this field.
    void FailFetchOf(WORD id) {
        using Fetch = host::Slot<&_IDataInterface::GetFieldRecords>;
        Fetch::handler = [id, fetch = Fetch::handler](auto* fetched, WORD keyCount, auto* records, WORD fieldCount) {
            return records->id == id ? OBJR_FAILED : fetch(fetched, keyCount, records, fieldCount);
        };
    }

    // From now on, the first field of each fetch, in order.
    std::vector<WORD>& WatchFetches() {
        sample.Spy<&_IDataInterface::GetFieldRecords>(
            [this](auto*, WORD, const tagFieldRawValue* records, WORD) { fetched.push_back(records->id); });
        return fetched;
    }

    const _ICalcuFieldFuns& table = host::SampleHost::Fields();
    std::vector<WORD> fetched;
    std::vector<tagYCommodityReference> keys;
};

} // namespace test
