// Which rule gives a field its text and colour.
#pragma once

#include "fieldfmt/cell.h"
#include "fieldfmt/field_index.h"

namespace plinth::fields {

using RuleIndex = FieldIndex<FieldRule>;

// Their look-ups are null for a field without a rule.
extern const RuleIndex kCellRuleIndex;
extern const RuleIndex kStatisticRuleIndex;

inline const FieldRule* FindCellRule(WORD id) {
    return kCellRuleIndex.Find(id);
}

} // namespace plinth::fields
