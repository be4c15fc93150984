// A view's messages: its map, its context menu, and the hooks through which other objects see its input first.
#include <plinth/views/base_view.h>

#include "frame/host_services.h"
#include "helpers/caller_array.h"

#include <classlib/handles.h>

using namespace plinth;

namespace {

// Messages from here on are the function object's; those below are the window's.
constexpr UINT kFirstObjectMessage = 0x600;
constexpr WPARAM kFirstScrollBuddy = 1;

} // namespace

const util::MessageMap* CYBaseView::GetMessageMap() const {
    static const util::MessageMap map{CBaseView::GetMessageMap(),
                                      {util::OnMessage<WM_ERASEBKGND>(&CYBaseView::OnEraseBkgnd),
                                       util::OnMessage<WM_PAINT>(&CYBaseView::OnPaint),
                                       util::OnMessage<WM_CONTEXTMENU>(&CYBaseView::OnContextMenu),
                                       util::OnMessage<WM_DRAWITEM>(&CYBaseView::OnDrawItem),
                                       util::OnMessage<WM_MEASUREITEM>(&CYBaseView::OnMeasureItem),
                                       util::OnMessage<WM_INITMENU>(&CYBaseView::OnInitMenu),
                                       util::OnMessage<MSG_PRETRANSLATE>(&CYBaseView::OnYkPreTranslateMsg),
                                       util::OnMessage<MSG_SCROLLBUDDY>(&CYBaseView::OnScrollBarBuddy),
                                       util::OnCommandUpdate(0, MAXWORD, &CYBaseView::OnUpdateCommand)}};
    return &map;
}

LRESULT CYBaseView::YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    if (message == MSG_PRETRANSLATE)
        return OnYkPreTranslateMsg(wParam, lParam);
    if (message >= kFirstObjectMessage)
        return CFunctionObjEx::YkWindowProc(message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CYBaseView::OnYkTimer(unsigned, unsigned) {
    Default();
}

LRESULT CYBaseView::OnScrollBarBuddy(WPARAM which, LPARAM value) {
    const bool first = which == kFirstScrollBuddy;
    m_scrollBuddies[first ? 0 : 1] = value;
    SetupScroll(first);
    return 0;
}

void CYBaseView::SetupScroll(BOOL) {}

void CYBaseView::OnContextMenu(HWND, CPoint screenPoint) {
    const auto alive = WatchWnd();
    util::UniqueMenu menu(::CreatePopupMenu());
    CPoint point = ScreenToClient(screenPoint);
    long result = 0;
    if (AppendContextMenuItems(menu.get(), &point, &result) && alive) {
        point = ClientToScreen(point);
        ::TrackPopupMenu(menu.get(), 0, point.x, point.y, 0, m_hWnd, nullptr);
    }
    menu.reset();
    if (alive)
        Default();
}

int CYBaseView::AppendContextMenuItems(HMENU menu, POINT*, long*) {
    const WORD firstCommand = m_menuCommandBase;
    tagBuildMenuEvent event{.menu = menu, .nextCommandId = firstCommand, .view = this};
    OnYkObjEvent(OBJEVENT_BUILDMENU, &event);
    return event.nextCommandId > firstCommand;
}

void CYBaseView::OnInitMenu(CMenu* menu) {
    Default();
    if (menu && ::IsMenu(menu->m_hMenu))
        m_menuDrawer.RemapMenu(menu->m_hMenu);
}

void CYBaseView::OnUpdateCommand(CCmdUI* item) {
    OnYkObjUpdateCommand(item);
}

BOOL CYBaseView::OnCommand(WPARAM wParam, LPARAM lParam) {
    const WORD command = LOWORD(wParam);
    if (command < m_menuCommandBase || command >= kMenuCommandLimit)
        return CWnd::OnCommand(wParam, lParam);
    OnYkObjEvent(OBJEVENT_MENUCOMMAND, AsParamValue(command));
    return FALSE;
}

long CYBaseView::YkSetPreTranslateMsgHook(CFunctionObj* hook, const unsigned* messages, int count) {
    // The host is asked whether the hook lives, and its answer may end this view.
    const auto alive = WatchLifetime();
    if (!hook || !messages || count <= 0 || !IsHostObjectAlive(m_pIMainMarket, hook) || !alive)
        return 0;
    for (const UINT message : CallerArray(messages, count)) {
        if (message != WM_NULL)
            m_messageHooks[message] = hook;
    }
    return 0;
}

long CYBaseView::YkUnhookPreTranslateMsg(CFunctionObj* hook) {
    std::erase_if(m_messageHooks, [hook](const auto& entry) { return entry.second == hook; });
    return 0;
}

long CYBaseView::PreTranslateEvent(MSG* message) {
    const auto entry = message ? m_messageHooks.find(message->message) : m_messageHooks.end();
    if (entry == m_messageHooks.end())
        return 0;
    CFunctionObj* hook = entry->second;
    if (!hook || !m_pIMainMarket) {
        m_messageHooks.erase(entry);
        return 0;
    }
    const auto alive = WatchLifetime();
    return IsHostObjectAlive(m_pIMainMarket, hook) && alive ? hook->PreTranslateMsgHook(this, message) : 0;
}

LRESULT CYBaseView::OnYkPreTranslateMsg(WPARAM message, LPARAM) {
    const auto alive = WatchWnd();
    auto* queued = reinterpret_cast<MSG*>(message);
    const long answer = PreTranslateEvent(queued);
    return answer != 0 || !alive || !queued ? answer : PreTranslateMessage(queued);
}

int CYBaseView::YkObjPreTranslateMsg(MSG* message) {
    return static_cast<int>(OnYkPreTranslateMsg(reinterpret_cast<WPARAM>(message), 0));
}

int CYBaseView::PreTranslateMsgHook(CFunctionObj*, MSG* message) {
    return PreTranslateMessage(message);
}
