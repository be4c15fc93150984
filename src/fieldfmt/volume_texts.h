// Volumes, amounts and other large numbers, in the units that each market is used to.
#pragma once

#include "fieldfmt/cell.h"

namespace plinth::fields {

// Cuts the text to `cch` characters, terminator included. 0 without a buffer.
int FormatBigNumber(wchar_t* out, int cch, double v);
// `out` is as long as the text of a tagFieldShowValue.
int FormatVolumeUnit(double v, wchar_t* out);

// The slots of the same names, once the service is initialised.
int FormatVolume(const Key* key, double v, wchar_t* out, WORD cch);
int FormatAmount(const Key* key, double v, wchar_t* out, WORD cch);

// Turns the volumes among the records into trading units, for the statistics.
void ScaleVolumeByUnit(const Key* key, tagFieldRawValue* recs, WORD n);

// Fetches the trading unit. Like a change of price, a volume is not shown for a commodity without decimals.
bool LoadVolume(Cell& cell);
inline constexpr Source kVolume{LoadVolume};

void BigNumber(Cell& cell);
void WholeOrBigNumber(Cell& cell);
void ShortVolume(Cell& cell);
void Volume(Cell& cell);
void VolumeChange(Cell& cell);
void OrderVolume(Cell& cell);
void WholeLots(Cell& cell);
void Amount(Cell& cell);

// Nothing traded keeps the placeholder, but in the field's own colour.
template <TextRule Rule>
void IfPositive(Cell& cell) {
    if (cell.Value() > 0 && !IsSmallFloat(cell.Value()))
        Rule(cell);
}

} // namespace plinth::fields
