// The terminal's message box.
#pragma once

#include <classlib/base.h>

#include <functional>
#include <string>

// Takes MB_ styles and answers the button chosen, such as IDYES.
UTIL_API int YkMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style = MB_OK);

namespace util {

struct MessageBoxRequest {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT style;
};

using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;

// Lets a host show the boxes its own way; an empty presenter brings the system's box back. Answers the previous one.
UTIL_API MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);

} // namespace util
