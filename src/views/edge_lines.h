// The border of a pane. Only two edges are drawn, so that neighbouring panes share one line.
#pragma once

#include <util/draw.h>

namespace plinth {

// On the last column and the last row of the area.
inline void DrawRightAndBottomEdge(HDC dc, RECT area, COLORREF color) {
    YKDRAWFUN::DeflateRect(area, 0, 0, 1, 1);
    YKDRAWFUN::DrawLine(dc, {area.right, area.top}, {area.right, area.bottom}, color);
    YKDRAWFUN::DrawLine(dc, {area.left, area.bottom}, {area.right + 1, area.bottom}, color);
}

} // namespace plinth
