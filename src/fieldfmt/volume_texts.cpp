#include "fieldfmt/volume_texts.h"

#include "fieldfmt/code_names.h"
#include "fieldfmt/field_index.h"
#include "fieldfmt/markets.h"
#include "fieldfmt/number_rules.h"

#include <plinth/frame/results.h>

#include <cfloat>
#include <cmath>
#include <tuple>

namespace plinth::fields {
namespace {

using util::Scale;
using util::UnitStep;

// Below this a number is written out in full.
constexpr double kBig = 1e5;

// From, divisor, decimals, unit.
constexpr UnitStep kBigNumberSteps[] = {
    {0, 1, 3, L""}, {kBig, 1e4, 2, L"万"}, {1e8, 1e8, 2, L"亿"}, {1e12, 1e8, 1, L"亿"}};
constexpr UnitStep kWholeSteps[] = {{0, 1, 0, L""}, {1e6, 1e4, 0, L"万"}, {1e8, 1e8, 0, L"亿"}};
constexpr UnitStep kMillionSteps[] = {{0, 1, 0, L""}, {1e7, 1e6, 3, L"M"}, {1e9, 1e9, 3, L"B"}};
// Here the divisor is the step that the number is rounded to, and the decimals are how many of those steps make the
// unit. These decimals are the most that are shown: trailing zeros go.
constexpr UnitStep kCompactSteps[] = {{0, 1, 0, L""}, {1e4, 1e2, 1, L"K"}, {1e6, 1e4, 2, L"M"}, {1e9, 1e6, 3, L"B"}};

void WriteBigNumber(CellText& text, double value) {
    text.SetScaled(Scale(value, std::fabs(value), kBigNumberSteps));
}

// Negative values are written out in full, here and in the next.
void WriteMillions(CellText& text, double value) {
    text.SetScaled(Scale(value, value, kMillionSteps));
}

void WriteCompact(CellText& text, double value, Sign sign) {
    const auto [steps, decimals, unit] = Scale(value, value, kCompactSteps);
    if (decimals == 0) {
        text.SetFixed(value, 0, sign);
        return;
    }
    text.Set(NumberText::General(static_cast<double>(Rounded<long long>(steps)) / std::pow(10, decimals), sign));
    text.Append(unit);
}

void WriteHongKongTotal(CellText& text, double value) {
    if (value < 0 && !IsSmallFloat(value))
        text.Set(kPlaceholder);
    else
        WriteMillions(text, value);
}

double EffectiveTradingUnit(const Key& key, double unit) {
    return IsSmallFloat(unit) || IsOnFuturesMarket(key) ? 1 : unit;
}

double Lots(const Cell& cell) {
    return cell.Value() / cell.tradingUnit;
}

} // namespace

int FormatBigNumber(wchar_t* out, int cch, double v) {
    if (!out || cch <= 0)
        return OBJR_FAILED;
    CellText text;
    WriteBigNumber(text, v);
    util::CopyCut(std::span(out, cch), text.View());
    return OBJR_OK;
}

int FormatVolumeUnit(double v, wchar_t* out) {
    if (!out)
        return OBJR_ERROR;
    const UnitStep steps[] = {
        {0, 1, 2, L""}, {kBig, 1e4, 1, NameOf(Unit::TenThousand)}, {1e8, 1e8, 1, NameOf(Unit::HundredMillion)}};
    CellText text;
    text.SetScaled(Scale(v, v, steps));
    util::CopyCut(std::span(out, std::extent_v<decltype(tagFieldShowValue::text)>), text.View());
    return OBJR_OK;
}

int FormatVolume(const Key* key, double v, wchar_t* out, WORD cch) {
    if (!out || cch == 0)
        return OBJR_ERROR;
    *out = L'\0';
    if (!key)
        return OBJR_ERROR;

    CellText text;
    if (IsOption(*key)) {
        text.SetFixed(v, 0);
    } else if (key->market == MARKET_HONGKONG) {
        WriteHongKongTotal(text, v);
    } else {
        const std::optional<double> unit = FetchTradingUnit(*key);
        if (!unit)
            return OBJR_ERROR;
        const bool divides = *unit > 0 && !IsSmallFloat(*unit);
        text.SetFixed(divides ? v / static_cast<float>(std::min<double>(*unit, FLT_MAX)) : v, 0);
    }
    // Callers take an empty text, not the result, as the sign of a short buffer.
    std::ignore = util::CopyWhole(std::span(out, cch), text.View());
    return OBJR_OK;
}

int FormatAmount(const Key* key, double v, wchar_t* out, WORD cch) {
    if (!out || cch == 0)
        return OBJR_FAILED;
    *out = L'\0';
    if (!key)
        return OBJR_ERROR;

    // NaN is no more usable.
    const bool unusable = !(std::fabs(v) <= kLargestUsable);
    CellText text;
    if (unusable)
        text.Set(kPlaceholder);
    else if (key->market == MARKET_HONGKONG)
        WriteHongKongTotal(text, v);
    else
        text.SetFixed(v / 1e4, 0);
    return util::CopyWhole(std::span(out, cch), text.View()) && !unusable ? OBJR_OK : OBJR_ERROR;
}

void ScaleVolumeByUnit(const Key* key, tagFieldRawValue* recs, WORD n) {
    // Not the fields that the cells divide: the amounts are among these, and 161-180, 260, 263 and 264 are not.
    static constexpr FieldMap kScaled(
        "7, 8, 19, 23, 30-35, 37, 84, 85, 89, 90, 121-141, 201, 203, 205-207, 209-211, 1336");
    for (tagFieldRawValue& record : std::span(recs, n)) {
        if (!record.hasValue || !kScaled.Contains(record.id))
            continue;
        // Asked for each volume, also where the market counts in shares: the host sees every one of these calls.
        const std::optional<double> unit = FetchTradingUnit(*key);
        if (unit && !CountsInShares(*key))
            record.value /= EffectiveTradingUnit(*key, *unit);
    }
}

bool LoadVolume(Cell& cell) {
    if (!FetchValue(cell.key, kFieldTradingUnit, cell.scratch))
        return false;
    cell.tradingUnit = EffectiveTradingUnit(cell.key, cell.scratch.value);
    return LoadPriceChange(cell);
}

void BigNumber(Cell& cell) {
    WriteBigNumber(cell.text, cell.Value());
}

void WholeOrBigNumber(Cell& cell) {
    if (cell.Value() >= kBig)
        BigNumber(cell);
    else
        Fixed<0>(cell);
}

void ShortVolume(Cell& cell) {
    cell.text.SetScaled(TransVolume(cell.Value()));
}

void Volume(Cell& cell) {
    if (CountsInShares(cell.key))
        WriteMillions(cell.text, cell.Value());
    else if (IsOption(cell.key))
        Fixed<0>(cell);
    else if (std::fabs(cell.Value()) / cell.tradingUnit < kBig)
        cell.text.SetFixed(Lots(cell), 0);
    else
        WriteBigNumber(cell.text, Lots(cell));
}

void VolumeChange(Cell& cell) {
    if (HasOrdersInShares(cell.key))
        WriteCompact(cell.text, cell.Value(), Sign::Always);
    else
        cell.text.SetFixed(Lots(cell), 0, Sign::Always);
}

void OrderVolume(Cell& cell) {
    if (HasOrdersInShares(cell.key))
        WriteCompact(cell.text, cell.Value(), Sign::IfNegative);
    else
        WholeLots(cell);
}

void WholeLots(Cell& cell) {
    cell.text.SetScaled(Scale(Lots(cell), Lots(cell), kWholeSteps));
}

void Amount(Cell& cell) {
    if (cell.key.market == MARKET_HONGKONG)
        WriteMillions(cell.text, cell.Value());
    else
        BigNumber(cell);
}

} // namespace plinth::fields
