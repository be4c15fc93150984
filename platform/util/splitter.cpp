#include <util/splitter.h>

#include <classlib/handles.h>
#include <classlib/message_loop.h>
#include <util/draw.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kTrackingLineWidth = 2;

constexpr util::SplitAxis kAlongX{SPLITTER_LEFT, SPLITTER_RIGHT, &POINT::x,    &RECT::left,
                                  &RECT::right,  &RECT::top,     &RECT::bottom};
constexpr util::SplitAxis kAlongY{SPLITTER_TOP,  SPLITTER_BOTTOM, &POINT::y,   &RECT::top,
                                  &RECT::bottom, &RECT::left,     &RECT::right};

CRect Shifted(CRect rect, const util::SplitAxis& axis, LONG offset) {
    rect.*axis.start += offset;
    rect.*axis.end += offset;
    return rect;
}

// Drawing the line a second time takes it away again.
class TrackingLine {
public:
    TrackingLine(HDC dc, const util::SplitAxis& axis, CRect bar, COLORREF color) : m_dc(dc), m_color(color) {
        bar.*axis.end = bar.*axis.start;
        m_line = bar;
        Invert();
    }
    TrackingLine(const TrackingLine&) = delete;
    TrackingLine& operator=(const TrackingLine&) = delete;
    ~TrackingLine() { Invert(); }

private:
    void Invert() const {
        YKDRAWFUN::DrawLine(m_dc, m_line.TopLeft(), {m_line.right, m_line.bottom}, m_color, PS_SOLID,
                            kTrackingLineWidth, R2_XORPEN);
    }

    HDC m_dc;
    COLORREF m_color;
    CRect m_line;
};

// Escape ends a drag like the button does: it does not undo it.
bool EndsDrag(const MSG& message) {
    return message.message == WM_LBUTTONUP || message.message == WM_RBUTTONDOWN ||
           (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE);
}

} // namespace

BOOL CYKSplitter::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, DWORD splitterStyle) {
    m_splitterStyle = splitterStyle;
    return CWnd::Create(nullptr, nullptr, style, rect, parent, id);
}

void CYKSplitter::BindWnd(const CWnd* pane, DWORD side, int minimum) {
    m_boundWindows.push_back({SafeHwnd(pane), side, minimum});
}

void CYKSplitter::SetSplitterColor(COLORREF color) {
    m_barColor = color;
    Invalidate();
}

void CYKSplitter::RecalcLayout() {
    const auto alive = WatchWnd();
    const CRect bar = GetRectInParent();
    for (size_t index = 0; alive && index < m_boundWindows.size(); ++index) {
        const BoundWindow bound = m_boundWindows[index];
        if (CWnd* pane = FromHandle(bound.window); pane && SplitsSide(bound.side))
            pane->MoveWindow(AgainstBar(pane->GetRectInParent(), bound.side, bar));
    }
}

std::vector<CYKSplitter::Pane> CYKSplitter::MeasurePanes(DWORD side) {
    std::vector<Pane> panes;
    for (const BoundWindow& bound : m_boundWindows) {
        if (const CWnd* pane = FromHandle(bound.window); pane && (side == 0 || bound.side == side))
            panes.push_back({pane->GetRectInParent(), bound.side, bound.minimum});
    }
    return panes;
}

const util::SplitAxis* CYKSplitter::Axis() const {
    if (m_splitterStyle == SPLITTER_VERTICAL)
        return &kAlongX;
    return m_splitterStyle == SPLITTER_HORIZONTAL ? &kAlongY : nullptr;
}

bool CYKSplitter::SplitsSide(DWORD side) const {
    const util::SplitAxis* axis = Axis();
    return axis && (side == axis->sideBefore || side == axis->sideAfter);
}

CRect CYKSplitter::AgainstBar(CRect pane, DWORD side, const RECT& bar) const {
    const util::SplitAxis& axis = *Axis();
    if (side == axis.sideBefore)
        pane.*axis.end = bar.*axis.start;
    else
        pane.*axis.start = bar.*axis.end;
    return pane;
}

