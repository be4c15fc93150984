#include <plinth/webbridge/base_web_windows.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "views/edge_lines.h"

CYBaseWebView::CYBaseWebView(CFunctionObj* parent) : WebHost(parent) {
    SetBackground(plinth::ReadColor(plinth::HostTable<_IConfigFuncs>(), COLORID_BACKGROUND, 0));
    m_hasBorder = FALSE;
}

const util::MessageMap* CYBaseWebView::GetMessageMap() const {
    static const util::MessageMap map{WebHost::GetMessageMap(),
                                      {util::OnMessage<WM_PAINT>(&CYBaseWebView::OnPaint),
                                       util::OnMessage<MSG_WEBDOCCOMPLETE>(&CYBaseWebView::OnDocComplete)}};
    return &map;
}

CRect CYBaseWebView::InsideBorder() const {
    const int border = m_hasBorder ? 1 : 0;
    return GetClientRect().Deflated(0, 0, border, border);
}

int CYBaseWebView::OnYkCreate() {
    return CreateWebCtrl(InsideBorder());
}

void CYBaseWebView::ReLayout() {
    m_webCtrl.MoveWindow(InsideBorder());
}

void CYBaseWebView::OnPaint() {
    const CPaintDC dc(this);
    if (m_hasBorder)
        plinth::DrawRightAndBottomEdge(dc, GetClientRect(), m_borderColor);
}

LRESULT CYBaseWebView::OnDocComplete(WPARAM wParam, LPARAM lParam) {
    const CWnd* parent = GetParent();
    return parent ? parent->SendMessage(MSG_WEBDOCCOMPLETE, wParam, lParam) : 0;
}

long CYBaseWebView::YkPreTranslateMsg(MSG* message) {
    const bool scrolls = message && (CWebCtrlWnd::IsKeyDown(*message, VK_PRIOR) ||
                                     CWebCtrlWnd::IsKeyDown(*message, VK_NEXT) || message->message == WM_MOUSEWHEEL);
    return scrolls ? YKMSG_KEEP : CYkBaseWnd::YkPreTranslateMsg(message);
}

CYBaseWebDlg::CYBaseWebDlg(UINT templateId, CWnd* parentWindow, CFunctionObj* parent)
    : ClosableWebHost(templateId, parentWindow, parent) {}

CYBaseWebPopWnd::CYBaseWebPopWnd(CFunctionObj* parent) : ClosableWebHost(parent) {}
