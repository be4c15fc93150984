#include <util/base_wnd.h>

#include <classlib/app.h>
#include <classlib/handles.h>
#include <util/draw.h>

BOOL CYkBaseWnd::Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create(nullptr, name, style, rect, parent, id);
}

BOOL CYkBaseWnd::PreTranslateMessage(MSG* message) {
    if (!message)
        return FALSE;
    const auto alive = WatchWnd();
    const long verdict = YkPreTranslateMsg(message);
    if (!alive || verdict == YKMSG_HANDLED)
        return TRUE;
    return verdict == YKMSG_PASS && CDialog::PreTranslateMessage(message);
}

long CYkBaseWnd::YkPreTranslateMsg(MSG*) {
    return YKMSG_PASS;
}

const util::MessageMap* CYkBaseWnd::GetMessageMap() const {
    static const util::MessageMap map{CDialog::GetMessageMap(), {util::OnMessage<WM_CREATE>(&CYkBaseWnd::OnYkCreate)}};
    return &map;
}

int CYkBaseWnd::OnYkCreate() {
    return 0;
}

void CYkBaseWnd::OnSize(UINT, int, int) {
    Default();
}

void CYkBaseWnd::OnDestroy() {
    Default();
}

void CYkBaseWnd::OnDrawItem(int, DRAWITEMSTRUCT* item) {
    if (!item || !m_menuDrawer.DrawItem(*item))
        Default();
}

void CYkBaseWnd::OnMeasureItem(int, MEASUREITEMSTRUCT* item) {
    if (!item || !m_menuDrawer.MeasureItem(*item))
        Default();
}

void CYkPanel::Draw(HDC dc, const RECT& area) const {
    YKDRAWFUN::FillSolidRect(dc, area, m_color);
}

const util::MessageMap* CBaseView::GetMessageMap() const {
    static const util::MessageMap map{CYkBaseWnd::GetMessageMap(), {util::OnMessage<WM_PAINT>(&CBaseView::OnPaint)}};
    return &map;
}

void CBaseView::OnDraw(CDC*) {}

void CBaseView::OnPaint() {
    const CPaintDC dc(this);
    const CRect client = GetClientRect();
    util::Canvas& canvas = m_backBuffer.For(dc, client.Size());
    m_panel.Draw(canvas, client);
    OnDraw(&canvas);
    canvas.CopyTo(dc, client);
}

void CBaseView::SetBackground(COLORREF color) {
    m_panel.SetBkColor(color);
    m_backColor = color;
}

CBaseDlg::CBaseDlg(UINT templateId, CWnd* parent) : CYkBaseWnd(templateId, parent) {}

INT_PTR CBaseDlg::DoModal(HINSTANCE resources) {
    const HINSTANCE previous = AfxGetResourceHandle();
    const util::ScopeExit restore([previous] { AfxSetResourceHandle(previous); });
    if (resources)
        AfxSetResourceHandle(resources);
    return CDialog::DoModal();
}

void CBaseDlg::PostNcDestroy() {
    if (m_autoDelete)
        delete this;
}

BOOL CBasePopWnd::Create(const wchar_t* name, DWORD style, const RECT& rect, CWnd* owner) {
    return CreateEx(WS_EX_TOOLWINDOW, nullptr, name, (style & ~WS_CHILD) | WS_POPUP, rect, owner);
}

const util::MessageMap* CBasePopWnd::GetMessageMap() const {
    static const util::MessageMap map{CWnd::GetMessageMap(), {util::OnMessage<WM_CREATE>(&CBasePopWnd::OnYkCreate)}};
    return &map;
}

int CBasePopWnd::OnYkCreate() {
    return 0;
}

void CBasePopWnd::OnSize(UINT, int, int) {
    Default();
}

void CBasePopWnd::OnDestroy() {
    Default();
}
