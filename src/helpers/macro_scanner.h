// Finding and replacing the "[M:name]" placeholders of a text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plinth {

// The value of a name; with nothing, the macro stays as it is.
using MacroLookup = std::function<std::optional<std::wstring>(const std::wstring& name)>;

// Values are not scanned again, and a macro without its "]" ends the scan.
std::wstring ExpandMacros(std::wstring_view text, const MacroLookup& valueOf);

} // namespace plinth
