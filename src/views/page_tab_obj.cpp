#include <plinth/views/page_tab_obj.h>

#include "views/edge_lines.h"
#include "views/window_params.h"

using namespace plinth;

CYkPageTabObj::CYkPageTabObj() {
    SetAllUnderLineStyle(true);
}

CYkPageTabObj::CYkPageTabObj(CFunctionObj* parent) : CFunctionObjEx(parent) {
    SetAllUnderLineStyle(true);
}

CYkPageTabObj::~CYkPageTabObj() {
    AnnounceRelease();
}

long CYkPageTabObj::SetParam(unsigned long id, void* value) {
    const auto alive = WatchWnd();
    switch (id) {
    case IDOBJP_RECT:
        SetRectParam(*this, m_objectRect, value);
        break;
    case IDOBJP_FOCUS:
        SetFocusParam(*this, value);
        break;
    case IDOBJP_SHOW:
        ShowWindow(value ? SW_SHOW : SW_HIDE);
        break;
    case IDOBJP_PARENT:
        SetParentPointer(static_cast<CFunctionObj*>(value));
        return OBJR_OK;
    default:
        break;
    }
    return alive ? CFunctionObjEx::SetParam(id, value) : OBJR_FAILED;
}

long CYkPageTabObj::GetParam(unsigned long id, void* value) {
    switch (id) {
    case IDOBJP_HWND:
        return GetHwndParam(*this, value);
    case IDOBJP_RECT:
        return GetRectParam(GetRectInParent(), value);
    default:
        return CFunctionObjEx::GetParam(id, value);
    }
}

void CYkPageTabObj::SetMyBordColor(COLORREF color) {
    m_borderColor = color;
    SetObjBordColor(color);
}

const util::MessageMap* CYkPageTabObj::GetMessageMap() const {
    static const util::MessageMap map{
        CYkPageTab::GetMessageMap(),
        {util::OnMessage<WM_PAINT>(&CYkPageTabObj::OnPaint), util::OnMessage<WM_SIZE>(&CYkPageTabObj::OnSize)}};
    return &map;
}

void CYkPageTabObj::PaintPageTab(HDC dc, int selected) {
    CYkPageTab::PaintPageTab(dc, selected);
}

void CYkPageTabObj::OnPaint() {
    const CPaintDC dc(this);
    const util::Canvas& backBuffer = PaintBackBuffer(dc);
    DrawRightAndBottomEdge(backBuffer, GetClientRect(), m_borderColor);
    Present(backBuffer, dc);
}

void CYkPageTabObj::OnSize(UINT type, int width, int height) {
    CYkPageTab::OnSize(type, width, height);
    Invalidate();
    UpdateWindow();
}
