// Points and rectangles that go wherever Windows takes a POINT or a RECT.
#pragma once

#include <classlib/base.h>

struct CPoint : POINT {
    constexpr CPoint() : POINT{} {}
    constexpr CPoint(LONG atX, LONG atY) : POINT{atX, atY} {}
    constexpr CPoint(POINT point) : POINT(point) {}

    // The two signed halves of a mouse message's word.
    static constexpr CPoint FromMessage(LPARAM word) {
        return {static_cast<short>(LOWORD(word)), static_cast<short>(HIWORD(word))};
    }
};

struct CRect : RECT {
    constexpr CRect() : RECT{} {}
    constexpr CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
    constexpr CRect(POINT origin, SIZE size) : RECT{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}

    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
    constexpr SIZE Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint CenterPoint() const { return {left + Width() / 2, top + Height() / 2}; }

    constexpr bool PtInRect(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    constexpr CRect Deflated(LONG l, LONG t, LONG r, LONG b) const {
        return {left + l, top + t, right - r, bottom - b};
    }
    constexpr CRect Deflated(LONG x, LONG y) const { return Deflated(x, y, x, y); }
    constexpr CRect Shifted(LONG x, LONG y) const { return {left + x, top + y, right + x, bottom + y}; }

    constexpr bool operator==(const CRect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};
