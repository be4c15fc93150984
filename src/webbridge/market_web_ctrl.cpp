// The market web control as a window: its life, its browser and its search bar.
#include <plinth/webbridge/market_web_ctrl.h>

#include "frame/host_services.h"

#include <commres/resource_ids.h>
#include <util/text.h>

namespace {

constexpr std::wstring_view kSearchPlaceholder = L"[SEARCH_PARAM]";
constexpr DWORD kClipping = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

util::UniqueMenu MakeContextMenu() {
    constexpr std::pair<UINT, const wchar_t*> kItems[] = {
        {WEBMENU_COPY, L"复制"}, {WEBMENU_PASTE, L"粘贴"}, {WEBMENU_SELECTALL, L"全选"}, {WEBMENU_PRINT, L"打印"}};
    util::UniqueMenu menu(CreatePopupMenu());
    for (const auto& [id, text] : kItems)
        AppendMenuW(menu.get(), MF_STRING, id, text);
    return menu;
}

} // namespace

CMarketWebCtrl::CMarketWebCtrl()
    : m_searchUrl(plinth::HostFolder().append(L"Web\\search\\rightsearch.htm?code=").append(kSearchPlaceholder)) {}

// The window goes while the processes are still there to be released and detached.
CMarketWebCtrl::~CMarketWebCtrl() {
    AnnounceRelease();
    CWnd::DestroyWindow();
}

const util::MessageMap* CMarketWebCtrl::GetMessageMap() const {
    using Self = CMarketWebCtrl;
    static const util::MessageMap map{
        CBaseCtrl::GetMessageMap(),
        {util::OnMessage<WM_SIZE>(&Self::OnSize), util::OnMessage<WM_ERASEBKGND>(&Self::OnEraseBkgnd),
         util::OnMessage<WM_DESTROY>(&Self::OnDestroy), util::OnMessage<MSG_WEBNAVCOMPLETE>(&Self::OnNotifyNavComplete),
         util::OnMessage<MSG_WEBDOCCOMPLETE>(&Self::OnNotifyDocComplete),
         util::OnMessage<MSG_CALLJSFUN>(&Self::OnCallJsFun), util::OnMessage<MSG_SEARCHTEXT>(&Self::OnSearch),
         util::OnMessage<MSG_IESETHOOK>(&Self::OnIeSetHook),
         util::OnMessage<MSG_WEBREQCOMPLETE>(&Self::OnWebReqComplete),
         util::OnNotification(NM_WEBBROWSEREVENT, kBrowserId, &Self::OnNotifyWebBroswer),
         // Trade requests name this window, so their replies may come here without passing the holding window.
         util::OnMessage<MSG_WTDATARETURN>(&Self::OnWTDataReturn)}};
    return &map;
}

BOOL CMarketWebCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CBaseCtrl::Create(L"YK_MarketWebCtrl", style | kClipping, rect, parent, id))
        return FALSE;
    m_browser.Create(L"", WS_CHILD | WS_VISIBLE | kClipping, CRect({}, CRect(rect).Size()), this, kBrowserId);
    m_browser.SetSilent(TRUE);

    // The host hears of the process, and its answer may end this control.
    const auto alive = WatchLifetime();
    m_process->AttachCtrlWnd(&m_browser);
    if (!alive)
        return FALSE;
    if (!m_process->GetNotifyWnd())
        m_process->SetNotifyWnd(SafeHwnd(parent));

    m_standardMenu = MakeContextMenu();
    SetMenu(m_standardMenu.get());
    return TRUE;
}

void CMarketWebCtrl::Release2() { // NOLINT(bugprone-virtual-near-miss)
    if (m_contextMenu && m_contextMenu != m_standardMenu.get())
        ::DestroyMenu(m_contextMenu);
    m_standardMenu.reset();
    SetMenu(nullptr);
    m_process->Release();
}

// The host hears of the release and of the detachment, and either answer may end this control.
void CMarketWebCtrl::OnDestroy() {
    const auto alive = WatchLifetime();
    Release2();
    if (!alive)
        return;
    m_process->DetachCtrlWnd(&m_browser);
    if (!alive)
        return;
    m_browser.DestroyWindow();
    CBaseCtrl::OnDestroy();
}

void CMarketWebCtrl::SetProcess(CWebProcess* process) {
    if (!process)
        process = &m_firstProcess;
    const auto alive = WatchLifetime();
    if (process != m_process && m_browser.HasWindow()) {
        m_process->DetachCtrlWnd(&m_browser);
        if (alive)
            process->AttachCtrlWnd(&m_browser);
    }
    if (alive)
        m_process = process;
}