bool CYKSplitter::Drag(CPoint grip) {
    const util::SplitAxis* axis = Axis();
    const HWND parent = ::GetParent(m_hWnd);
    if (::GetCapture() || !axis || !parent)
        return false;
    // Unclipped, so that the line shows over the panes.
    const CClientDC parentDC(parent, DCX_CACHE);
    if (!parentDC.m_hDC)
        return false;

    const auto alive = WatchWnd();
    const CRect start = GetRectInParent();
    const LONG offset = TrackOffset(parentDC, *axis, grip);
    if (offset == 0 || !alive || !m_hWnd)
        return false;
    MoveWindow(Shifted(start, *axis, offset), FALSE);
    Invalidate();
    RecalcLayout();
    return static_cast<bool>(alive);
}

LONG CYKSplitter::TrackOffset(HDC parentDC, const util::SplitAxis& axis, CPoint grip) {
    const HWND window = m_hWnd;
    const CRect start = GetRectInParent();
    const COLORREF color = m_movingColor;
    ::SetCapture(window);
    const util::ScopeExit release([window] {
        if (::GetCapture() == window)
            ::ReleaseCapture();
    });

    // A window that is destroyed, as it is with its object, loses the capture.
    const auto tracking = [window] { return ::GetCapture() == window; };
    std::optional<TrackingLine> line(std::in_place, parentDC, axis, start, color);
    LONG offset = 0;
    for (MSG message{}; tracking() && util::NextMessage(message);) {
        if (tracking() && EndsDrag(message))
            return offset;
        if (tracking() && message.message == WM_MOUSEMOVE) {
            offset = ClampOffset(axis, CPoint::FromMessage(message.lParam).*axis.position - grip.*axis.position);
            line.emplace(parentDC, axis, Shifted(start, axis, offset), color);
        } else if (message.message != WM_KEYDOWN) {
            ::DispatchMessageW(&message);
        }
    }
    return 0;
}

// Each pane ahead that the offset would take below its minimum cuts the offset down, in binding order, and no pane
// may let it grow back past an earlier one's cut: the tightest wins. A pane already below its minimum pushes the bar
// the other way; behind the bar, such a pushed-back offset that exceeds the pane's width becomes minus that width.
LONG CYKSplitter::ClampOffset(const util::SplitAxis& axis, LONG offset) {
    if (offset == 0)
        return 0;
    const bool forward = offset > 0;
    LONG limit = 0;
    // Only the panes that the bar moves towards are measured, at every move.
    for (const Pane& pane : MeasurePanes(forward ? axis.sideAfter : axis.sideBefore)) {
        const LONG start = pane.rect.*axis.start;
        const LONG end = pane.rect.*axis.end;
        const LONG width = end - start;
        if (forward) {
            if (pane.minimum + start + offset < end)
                continue;
            offset = width - pane.minimum;
            if (limit != 0 && offset > limit)
                offset = limit;
            offset = std::min(offset, width);
        } else {
            if (end - pane.minimum + offset > start)
                continue;
            offset = pane.minimum - width;
            if (limit != 0 && offset < limit)
                offset = limit;
            if (width < std::abs(offset))
                offset = -width;
        }
        limit = offset;
    }
    return offset;
}

const util::MessageMap* CYKSplitter::GetMessageMap() const {
    static const util::MessageMap map{CWnd::GetMessageMap(),
                                      {util::OnMessage<WM_PAINT>(&CYKSplitter::OnPaint),
                                       util::OnMessage<WM_SETCURSOR>(&CYKSplitter::OnSetCursor),
                                       util::OnMessage<WM_LBUTTONDOWN>(&CYKSplitter::OnLButtonDown)}};
    return &map;
}

void CYKSplitter::OnPaint() {
    const CPaintDC dc(this);
    YKDRAWFUN::FillSolidRect(dc, GetClientRect(), m_barColor);
}

BOOL CYKSplitter::OnSetCursor() {
    ::SetCursor(::LoadCursorW(nullptr, m_splitterStyle == SPLITTER_VERTICAL ? IDC_SIZEWE : IDC_SIZENS));
    return TRUE;
}

void CYKSplitter::OnLButtonDown(UINT, CPoint point) {
    if (NMHDR moved{.code = NM_SPLITTERMOVED}; !m_boundWindows.empty() && Drag(point))
        SendNotification(moved);
}
