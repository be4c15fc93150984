// plinth-terminal --page FILE: runs one page over the sample market, with nobody at the screen.
#pragma once

#include <string>

namespace host {

// Prints what the page logs on the standard output, a UTF-8 line for each call. Answers the exit code: 0 when the page
// closes its window; 1, with the reason on the standard error, when it cannot be loaded, fails or takes too long.
int RunPage(const std::wstring& file);

} // namespace host
