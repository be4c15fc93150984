// The signal fields: strength, money flow and unusual moves.
#pragma once

#include "fieldfmt/cell.h"

namespace plinth::fields {

// Sets the cell's colour as well as its text. A field without a rule or a value leaves both alone.
void FormatSignalField(Cell& cell);

} // namespace plinth::fields
