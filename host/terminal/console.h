// Printing UTF-8 to the standard streams.
#pragma once

#include <util/code_page.h>

namespace host {

// Past the C runtime, which would recode the text and its line breaks.
inline void PrintLine(DWORD stream, std::wstring_view text) {
    const std::string line = T2C(text, CP_UTF8) + '\n';
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

} // namespace host
