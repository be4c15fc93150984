// Putting a picture on the clipboard and pasting it, as a user would.
#pragma once

#include <classlib/dc.h>
#include <classlib/wnd.h>

#include <array>
#include <string>

#include "webbridge/clipboard.h"

namespace test {

// Replaces the clipboard's content by a black picture.
inline bool CopyPicture(HWND owner, SIZE size) {
    const CClientDC screen(nullptr, 0);
    return SetClipboardDataOf(owner, CF_BITMAP, CreateCompatibleBitmap(screen, size.cx, size.cy), 0);
}

// The clipboard's "HTML Format" text; empty when it has none.
inline std::string ClipboardHtml(HWND owner) {
    std::array<char, 1024> text{};
    DWORD size = text.size() - 1;
    GetClipboardDataOf(owner, RegisterClipboardFormatW(L"HTML Format"), text.data(), &size);
    return text.data();
}

} // namespace test
