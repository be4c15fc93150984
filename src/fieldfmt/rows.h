// Turning rows of raw records into texts and colours. Both answer OBJR_BADARG for a zero argument, and else OBJR_OK.
#pragma once

#include "fieldfmt/colors.h"
#include "fieldfmt/raw_fields.h"

namespace plinth::fields {

// One row per commodity.
int FormatFieldValues(const Key* keys, WORD nKeys, const tagFieldRawValue* raw, tagFieldShowValue* out, WORD nFields,
                      const wchar_t* pageName);
// One row for all the commodities; where decimals or a currency depend on the kind, the first one decides.
int FormatStatFields(const Key* keys, WORD nKeys, const tagFieldRawValue* recs, tagFieldShowValue* out, WORD nFields,
                     const wchar_t* pageName);

} // namespace plinth::fields