HWND CMarketWebCtrl::GetPreFocus() const {
    return m_process->GetPreFocus();
}

void CMarketWebCtrl::OnSize(UINT type, int width, int height) {
    CBaseCtrl::OnSize(type, width, height);
    if (width >= 1 || height >= 1)
        m_browser.MoveWindow(GetClientRect());
}

BOOL CMarketWebCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CMarketWebCtrl::OnSetFocus(CWnd*) {
    m_browser.SetFocus();
}

void CMarketWebCtrl::SetMenu(HMENU menu) {
    m_contextMenu = menu;
    m_browser.SetMenu(menu);
}

LRESULT CMarketWebCtrl::OnIeSetHook(WPARAM hook, LPARAM enable) {
    m_browser.SetIEHook(hook, enable);
    return 0;
}

void CMarketWebCtrl::Navigate(const wchar_t* url, DWORD flags, const wchar_t* targetFrame, const wchar_t* headers,
                              const void* postData, DWORD postDataLength) {
    m_browser.Navigate(url, flags, targetFrame, headers, postData, postDataLength);
}

HRESULT CMarketWebCtrl::ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out) {
    return m_browser.ExecWB(command, option, in, out);
}

void CMarketWebCtrl::GoBack() {
    if (m_backEnabled)
        m_browser.GoBack();
}

void CMarketWebCtrl::GoForward() {
    if (m_forwardEnabled)
        m_browser.GoForward();
}

LRESULT CMarketWebCtrl::PassToParent(UINT message, LPARAM lParam) const {
    const CWnd* parent = GetParent();
    return parent ? parent->SendMessage(message, reinterpret_cast<WPARAM>(m_hWnd), lParam) : 0;
}

LRESULT CMarketWebCtrl::OnNotifyNavComplete(WPARAM, LPARAM lParam) {
    return PassToParent(MSG_WEBNAVCOMPLETE, lParam);
}

LRESULT CMarketWebCtrl::OnNotifyDocComplete(WPARAM, LPARAM lParam) {
    return PassToParent(MSG_WEBDOCCOMPLETE, lParam);
}

void CMarketWebCtrl::OnNotifyWebBroswer(NMHDR* header, LRESULT* result) {
    const auto& event = *reinterpret_cast<const tagWebEventNMHDR*>(header);
    if (event.event == WEBEVENT_COMMANDSTATE && event.Number(0) == WEBCOMMAND_BACK)
        m_backEnabled = event.Number(1) != 0;
    if (event.event == WEBEVENT_COMMANDSTATE && event.Number(0) == WEBCOMMAND_FORWARD)
        m_forwardEnabled = event.Number(1) != 0;
    *result = SendNotification(*header);
}

// Search pages expect the text as it was typed, without escapes.
LRESULT CMarketWebCtrl::OnSearch(WPARAM, LPARAM text) {
    const std::wstring_view typed = util::ViewOf(reinterpret_cast<const wchar_t*>(text));
    Navigate(util::ReplaceAll(m_searchUrl.Str(), kSearchPlaceholder, typed).c_str());
    return 0;
}

void CMarketWebCtrl::SetSearchBarVisable(BOOL show, const wchar_t* urlTemplate) {
    if (!util::ViewOf(urlTemplate).empty())
        m_searchUrl = urlTemplate;
    if (show == m_searchBarWanted)
        return;
    m_searchBarWanted = show;
    if (m_browser.IsYkToolBarVisable())
        PlaceSearchBar(show);
}

void CMarketWebCtrl::SetYkToolBarVisable(BOOL show) {
    m_browser.SetYkToolBarVisable(show);
    if (m_searchBarWanted)
        PlaceSearchBar(show);
}

void CMarketWebCtrl::PlaceSearchBar(bool inToolBar) {
    if (!m_browser.HasWindow())
        return;
    if (!inToolBar) {
        m_browser.DeleteExToolBar(&m_searchBar);
        return;
    }
    if (!m_searchBar.HasWindow())
        m_searchBar.Create(IDD_SEARCH_BAR, &m_browser, GetResourceModule());
    m_searchBar.SetTargetWnd(m_hWnd);
    m_searchBar.SetBkColor(m_browser.GetTBBkColor());
    m_browser.InsertExToolBar(&m_searchBar, CYKSearchBarDlg::BitmapSize().cx, 0);
}
