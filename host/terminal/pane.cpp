/*
 * Adapts the library's base view to the terminal: it translates the splitter's rectangle calls and
 * gives derived panes helpers for text and rules in a shared font and border colour.
 */
#include "host/terminal/pane.h"

#include <util/draw.h>

namespace host {
namespace {

constexpr DWORD kBodyFontId = 2021;
constexpr int kCellMargin = 4;

} // namespace

Pane::Pane(CFunctionObj* parent) : CYBaseView(parent) {
    m_font.Make(kBodyFontId, kBodyFontId);
}

long Pane::SetParam(unsigned long id, void* value) {
    // Other ids, and a null value, go to the base unchanged.
    if (id != IDOBJP_RECT || !value)
        return CYBaseView::SetParam(id, value);
    // The base expects the rectangle wrapped in a tagRectParam, not bare.
    tagRectParam sized{.rect = *static_cast<const RECT*>(value)};
    return CYBaseView::SetParam(id, &sized);
}

long Pane::GetParam(unsigned long id, void* value) {
    if (id != IDOBJP_RECT || !value)
        return CYBaseView::GetParam(id, value);
    *static_cast<RECT*>(value) = GetRectInParent();
    return OBJR_OK;
}

// The argument is ignored, since the whole pane is repainted either way.
void Pane::RefreshView(bool) {
    Invalidate();
}

void Pane::Write(HDC dc, const QuoteCell& cell, const CRect& area, UINT alignment) const {
    YKDRAWFUN::DrawTextW(dc, cell.text, area.Deflated(kCellMargin, 0), cell.color,
                         alignment | DT_VCENTER | DT_SINGLELINE, m_font);
}

void Pane::RuleAt(HDC dc, int y) const {
    YKDRAWFUN::DrawLine(dc, {0, y}, {GetClientRect().right, y}, m_borderColor);
}

} // namespace host
