// Which rule gives a field its text and colour.
#pragma once

#include "fieldfmt/cell.h"

namespace plinth::fields {

// Both are null for a field without a rule.
const FieldRule* FindCellRule(WORD id);
const FieldRule* FindStatisticRule(WORD id);

} // namespace plinth::fields
