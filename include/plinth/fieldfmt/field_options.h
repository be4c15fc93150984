// What a caller of the field-formatting table chooses: display options and statistics.
#pragma once

#include <plinth/base.h>

// For tagFieldShowValue::option.
inline constexpr BYTE FIELDOPT_PLAIN = 0;
inline constexpr BYTE FIELDOPT_DETAIL = 1;  // For information pages: units after the numbers, and quieter colours.
inline constexpr BYTE FIELDOPT_PERCENT = 3; // "%" after the ratios of a quote.

// The most fields that GetFieldTexts and GetStatFieldTexts take in one call.
inline constexpr WORD MAX_FIELDS_PER_CALL = 200;

// The statistics of GetStatFieldTexts; a call asks for exactly one.
inline constexpr int STATMODE_MEAN = 1;
inline constexpr int STATMODE_MEAN_BY_TOTAL_SHARES = 2;
inline constexpr int STATMODE_MEAN_BY_FLOATING_SHARES = 4;
inline constexpr int STATMODE_SUM = 8;
inline constexpr int STATMODE_MAX = 16;
inline constexpr int STATMODE_MIN = 32;
inline constexpr int STATMODE_RANK_FROM_TOP = 64;     // The value p percent down the list, largest first.
inline constexpr int STATMODE_RANK_FROM_BOTTOM = 128; // The value p percent up from the end of that list.
