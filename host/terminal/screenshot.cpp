#include "host/terminal/screenshot.h"

#include <classlib/handles.h>

#include <objidl.h>

#include <gdiplus.h>

namespace host {
namespace {

constexpr CLSID kPngEncoder{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

} // namespace

bool SaveScreenshot(const CWnd& window, const std::wstring& path) {
    ::RedrawWindow(window.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const SIZE size = window.GetClientRect().Size();
    // Unclipped, so that the child windows are in the picture.
    const CClientDC screen(window.m_hWnd, DCX_CACHE);
    const util::Canvas picture(screen, size);
    if (!::BitBlt(picture, 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY))
        return false;
    // GDI+ must not be handed a bitmap that is selected into a context.
    const util::UniqueGdi<HBITMAP> copy(static_cast<HBITMAP>(::CopyImage(picture.Bitmap(), IMAGE_BITMAP, 0, 0, 0)));

    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput options;
    if (Gdiplus::GdiplusStartup(&token, &options, nullptr) != Gdiplus::Ok)
        return false;
    const util::ScopeExit shutDown([token] { Gdiplus::GdiplusShutdown(token); });
    return Gdiplus::Bitmap(copy.get(), nullptr).Save(path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
}

} // namespace host
