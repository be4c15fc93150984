#include <util/draw.h>

#include <classlib/dc.h>
#include <classlib/geometry.h>

namespace {

SIZE IconSize(HICON icon) {
    ICONINFO parts{};
    if (!::GetIconInfo(icon, &parts))
        return {};
    const util::UniqueGdi<HBITMAP> color(parts.hbmColor);
    const util::UniqueGdi<HBITMAP> mask(parts.hbmMask);
    const SIZE size = YKDRAWFUN::GetBmpSize(mask.get());
    // A black-and-white icon keeps its picture below its mask.
    return {size.cx, color ? size.cy : size.cy / 2};
}

} // namespace

void YKDRAWFUN::DeflateRect(RECT& rect, int left, int top, int right, int bottom) {
    rect = CRect(rect).Deflated(left, top, right, bottom);
}

void YKDRAWFUN::FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
    const util::UniqueGdi<HBRUSH> brush(::CreateSolidBrush(color));
    ::FillRect(dc, &rect, brush.get());
}

void YKDRAWFUN::DrawLine(HDC dc, POINT from, POINT to, COLORREF color, int penStyle, int width, int drawMode) {
    const util::UniqueGdi<HPEN> pen(::CreatePen(penStyle, width, color));
    const util::SavedState state(dc);
    ::SelectObject(dc, pen.get());
    ::SetROP2(dc, drawMode);
    ::MoveToEx(dc, from.x, from.y, nullptr);
    ::LineTo(dc, to.x, to.y);
}

void YKDRAWFUN::DrawRect(HDC dc, const RECT& rect, COLORREF color) {
    const util::UniqueGdi<HBRUSH> brush(::CreateSolidBrush(color));
    ::FrameRect(dc, &rect, brush.get());
}

void YKDRAWFUN::DrawTextW(HDC dc, std::wstring_view text, const RECT& rect, COLORREF color, UINT format, HFONT font) {
    const util::SavedState state(dc);
    const util::Selection selection(dc, font);
    ::SetTextColor(dc, color);
    ::SetBkMode(dc, TRANSPARENT);
    RECT area = rect;
    ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format | DT_NOPREFIX);
}

SIZE YKDRAWFUN::MeasureText(HDC dc, std::wstring_view text, HFONT font) {
    const util::Selection selection(dc, font);
    SIZE size{};
    return ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size) ? size : SIZE{};
}

SIZE YKDRAWFUN::GetBmpSize(HBITMAP bitmap) {
    BITMAP description{};
    ::GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

void YKDRAWFUN::DrawBmp(HDC dc, POINT at, HBITMAP bitmap, DWORD rasterOperation) {
    const SIZE size = GetBmpSize(bitmap);
    const util::UniqueMemoryDC source(::CreateCompatibleDC(dc));
    const util::Selection selection(source.get(), bitmap);
    ::BitBlt(dc, at.x, at.y, size.cx, size.cy, source.get(), 0, 0, rasterOperation);
}

void YKDRAWFUN::DrawIcon(HDC dc, const RECT& rect, HICON icon, UINT placement) {
    const SIZE size = IconSize(icon);
    const int x = rect.left + (placement & DT_CENTER ? (CalcRectWidth(rect) - size.cx) / 2 : 0);
    const int y = rect.top + (placement & DT_VCENTER ? (CalcRectHeight(rect) - size.cy) / 2 : 0);
    ::DrawIconEx(dc, x, y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}
