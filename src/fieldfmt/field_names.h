// The names of fields, as column headers show them.
#pragma once

#include "fieldfmt/raw_fields.h"

namespace plinth::fields {

// The slot of the same name, once the service is initialised.
int GetFieldNames(const Key* keys, WORD nKeys, tagFieldRawValue* recs, WORD nFields);

} // namespace plinth::fields
