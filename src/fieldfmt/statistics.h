// Means, sums, extremes and rank values of fields over a list of commodities.
#pragma once

#include "fieldfmt/raw_fields.h"

namespace plinth::fields {

// Takes the ID and the request byte of each record, and stores its hasValue and value. `mode` is a STATMODE_ value.
int CalcFieldStatistics(int mode, const Key* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields, DWORD p);

// Negative when `a` comes first; records without a value come last in both. Values that are nearly equal compare as
// equal, so these are no strict order and must not be handed to a standard sort.
int CompareFieldValueDesc(const tagFieldRawValue& a, const tagFieldRawValue& b);
int CompareFieldValueAsc(const tagFieldRawValue& a, const tagFieldRawValue& b);

} // namespace plinth::fields
