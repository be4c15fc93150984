// The information-list dialog as a window: its controls, their layout and the selection.
#include <plinth/views/list_info_dlg.h>

#include "frame/host_services.h"
#include "frame/settings.h"

#include <plinth/webbridge/base_web_windows.h>

#include <commres/resource_ids.h>

#include <algorithm>

namespace {

// The dialog has this size on the reference screen, and grows with the screen.
constexpr SIZE kReferenceSize{600, 480};
constexpr SIZE kReferenceScreen{1024, 768};

constexpr int kMargin = 2;
constexpr int kSplitterHeight = 3;
constexpr int kFoldedListHeight = 2;
constexpr int kListExtraHeight = 14;
constexpr int kListShare = 3; // The list takes about a third of the height.
constexpr int kSmallestListHeight = 20;
constexpr int kRowHeight = 16;
constexpr COLORREF kBarColor = 0x808080;
constexpr COLORREF kMovingBarColor = 0xFFFFFF;

constexpr LOGFONTW kFont{.lfHeight = -12, .lfWeight = FW_NORMAL, .lfCharSet = DEFAULT_CHARSET, .lfFaceName = L"Tahoma"};

SIZE OpeningSize() {
    const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (screen.cx == 0 || screen.cy == 0)
        return kReferenceSize;
    return {MulDiv(screen.cx, kReferenceSize.cx, kReferenceScreen.cx),
            MulDiv(screen.cy, kReferenceSize.cy, kReferenceScreen.cy)};
}

} // namespace

CYKBaseListInfoDlg::CYKBaseListInfoDlg(CFunctionObj* owner, CWnd* parent)
    : CYBaseDlg(IDD_LIST_INFO, parent, owner), m_font(kFont),
      m_progressPage(plinth::PublishedFolder(m_pIConfig, L"WebSysCfg") + L"WebProgress.html"),
      m_rowImages(1, kRowHeight) {}

// The list goes before the row images that it and its header hold.
CYKBaseListInfoDlg::~CYKBaseListInfoDlg() {
    AnnounceRelease();
    m_list.DestroyWindow();
}

const util::MessageMap* CYKBaseListInfoDlg::GetMessageMap() const {
    using Self = CYKBaseListInfoDlg;
    static const util::MessageMap map{
        CBaseDlg::GetMessageMap(),
        {util::OnNotification(LVN_ITEMCHANGED, IDC_INFO_LIST, &Self::OnLvSelectChanged),
         util::OnNotification(NM_DBLCLK, IDC_INFO_LIST, &Self::OnDoubleClickLvInfo),
         util::OnMessage<WM_NCLBUTTONUP>(&Self::OnNcLButtonUp),
         util::OnMessage<WM_NCLBUTTONDBLCLK>(&Self::OnNcLButtonDblClk), util::OnMessage<WM_SIZE>(&Self::OnSize),
         util::OnMessage<WM_SYSCOMMAND>(&Self::OnSysCommand), util::OnMessage<WM_SHOWWINDOW>(&Self::OnShowWindow)}};
    return &map;
}

long CYKBaseListInfoDlg::StartUp(tagObjStartup* startup) {
    // The host hears of the dialog's panes as they are made, and its answers may end the dialog.
    const auto alive = WatchWnd();
    if (!HasWindow())
        Create(IDD_LIST_INFO, startup ? FromHandle(startup->parentWindow) : nullptr, GetResourceModule());
    if (alive && HasWindow()) {
        ShowWindow(::IsIconic(m_hWnd) || ::IsZoomed(m_hWnd) ? SW_RESTORE : SW_SHOWNA);
        if (m_webView)
            m_webView->SetFocus();
    }
    return OBJR_OK;
}

BOOL CYKBaseListInfoDlg::PreTranslateMessage(MSG* message) {
    return CYkBaseWnd::PreTranslateMessage(message);
}

void CYKBaseListInfoDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_INFO_LIST, m_list);
    DDX_Control(exchange, IDC_INFO_TABS, m_tabs);
}

