#include <classlib/dc.h>

#include <classlib/wnd.h>

CDC::~CDC() = default;

CPaintDC::CPaintDC(const CWnd* window) : m_window(SafeHwnd(window)) {
    m_hDC = ::BeginPaint(m_window, &m_paint);
}

CPaintDC::~CPaintDC() {
    ::EndPaint(m_window, &m_paint);
}

CClientDC::CClientDC(const CWnd* window) : CDC(::GetDC(SafeHwnd(window))), m_window(SafeHwnd(window)) {}

CClientDC::CClientDC(HWND window, DWORD flags) : CDC(::GetDCEx(window, nullptr, flags)), m_window(window) {}

CClientDC::~CClientDC() {
    ::ReleaseDC(m_window, m_hDC);
}

namespace util {

Canvas::Canvas(HDC compatibleWith, SIZE size)
    : m_context(::CreateCompatibleDC(compatibleWith)),
      m_bitmap(::CreateCompatibleBitmap(compatibleWith, size.cx, size.cy)),
      m_selection(m_context.get(), m_bitmap.get()), m_size(size) {
    m_hDC = m_context.get();
}

void Canvas::CopyTo(HDC target, const RECT& area) const {
    const CRect rect = area;
    ::BitBlt(target, rect.left, rect.top, rect.Width(), rect.Height(), m_hDC, rect.left, rect.top, SRCCOPY);
}

Canvas& BackBuffer::For(HDC target, SIZE size) {
    if (!m_canvas || m_canvas->Size().cx != size.cx || m_canvas->Size().cy != size.cy)
        m_canvas.emplace(target, size);
    return *m_canvas;
}

} // namespace util
