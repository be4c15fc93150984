// Key specs: the text of a key combination, such as "Ctrl+Shift+F5".
#pragma once

#include <plinth/config/shortcut_map.h>

#include <string_view>

namespace plinth {

// Letter case does not matter, and a modifier may be shortened ("C+A").
tagKeyCombination ParseKeySpec(std::wstring_view text);

} // namespace plinth
