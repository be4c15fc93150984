// Opening an address that came from a page in the system's web browser.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plinth {

// The address as one argument of a command line; nothing for one that the browser would take for a switch.
std::optional<std::wstring> BrowserArgument(std::wstring_view address);

void OpenInSystemBrowser(std::wstring_view address);

} // namespace plinth
