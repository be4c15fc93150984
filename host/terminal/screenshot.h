// Saving what a window shows.
#pragma once

#include <classlib/wnd.h>

#include <string>

namespace host {

// Writes the client area of a visible window as a PNG file. GDI+ is started for the call.
[[nodiscard]] bool SaveScreenshot(const CWnd& window, const std::wstring& path);

} // namespace host
