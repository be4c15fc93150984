// Drawing with plain GDI. Every function leaves the context's pens, fonts, colours and modes as it found them.
#pragma once

#include <classlib/base.h>

#include <string_view>

class UTIL_API YKDRAWFUN {
public:
    // How DrawIcon places an icon in its rectangle; with neither, it goes to the top left corner.
    static constexpr UINT kCenter = DT_CENTER | DT_VCENTER;

    static int CalcRectWidth(const RECT& rect) { return rect.right - rect.left; }
    static int CalcRectHeight(const RECT& rect) { return rect.bottom - rect.top; }
    static void DeflateRect(RECT& rect, int left, int top, int right, int bottom);

    static void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
    // The end point itself is not drawn.
    static void DrawLine(HDC dc, POINT from, POINT to, COLORREF color, int penStyle = PS_SOLID, int width = 1,
                         int drawMode = R2_COPYPEN);
    // A frame one pixel wide, just inside the rectangle.
    static void DrawRect(HDC dc, const RECT& rect, COLORREF color);
    // With DT_ formats, over whatever is there. A null font means the context's own.
    static void DrawTextW(HDC dc, std::wstring_view text, const RECT& rect, COLORREF color, UINT format,
                          HFONT font = nullptr);
    static SIZE MeasureText(HDC dc, std::wstring_view text, HFONT font = nullptr);

    // 0 x 0 for a null bitmap.
    static SIZE GetBmpSize(HBITMAP bitmap);
    static void DrawBmp(HDC dc, POINT at, HBITMAP bitmap, DWORD rasterOperation = SRCCOPY);
    static void DrawIcon(HDC dc, const RECT& rect, HICON icon, UINT placement);
};
