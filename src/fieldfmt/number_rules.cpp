/*
 * Writes numbers into a cell's text and appends the suffixes that follow them. A rule's source
 * runs first: for prices it leaves the decimals in the cell, where Price and PriceChange pick them
 * up. The suffixes only append, so they have to run after the text is set.
 */
#include "fieldfmt/number_rules.h"

#include "fieldfmt/markets.h"

#include <cmath>

namespace plinth::fields {
namespace {

// The decimals are asked for before the field's own value is looked at, so a cell without one asks as well.
bool LoadDecimals(Cell& cell, bool required) {
    const tagFieldRawValue& decimals = cell.scratch;
    // Overwrites the scratch record that the cells of a row share, so nothing in it outlasts the
    // next fetch.
    if (!FetchValue(cell.key, kFieldDecimals, cell.scratch) || !HasValue(cell))
        return false;
    cell.decimals = Rounded<int>(decimals.value);
    // Price passes false and goes on without decimals of its own; PriceChange passes true and
    // gives up.
    return decimals.hasValue || !required;
}

void RatioUnlessNegative(Cell& cell, std::wstring_view ifNegative) {
    if (cell.Value() < 0)
        cell.text.Set(ifNegative);
    else
        Fixed<2>(cell);
}

// A code of IDS_LABEL_NAMES, from deep in the money to far out of it.
long MoneynessCode(double percent) {
    constexpr double kDeep = 10;
    constexpr double kAtTheMoney = 0.5;
    // Each threshold missed adds one to the code: 12 misses none and gives 0, 5 gives 1, 0 gives
    // 2, -5 gives 3 and -10 gives 4.
    const bool reached[] = {percent >= kDeep, percent >= kAtTheMoney, percent > -kAtTheMoney, percent > -kDeep};
    return static_cast<long>(std::ranges::count(reached, false));
}

} // namespace

bool LoadPrice(Cell& cell) {
    return LoadDecimals(cell, false);
}

bool LoadPriceChange(Cell& cell) {
    return LoadDecimals(cell, true);
}

void WriteCount(Cell& cell, double count) {
    constexpr double kTolerance = 0.00001;
    // Truncation makes the tolerance one-sided: 3.000001 counts as whole, but 2.999999 does not
    // and gets four decimals.
    const bool isWhole = std::fabs(count - Truncated<long>(count)) <= kTolerance;
    cell.text.SetFixed(count, isWhole ? 0 : 4);
}

void Price(Cell& cell) {
    cell.text.SetFixed(cell.Value(), cell.decimals);
}

void PriceChange(Cell& cell) {
    cell.text.SetFixed(cell.Value(), cell.decimals, SignOfChange(cell));
}

void EarningsRatio(Cell& cell) {
    RatioUnlessNegative(cell, L"亏损");
}

void BookRatio(Cell& cell) {
    RatioUnlessNegative(cell, L"负资产");
}

void Hundredfold(Cell& cell) {
    cell.text.SetFixed(cell.Value() * 100, 2);
}

void NetAssets(Cell& cell) {
    cell.text.SetFixed(cell.Value(), cell.key.kind == kKindFund ? 4 : 2);
}

void TenThousands(Cell& cell) {
    cell.text.SetFixed(cell.Value() / 1e4, 0);
}

void ExerciseRatio(Cell& cell) {
    // NaN has to be caught first, because Truncated would turn it into the lowest long.
    if (std::isnan(cell.Value()))
        cell.text.SetNaN();
    else if (HasWholeExerciseRatios(cell.key))
        cell.text.Set(NumberText::Integer(Truncated<long>(cell.Value())));
    else
        Fixed<8>(cell);
}

void Percent(Cell& cell) {
    cell.text.Append(L"%");
}

void InYuanIfBond(Cell& cell) {
    if (cell.key.kind == kKindBond && IsOnStockMarket(cell.key))
        In<Unit::Yuan>(cell);
}

void InCurrency(Cell& cell) {
    if (cell.key.kind == kKindForeignShare && cell.key.market == MARKET_SHANGHAI)
        In<Unit::American>(cell);
    else if (cell.key.kind == kKindForeignShare && cell.key.market == MARKET_SHENZHEN)
        In<Unit::HongKong>(cell);
    In<Unit::Yuan>(cell);
}

void InCurrencyPerShare(Cell& cell) {
    InCurrency(cell);
    In<Unit::PerShare>(cell);
}

void PercentAndMoneyness(Cell& cell) {
    Percent(cell);
    // The code comes from the cell's value, not from the text already written.
    if (cell.InDetail())
        cell.text.Append(NameOf(IDS_LABEL_NAMES, MoneynessCode(cell.Value())));
}

} // namespace plinth::fields
