// The web control window around its page: tool bar, context menu, focus and keys.
#include <util/web_ctrl_wnd.h>

#include "util/web/browser.h"

#include <classlib/boundary.h>
#include <util/draw.h>

#include <algorithm>

namespace {

constexpr int kToolBarHeight = 29;
constexpr int kToolBarMargin = 2;

struct MenuCommand {
    UINT id;
    OLECMDID command;
};

constexpr MenuCommand kMenuCommands[] = {
    {WEBMENU_COPY, OLECMDID_COPY},
    {WEBMENU_PASTE, OLECMDID_PASTE},
    {WEBMENU_SELECTALL, OLECMDID_SELECTALL},
    {WEBMENU_PRINT, OLECMDID_PRINT},
};

CWebCtrlWnd* ControlAround(HWND window) {
    for (; window; window = GetAncestor(window, GA_PARENT)) {
        if (auto* control = dynamic_cast<CWebCtrlWnd*>(CWnd::FromHandlePermanent(window)))
            return control;
    }
    return nullptr;
}

} // namespace

const util::MessageMap* CWebCtrlWnd::GetMessageMap() const {
    static const util::MessageMap map{CYkBaseWnd::GetMessageMap(),
                                      {util::OnMessage<WM_DESTROY>(&CWebCtrlWnd::OnDestroy),
                                       util::OnMessage<WM_SIZE>(&CWebCtrlWnd::Layout),
                                       util::OnMessage<WM_ERASEBKGND>(&CWebCtrlWnd::OnEraseBkgnd),
                                       util::OnMessage<WM_SETFOCUS>(&CWebCtrlWnd::OnSetFocus),
                                       util::OnMessage<WM_CONTEXTMENU>(&CWebCtrlWnd::OnContextMenu)}};
    return &map;
}

void CWebCtrlWnd::SetYkToolBarVisable(BOOL show) {
    m_toolBarShown = show;
    Layout();
}

void CWebCtrlWnd::InsertExToolBar(CWnd* bar, int width, int position) {
    if (!SafeHwnd(bar))
        return;
    DeleteExToolBar(bar);
    const int last = static_cast<int>(m_toolBarItems.size());
    m_toolBarItems.insert(m_toolBarItems.begin() + std::clamp(position, 0, last), {bar->m_hWnd, width});
    Layout();
}

void CWebCtrlWnd::DeleteExToolBar(CWnd* bar) {
    if (std::erase_if(m_toolBarItems, [bar](const ToolBarItem& item) { return item.window == SafeHwnd(bar); }) == 0)
        return;
    bar->ShowWindow(SW_HIDE);
    Layout();
}

void CWebCtrlWnd::Layout() {
    int left = kToolBarMargin;
    for (const ToolBarItem& item : m_toolBarItems) {
        ::SetWindowPos(item.window, nullptr, left, kToolBarMargin, item.width, kToolBarHeight - 2 * kToolBarMargin,
                       SWP_NOZORDER | SWP_NOACTIVATE | (m_toolBarShown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
        left += item.width + kToolBarMargin;
    }
    Invalidate();
    if (const auto browser = m_browser)
        browser->Move(GetClientRect().Deflated(0, m_toolBarShown ? kToolBarHeight : 0, 0, 0));
}

BOOL CWebCtrlWnd::OnEraseBkgnd(CDC* dc) {
    const CRect client = GetClientRect();
    YKDRAWFUN::FillSolidRect(*dc, client, ::GetSysColor(COLOR_WINDOW));
    if (m_toolBarShown)
        YKDRAWFUN::FillSolidRect(*dc, CRect(0, 0, client.right, kToolBarHeight), GetTBBkColor());
    return TRUE;
}

void CWebCtrlWnd::OnSetFocus() {
    if (const auto browser = m_browser)
        browser->Focus();
}

bool CWebCtrlWnd::IsKeyDown(const MSG& message, WPARAM key) {
    return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && message.wParam == key;
}

bool CWebCtrlWnd::IsPasteKey(const MSG& message) {
    return IsKeyDown(message, 'V') && ::GetKeyState(VK_CONTROL) < 0;
}

long CWebCtrlWnd::YkPreTranslateMsg(MSG* message) {
    if (!message)
        return YKMSG_PASS;
    if (message->message == WM_CONTEXTMENU) {
        ShowContextMenu(message->lParam);
        return YKMSG_HANDLED;
    }
    const auto browser = m_browser;
    const bool isKey = message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    const bool inToolBar = std::any_of(m_toolBarItems.begin(), m_toolBarItems.end(),
                                       [&](const ToolBarItem& item) { return ::IsChild(item.window, message->hwnd); });
    return browser && isKey && !inToolBar && browser->TranslateKey(*message) ? YKMSG_HANDLED : YKMSG_PASS;
}

// The message is sent, not queued, so no message loop has offered it to the filter.
LRESULT CWebCtrlWnd::OnContextMenu(WPARAM window, LPARAM point) {
    MSG message{m_hWnd, WM_CONTEXTMENU, window, point};
    YkPreTranslateMsg(&message);
    return 0;
}

void CWebCtrlWnd::ShowContextMenu(LPARAM point) {
    if (!::IsMenu(m_menu))
        return;
    const bool byKeyboard = CPoint::FromMessage(point).x == -1 && CPoint::FromMessage(point).y == -1;
    const CPoint at = byKeyboard ? GetWindowRect().TopLeft() : CPoint::FromMessage(point);
    ::TrackPopupMenu(m_menu, TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
}

BOOL CWebCtrlWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
    for (const MenuCommand& item : kMenuCommands) {
        if (item.id == LOWORD(wParam)) {
            ExecWB(item.command, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr);
            return TRUE;
        }
    }
    return FALSE;
}

void CWebCtrlWnd::SetIEHook(WPARAM hook, LPARAM enable) {
    if (hook == WEBHOOK_PASTE) {
        m_pasteHook.reset(enable ? ::SetWindowsHookExW(WH_GETMESSAGE, &FilterPasteKey, nullptr, ::GetCurrentThreadId())
                                 : nullptr);
    }
}

LRESULT CALLBACK CWebCtrlWnd::FilterPasteKey(int code, WPARAM removal, LPARAM message) {
    MSG& queued = *reinterpret_cast<MSG*>(message);
    if (code == HC_ACTION && removal == PM_REMOVE && IsPasteKey(queued)) {
        CWebCtrlWnd* control = ControlAround(queued.hwnd);
        if (control && control->m_pasteHook) {
            // Taken out of the queue, or a loop that does offer its messages would paste a second time.
            MSG key = std::exchange(queued, {queued.hwnd, WM_NULL});
            util::Guarded([&] { control->YkPreTranslateMsg(&key); });
        }
    }
    return ::CallNextHookEx(nullptr, code, removal, message);
}
