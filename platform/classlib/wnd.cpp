// Creating, placing and addressing a window. Several Windows calls read a null handle as the desktop or the thread,
// hence the tests for one.
#include <classlib/wnd.h>

#include <algorithm>

namespace {

const wchar_t* PlainWindowClass() {
    static constexpr wchar_t kName[] = L"YkWnd";
    const WNDCLASSW plain{.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                          .lpfnWndProc = &::DefWindowProcW,
                          .hInstance = ::GetModuleHandleW(nullptr),
                          .hCursor = ::LoadCursorW(nullptr, IDC_ARROW),
                          .lpszClassName = kName};
    [[maybe_unused]] static const ATOM registered = ::RegisterClassW(&plain);
    return kName;
}

CRect WorkAreaAround(HWND window) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    ::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcWork;
}

// Where a length starts when it is centred, but kept from leaving [low, high); the low end wins.
LONG CenteredStart(LONG centre, LONG length, LONG low, LONG high) {
    return std::max(low, std::min(centre - length / 2, high - length));
}

} // namespace

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* name, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
    const CRect place = rect;
    // Only a child has an ID; any other window would take the number for a menu.
    const auto childId = reinterpret_cast<HMENU>(UINT_PTR{style & WS_CHILD ? id : 0});
    return CreateWith([&] {
        return ::CreateWindowExW(exStyle, className ? className : PlainWindowClass(), name, style, place.left,
                                 place.top, place.Width(), place.Height(), SafeHwnd(parent), childId,
                                 ::GetModuleHandleW(nullptr), nullptr);
    });
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, className, name, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd && ::DestroyWindow(m_hWnd);
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) {
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>((GetStyle() & ~remove) | add));
}

CString CWnd::GetWindowText() const {
    std::wstring text(::GetWindowTextLengthW(m_hWnd), L'\0');
    text.resize(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

CRect CWnd::GetClientRect() const {
    CRect rect;
    return ::GetClientRect(m_hWnd, &rect) ? rect : CRect();
}

CRect CWnd::GetWindowRect() const {
    CRect rect;
    return ::GetWindowRect(m_hWnd, &rect) ? rect : CRect();
}

CRect CWnd::GetRectInParent() const {
    const CRect onScreen = GetWindowRect();
    const CWnd* parent = GetParent();
    return parent ? CRect(parent->ScreenToClient(onScreen.TopLeft()), onScreen.Size()) : onScreen;
}

CPoint CWnd::ScreenToClient(POINT point) const {
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

CPoint CWnd::ClientToScreen(POINT point) const {
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    const CRect place = rect;
    ::MoveWindow(m_hWnd, place.left, place.top, place.Width(), place.Height(), repaint);
}

void CWnd::CenterWindow(const CWnd* alternateOwner) {
    const CWnd* parent = GetStyle() & WS_CHILD ? GetParent() : nullptr;
    const CWnd* owner = alternateOwner ? alternateOwner : FromHandle(::GetWindow(m_hWnd, GW_OWNER));
    const bool overOwner = !parent && owner && owner->IsWindowVisible() && !::IsIconic(owner->m_hWnd);

    const CRect bounds = parent ? parent->GetClientRect() : WorkAreaAround(overOwner ? owner->m_hWnd : m_hWnd);
    const CPoint centre = (overOwner ? owner->GetWindowRect() : bounds).CenterPoint();
    const SIZE size = GetWindowRect().Size();
    ::SetWindowPos(m_hWnd, nullptr, CenteredStart(centre.x, size.cx, bounds.left, bounds.right),
                   CenteredStart(centre.y, size.cy, bounds.top, bounds.bottom), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::SetFocus() {
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

void CWnd::Invalidate(BOOL erase) {
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::UpdateWindow() {
    if (m_hWnd)
        ::UpdateWindow(m_hWnd);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_hWnd && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendNotification(NMHDR& header) const {
    header.hwndFrom = m_hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    const CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}
