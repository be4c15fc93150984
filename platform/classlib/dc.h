// Device contexts, and the drawing objects that are selected into them.
#pragma once

#include <classlib/base.h>
#include <classlib/handles.h>

#include <optional>

class CWnd;

// Names a device context. Whoever made the context frees it; the derived classes free their own.
class UTIL_API CDC {
public:
    explicit CDC(HDC dc = nullptr) : m_hDC(dc) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    operator HDC() const { return m_hDC; }

    HDC m_hDC;
};

// The context of a WM_PAINT handler.
class UTIL_API CPaintDC : public CDC {
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC() override;

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// The context of a window's client area, outside painting.
class UTIL_API CClientDC : public CDC {
public:
    explicit CClientDC(const CWnd* window);
    // With the flags of GetDCEx in place of the window's own clipping.
    CClientDC(HWND window, DWORD flags);
    ~CClientDC() override;

private:
    HWND m_window;
};

class CFont {
public:
    CFont() = default;
    explicit CFont(const LOGFONTW& description) : m_font(::CreateFontIndirectW(&description)) {}

    operator HFONT() const { return m_font.get(); }

private:
    util::UniqueGdi<HFONT> m_font;
};

// Shows the hourglass for as long as it lives.
class CWaitCursor {
public:
    CWaitCursor() : m_previous(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor() { ::SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};

namespace util {

// Keeps a pen, brush, font or bitmap selected for a scope. A null object leaves the context as it is.
class [[nodiscard]] Selection {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? ::SelectObject(dc, object) : nullptr) {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() {
        if (m_previous)
            ::SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Puts a context's colours, modes and selections back when the scope ends.
class [[nodiscard]] SavedState {
public:
    explicit SavedState(HDC dc) : m_dc(dc), m_level(::SaveDC(dc)) {}
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { ::RestoreDC(m_dc, m_level); }

private:
    HDC m_dc;
    int m_level;
};

// An off-screen picture with a context of its own.
class UTIL_API Canvas : public CDC {
public:
    Canvas(HDC compatibleWith, SIZE size);

    HBITMAP Bitmap() const { return m_bitmap.get(); }
    SIZE Size() const { return m_size; }
    // Copies an area to the same coordinates of the target.
    void CopyTo(HDC target, const RECT& area) const;

private:
    UniqueMemoryDC m_context;
    UniqueGdi<HBITMAP> m_bitmap;
    Selection m_selection;
    SIZE m_size;
};

// The canvas that a window keeps from one painting to the next.
class UTIL_API BackBuffer {
public:
    // Made on first use and whenever the size changes.
    Canvas& For(HDC target, SIZE size);
    void Free() { m_canvas.reset(); }

private:
    std::optional<Canvas> m_canvas;
};

} // namespace util
