// A bar between two groups of panes, which the user drags to share the room out differently.
#pragma once

#include <classlib/wnd.h>

#include <optional>
#include <vector>

inline constexpr DWORD SPLITTER_VERTICAL = 1;   // Between left and right panes.
inline constexpr DWORD SPLITTER_HORIZONTAL = 2; // Between upper and lower panes.

// The side of the bar on which a pane lies.
inline constexpr DWORD SPLITTER_TOP = 1;
inline constexpr DWORD SPLITTER_BOTTOM = 2;
inline constexpr DWORD SPLITTER_LEFT = 3;
inline constexpr DWORD SPLITTER_RIGHT = 4;

// The code of the WM_NOTIFY that the parent gets after a drag.
inline constexpr UINT NM_SPLITTERMOVED = 0x102;

namespace util {

// What a style means for a rectangle, so that each rule is written once for both directions.
struct SplitAxis {
    DWORD sideBefore; // Left or top.
    DWORD sideAfter;
    LONG POINT::*position; // In the direction of a drag, as are the next two.
    LONG RECT::*start;
    LONG RECT::*end;
    LONG RECT::*crossStart;
    LONG RECT::*crossEnd;
};

} // namespace util

class UTIL_API CYKSplitter : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, DWORD splitterStyle);

    // The pane, a sibling of the bar, is not owned, and is dragged no smaller than `minimum` pixels.
    void BindWnd(const CWnd* pane, DWORD side, int minimum = 0);

    void SetSplitterColor(COLORREF color);
    // Of the line that follows the mouse; it is combined with the screen by XOR.
    void SetSplitterMovColor(COLORREF color) { m_movingColor = color; }
    int GetThickness() const { return m_thickness; }

    // Brings the panes' near edges up to the bar.
    virtual void RecalcLayout();

protected:
    struct Pane {
        CRect rect; // In the parent's client coordinates.
        DWORD side;
        int minimum;
    };

    const util::MessageMap* GetMessageMap() const override;
    // The panes of `side` as they are now, or of every side for 0. Measuring may ask a pane's owner.
    virtual std::vector<Pane> MeasurePanes(DWORD side);

    // Null for an unknown style.
    const util::SplitAxis* Axis() const;
    bool SplitsSide(DWORD side) const;
    // The pane with its near edge at the bar. The side is one that the bar splits.
    CRect AgainstBar(CRect pane, DWORD side, const RECT& bar) const;
    // Follows the mouse from a press at `grip`, then moves the bar and calls RecalcLayout. True when the bar has
    // moved and this object is still alive.
    bool Drag(CPoint grip);

    DWORD m_splitterStyle = SPLITTER_VERTICAL;
    int m_thickness = 4;
    COLORREF m_barColor = RGB(128, 128, 128);
    COLORREF m_movingColor = RGB(255, 255, 255);

private:
    struct BoundWindow {
        HWND window;
        DWORD side;
        int minimum;
    };

    void OnPaint();
    BOOL OnSetCursor();
    void OnLButtonDown(UINT flags, CPoint point);
    LONG TrackOffset(HDC parentDC, const util::SplitAxis& axis, CPoint grip);
    LONG ClampOffset(const util::SplitAxis& axis, LONG offset);

    std::vector<BoundWindow> m_boundWindows;
};
