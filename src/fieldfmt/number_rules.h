// The texts of prices, ratios and company figures, and what follows them.
#pragma once

#include "fieldfmt/cell.h"
#include "fieldfmt/code_names.h"

namespace plinth::fields {

// Both fetch the commodity's decimals. A price is shown even when it has none; a change is not.
bool LoadPrice(Cell& cell);
bool LoadPriceChange(Cell& cell);
inline constexpr Source kPrice{LoadPrice};
inline constexpr Source kPriceChange{LoadPriceChange};

inline Sign SignOfChange(const Cell& cell) {
    return cell.raw.direction != 0 ? Sign::Always : Sign::IfNegative;
}

template <int Decimals>
void Fixed(Cell& cell) {
    cell.text.SetFixed(cell.Value(), Decimals);
}

template <int Decimals>
void Change(Cell& cell) {
    cell.text.SetFixed(cell.Value(), Decimals, SignOfChange(cell));
}

// Whole numbers go without decimals, others with four.
void WriteCount(Cell& cell, double count);

template <int Divisor = 1, int Factor = 1>
void Count(Cell& cell) {
    WriteCount(cell, cell.Value() * Factor / Divisor);
}

void Price(Cell& cell);
void PriceChange(Cell& cell);
void EarningsRatio(Cell& cell);
void BookRatio(Cell& cell);
void Hundredfold(Cell& cell);
void NetAssets(Cell& cell);
void TenThousands(Cell& cell);
void ExerciseRatio(Cell& cell);

// Suffixes.

void Percent(Cell& cell);

template <BYTE Option>
void PercentWith(Cell& cell) {
    if (cell.option == Option)
        Percent(cell);
}

// The rest show only in detail.
template <Unit Name>
void In(Cell& cell) {
    if (cell.InDetail())
        cell.text.Append(NameOf(Name));
}

void InYuanIfBond(Cell& cell);
void InCurrency(Cell& cell);
void InCurrencyPerShare(Cell& cell);
// The percent sign, and in detail how far a warrant is in or out of the money.
void PercentAndMoneyness(Cell& cell);

} // namespace plinth::fields