BOOL CYKBaseListInfoDlg::OnInitDialog() {
    const auto alive = WatchWnd();
    CYBaseDlg::OnInitDialog();
    if (!alive)
        return FALSE;
    ReadTemplate();
    MoveWindow(CRect({}, OpeningSize()));
    CenterWindow();

    CRect rect;
    m_tabs.ShowWindow(m_tabsShown ? SW_SHOW : SW_HIDE);
    GetTabRect(rect);
    m_tabs.MoveWindow(rect);
    GetListRect(rect);
    m_list.MoveWindow(rect);
    OnInitListCtrl();
    RefreshListCtrl();
    if (!alive)
        return FALSE;
    CreatePanes();
    if (!alive)
        return FALSE;

    NavigateItem(m_currentItem);
    if (!alive)
        return FALSE;
    // To the list, a negative index means every item.
    if (m_currentItem >= 0) {
        m_list.SetItemState(m_currentItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_list.EnsureVisible(m_currentItem);
    }
    m_webView->SetFocus();
    return TRUE;
}

void CYKBaseListInfoDlg::CreatePanes() {
    // The list is placed once more: where no header is as high as a row, its height follows its rows, which it has
    // only now. Left where it was, it would end short of the bar.
    CRect list, bar, web;
    GetListRect(list);
    GetSplitterRect(bar, list);
    GetWebCtrlRect(web);
    m_list.MoveWindow(list);

    m_webView = std::make_unique<CYBaseWebView>(this);
    tagLongParam noBorder;
    m_webView->SetParam(IDOBJP_BORDER, &noBorder);
    const auto alive = WatchWnd();
    m_webView->Create(L"", WS_CHILD | WS_VISIBLE, web, this, 0);
    if (!alive)
        return;

    m_splitter.Create(WS_CHILD | WS_VISIBLE, bar, this, IDC_INFO_SPLITTER, SPLITTER_HORIZONTAL);
    m_splitter.BindWnd(&m_list, SPLITTER_TOP, kSmallestListHeight);
    m_splitter.BindWnd(m_webView.get(), SPLITTER_BOTTOM);
    m_splitter.SetSplitterColor(kBarColor);
    m_splitter.SetSplitterMovColor(kMovingBarColor);
}

void CYKBaseListInfoDlg::OnInitListCtrl() {
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    m_list.ModifyStyle(0, LVS_SHOWSELALWAYS);
    // The rows take the images' height for as long as the list holds them.
    m_list.SetImageList(&m_rowImages);
}

void CYKBaseListInfoDlg::RefreshListCtrl() {}

void CYKBaseListInfoDlg::NavigateItem(int) {}

void CYKBaseListInfoDlg::GetTabRect(CRect& rect) {
    rect = GetClientRect().Deflated(kMargin, kMargin);
    rect.bottom = rect.top + (m_tabsShown ? m_tabs.GetClientRect().Height() : 0);
    if (m_tabsShown)
        m_tabRect = rect;
}

void CYKBaseListInfoDlg::GetListRect(CRect& rect) {
    rect = GetClientRect().Deflated(kMargin, kMargin);
    if (m_tabsShown) {
        CRect tabs;
        GetTabRect(tabs);
        rect.top = tabs.bottom;
    }
    if (m_splitLayout) {
        const CWnd* header = m_list.GetHeaderCtrl();
        const LONG share = rect.Height() / kListShare;
        const LONG headerHeight = header ? header->GetWindowRect().Height() : 0;
        const LONG rowHeight = m_list.GetItemRect(0).Height();
        const LONG rows = rowHeight > 0 ? (share - headerHeight) / rowHeight + 1 : 0;
        rect.bottom = rect.top + std::max(rows * rowHeight, share) + kListExtraHeight;
        m_listRect = rect;
    } else if (m_listShown) {
        rect.bottom -= kSplitterHeight;
    } else {
        rect.top = rect.bottom - kFoldedListHeight;
    }
}

void CYKBaseListInfoDlg::GetSplitterRect(CRect& rect, const CRect& list) {
    rect = {list.left, list.bottom, list.right, list.bottom + kSplitterHeight};
}

void CYKBaseListInfoDlg::GetWebCtrlRect(CRect& rect) {
    rect = GetClientRect().Deflated(kMargin, kMargin);
    if (m_splitLayout || m_listShown) {
        CRect list, bar;
        GetListRect(list);
        GetSplitterRect(bar, list);
        rect.top = bar.bottom;
    } else {
        rect.bottom -= kSplitterHeight;
    }
    m_webRect = rect;
}

void CYKBaseListInfoDlg::Relayout() {
    if (!m_list.HasWindow() || !m_splitter.HasWindow() || !m_webView || !m_webView->HasWindow())
        return;
    CRect tabs, list, bar, web;
    if (m_tabsShown) {
        GetTabRect(tabs);
        m_tabs.MoveWindow(tabs);
    }
    GetListRect(list);
    m_list.MoveWindow(list);
    GetSplitterRect(bar, list);
    m_splitter.MoveWindow(bar);
    GetWebCtrlRect(web);
    m_webView->MoveWindow(web);
}

void CYKBaseListInfoDlg::OnSize(UINT type, int width, int height) {
    CYBaseDlg::OnSize(type, width, height);
    if (width >= 1 && height >= 1) {
        Relayout();
        Invalidate();
    }
}

void CYKBaseListInfoDlg::OnPaint() {
    const CPaintDC dc(this);
    CRect web;
    GetWebCtrlRect(web);
}

void CYKBaseListInfoDlg::OnLvSelectChanged(NMHDR* header, LRESULT* result) {
    const auto& change = *reinterpret_cast<const NMLISTVIEW*>(header);
    *result = 1;
    const bool becameSelected = change.uNewState & ~change.uOldState & LVIS_SELECTED;
    if (becameSelected && change.iItem >= 0 && change.iItem != m_currentItem) {
        m_currentItem = change.iItem;
        NavigateItem(m_currentItem);
    }
}

void CYKBaseListInfoDlg::OnDoubleClickLvInfo(NMHDR* header, LRESULT* result) {
    if (!m_splitLayout && m_listShown) {
        m_listShown = false;
        Relayout();
        SendMessage(WM_NCPAINT, 1);
    }
    m_currentItem = reinterpret_cast<const NMITEMACTIVATE*>(header)->iItem;
    *result = 0;
}
