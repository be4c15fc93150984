#include <util/page_tab.h>

#include <util/draw.h>

#include <commctrl.h>

namespace {

constexpr int kTitleMargin = 14;
constexpr int kSpinWidth = 16;
constexpr int kBack = -1;
constexpr int kForward = 1;
constexpr UINT kCentered = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

} // namespace

int CYkPageTab::AddTab(std::wstring_view title) {
    m_titles.emplace_back(title);
    SetCurSel(m_selected == kNoTab ? 0 : m_selected);
    return TabCount() - 1;
}

void CYkPageTab::SetCurSel(int index) {
    if (index >= 0 && index < TabCount())
        Restyle(m_selected, index);
}

void CYkPageTab::SetLayout(int layout, int rowHeight, DWORD styleBits) {
    m_layout = layout;
    m_rowHeight = rowHeight;
    Restyle(m_styleBits, styleBits);
}

void CYkPageTab::SetTextFont(HFONT normal, HFONT selected) {
    m_font = normal;
    Restyle(m_selectedFont, selected);
}

CRect CYkPageTab::RowRect() const {
    CRect row = GetClientRect();
    if (m_layout == PAGETAB_ROW_ON_TOP)
        row.bottom = m_rowHeight;
    return row;
}

// Measured in one font only, so that selecting a tab does not shift its neighbours.
int CYkPageTab::TabWidth(int index) const {
    const CClientDC dc(this);
    return YKDRAWFUN::MeasureText(dc, m_titles[index], m_selectedFont).cx + 2 * kTitleMargin;
}

CRect CYkPageTab::GetTabRect(int index) const {
    if (index < m_firstShown || index >= TabCount())
        return {};
    int left = 0;
    for (int before = m_firstShown; before < index; ++before)
        left += TabWidth(before);
    return {left, 0, left + TabWidth(index), RowRect().bottom};
}

int CYkPageTab::TabAt(CPoint point) const {
    for (int index = m_firstShown; index < TabCount(); ++index) {
        if (GetTabRect(index).PtInRect(point))
            return index;
    }
    return kNoTab;
}

bool CYkPageTab::CanScroll(int step) const {
    if (step == kBack)
        return m_firstShown > 0;
    const int last = TabCount() - 1;
    const int room = RowRect().right - (m_firstShown > 0 ? 2 * kSpinWidth : 0);
    return m_firstShown < last && GetTabRect(last).right > room;
}

// Empty while all tabs fit.
CRect CYkPageTab::SpinRect(int step) const {
    if (!CanScroll(kBack) && !CanScroll(kForward))
        return {};
    const CRect row = RowRect();
    return {{row.right - (step == kBack ? 2 : 1) * kSpinWidth, 0}, {kSpinWidth, row.bottom}};
}

void CYkPageTab::PaintSpin(HDC dc) const {
    for (const int step : {kBack, kForward}) {
        const CRect arrow = SpinRect(step);
        YKDRAWFUN::FillSolidRect(dc, arrow, m_fillColor);
        YKDRAWFUN::DrawTextW(dc, step == kBack ? L"<" : L">", arrow,
                             CanScroll(step) ? m_spinActiveColor : m_spinIdleColor, kCentered, m_font);
    }
}

void CYkPageTab::PaintPageTab(HDC dc, int selected) {
    YKDRAWFUN::FillSolidRect(dc, GetClientRect(), m_fillColor);
    for (int index = m_firstShown; index < TabCount(); ++index) {
        const CRect tab = GetTabRect(index);
        const Look& unselected = index == m_hovered ? m_hover : m_normal;
        const Look& look = index == selected ? m_current : unselected;
        YKDRAWFUN::FillSolidRect(dc, tab, look.back);
        YKDRAWFUN::DrawTextW(dc, m_titles[index], tab, look.text, kCentered,
                             index == selected ? m_selectedFont : m_font);
        YKDRAWFUN::DrawLine(dc, {tab.right - 1, tab.top}, {tab.right - 1, tab.bottom}, m_dividerColor);
    }
    PaintSpin(dc);

    const CRect row = RowRect();
    const CRect gap = m_underlineAll ? CRect() : GetTabRect(selected);
    YKDRAWFUN::DrawLine(dc, {row.left, row.bottom - 1}, {gap.left, row.bottom - 1}, m_underlineColor);
    YKDRAWFUN::DrawLine(dc, {gap.right, row.bottom - 1}, {row.right, row.bottom - 1}, m_underlineColor);
}

util::Canvas& CYkPageTab::PaintBackBuffer(HDC target) {
    util::Canvas& canvas = m_backBuffer.For(target, GetClientRect().Size());
    PaintPageTab(canvas, m_selected);
    return canvas;
}

void CYkPageTab::Present(const util::Canvas& backBuffer, HDC target) const {
    CRect shown = GetClientRect();
    if (m_layout == PAGETAB_ROW_ON_TOP && !(m_styleBits & PAGETAB_FILL_PAGE)) {
        YKDRAWFUN::FillSolidRect(backBuffer, shown.Deflated(0, m_rowHeight, 0, 0), m_fillColor);
        shown = RowRect();
    }
    backBuffer.CopyTo(target, shown);
}

const util::MessageMap* CYkPageTab::GetMessageMap() const {
    static const util::MessageMap map{CYkBaseWnd::GetMessageMap(),
                                      {util::OnMessage<WM_PAINT>(&CYkPageTab::OnPaint),
                                       util::OnMessage<WM_SIZE>(&CYkPageTab::OnSize),
                                       util::OnMessage<WM_LBUTTONDOWN>(&CYkPageTab::OnLButtonDown),
                                       util::OnMessage<WM_MOUSEMOVE>(&CYkPageTab::OnMouseMove),
                                       util::OnMessage<WM_MOUSELEAVE>(&CYkPageTab::OnMouseLeave)}};
    return &map;
}

void CYkPageTab::OnPaint() {
    const CPaintDC dc(this);
    Present(PaintBackBuffer(dc), dc);
}

void CYkPageTab::OnSize(UINT type, int width, int height) {
    m_firstShown = 0;
    CYkBaseWnd::OnSize(type, width, height);
}

void CYkPageTab::OnLButtonDown(UINT, CPoint point) {
    for (const int step : {kBack, kForward}) {
        if (SpinRect(step).PtInRect(point)) {
            Restyle(m_firstShown, m_firstShown + (CanScroll(step) ? step : 0));
            return;
        }
    }
    if (const int index = TabAt(point); index != kNoTab && index != m_selected) {
        SetCurSel(index);
        NMHDR changed{.code = static_cast<UINT>(TCN_SELCHANGE)};
        SendNotification(changed);
    }
}

void CYkPageTab::OnMouseMove(UINT, CPoint point) {
    if (const int index = TabAt(point); index != m_hovered) {
        Restyle(m_hovered, index);
        TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_LEAVE, .hwndTrack = m_hWnd};
        ::TrackMouseEvent(&tracking);
    }
}

void CYkPageTab::OnMouseLeave() {
    Restyle(m_hovered, kNoTab);
}
