// The texts of fields that are no plain numbers: names, coded terms, trading states and dates.
#pragma once

#include "fieldfmt/cell.h"

namespace plinth::fields {

// A text that is shown only when the dictionary answers for the label colour, whether it has one or not.
bool LoadLabel(Cell& cell);
// The same, and the cell takes that colour.
bool LoadColoredLabel(Cell& cell);
inline constexpr Source kLabel{LoadLabel, true};
inline constexpr Source kColoredLabel{LoadColoredLabel, true};

void AsDelivered(Cell& cell);
void UnlessEmpty(Cell& cell);

template <size_t Length>
void Leading(Cell& cell) {
    cell.text.Set(util::Cut(cell.RawText(), Length));
}

void Industry(Cell& cell);
void MarketName(Cell& cell);
void Status(Cell& cell);

// Terms for the first character of the text.
void ListingKind(Cell& cell);
void Profitability(Cell& cell);
void VotingRights(Cell& cell);
void TradingPhase(Cell& cell);

// Terms for a number.
void OpenCloseKind(Cell& cell);
void BondKind(Cell& cell);
void WarrantKind(Cell& cell);
void WarrantStyle(Cell& cell);
void Delivery(Cell& cell);
void LimitKind(Cell& cell);
void PlusOrMinusOne(Cell& cell);

void Date(Cell& cell);
void DaysLeft(Cell& cell);
// The suffix, in detail, of a Hong Kong bull or bear contract.
void IfCallable(Cell& cell);

} // namespace plinth::fields
