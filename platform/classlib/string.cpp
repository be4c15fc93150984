#include <classlib/string.h>

#include <classlib/handles.h>

#include <algorithm>
#include <cstdio>

namespace util {

std::wstring FormatV(const wchar_t* format, va_list arguments) {
    va_list measured;
    va_copy(measured, arguments);
    const int length = _vscwprintf(format, measured);
    va_end(measured);

    std::wstring text(static_cast<size_t>(std::max(length, 0)), L'\0');
    _vsnwprintf(text.data(), text.size(), format, arguments);
    return text;
}

std::wstring Format(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const ScopeExit end([&] { va_end(arguments); });
    return FormatV(format, arguments);
}

} // namespace util
