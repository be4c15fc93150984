// How a window finds its object, and a message its handler.
#include <classlib/wnd.h>

#include <classlib/boundary.h>
#include <classlib/handles.h>

#include <memory>
#include <unordered_map>
#include <utility>

namespace {

// A binding lasts until its window is gone, so that a window which has lost its object still reaches its class.
struct Binding {
    CWnd* object;
    WNDPROC classProcedure;
};

std::unordered_map<HWND, Binding> g_bindings;
CWnd* g_awaitingWindow = nullptr;

Binding* FindBinding(HWND window) {
    const auto found = g_bindings.find(window);
    return found == g_bindings.end() ? nullptr : &found->second;
}

LRESULT CallClassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Binding* binding = FindBinding(window);
    return binding ? ::CallWindowProcW(binding->classProcedure, window, message, wParam, lParam) : 0;
}

LRESULT CALLBACK BindNewWindow(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    // The system may slip in its input-method window ahead of the one that was asked for.
    if (code == HCBT_CREATEWND && g_awaitingWindow && !(::GetClassLongW(window, GCL_STYLE) & CS_IME))
        util::Guarded([&] { std::exchange(g_awaitingWindow, nullptr)->SubclassWindow(window); });
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Stands for somebody else's window: it gets no messages and leaves the window alive.
struct ForeignWindow : CWnd {
    ~ForeignWindow() override { m_hWnd = nullptr; }
};

} // namespace

const util::MessageEntry* util::MessageMap::Find(Route route, UINT code, UINT id) const {
    for (const MessageEntry& entry : entries) {
        if (entry.route == route && entry.code == code && id >= entry.firstId && id <= entry.lastId)
            return &entry;
    }
    return base ? base->Find(route, code, id) : nullptr;
}

CWnd::~CWnd() {
    if (Binding* binding = FindBinding(m_hWnd); binding && binding->object == this) {
        binding->object = nullptr;
        ::DestroyWindow(m_hWnd);
    }
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    const Binding* binding = FindBinding(window);
    return binding ? binding->object : nullptr;
}

CWnd* CWnd::FromHandle(HWND window) {
    if (CWnd* own = FromHandlePermanent(window))
        return own;
    if (!::IsWindow(window))
        return nullptr;
    static std::unordered_map<HWND, ForeignWindow> foreign;
    if (!foreign.contains(window)) {
        std::erase_if(foreign, [](const auto& entry) { return !::IsWindow(entry.first); });
        foreign[window].m_hWnd = window;
    }
    return &foreign[window];
}

BOOL CWnd::SubclassWindow(HWND window) {
    if (m_hWnd || !::IsWindow(window) || FindBinding(window))
        return FALSE;
    Binding& binding = g_bindings[window];
    const LONG_PTR previous = ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RouteMessage));
    binding = {this, reinterpret_cast<WNDPROC>(previous)};
    m_hWnd = window;
    return TRUE;
}

BOOL CWnd::CreateWith(const std::function<HWND()>& create) {
    if (m_hWnd)
        return FALSE;
    const util::Unique<HHOOK, &::UnhookWindowsHookEx> hook(
        ::SetWindowsHookExW(WH_CBT, &BindNewWindow, nullptr, ::GetCurrentThreadId()));
    if (!hook)
        return FALSE;
    g_awaitingWindow = this;
    const util::ScopeExit stopWaiting([] { g_awaitingWindow = nullptr; });
    return ::IsWindow(create());
}

LRESULT CALLBACK CWnd::RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT failure = message == WM_CREATE ? -1 : 0;
    const LRESULT result = util::Guarded(failure, [&] {
        CWnd* object = FromHandlePermanent(window);
        return object ? object->WindowProc(message, wParam, lParam)
                      : CallClassProcedure(window, message, wParam, lParam);
    });
    if (message == WM_NCDESTROY) {
        CWnd* object = FromHandlePermanent(window);
        g_bindings.erase(window);
        if (object) {
            object->m_hWnd = nullptr;
            util::Guarded([&] { object->PostNcDestroy(); });
        }
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto alive = WatchWnd();
    const auto outer = std::exchange(m_currentMessage, Message{message, wParam, lParam});
    const util::ScopeExit restore([&] {
        if (alive)
            m_currentMessage = outer;
    });

    if (message == WM_COMMAND && OnCommand(wParam, lParam))
        return TRUE;
    if (LRESULT result = 0; message == WM_NOTIFY && OnNotify(wParam, lParam, &result))
        return result;
    if (!alive)
        return 0;
    const util::MessageEntry* entry = GetMessageMap()->Find(util::Route::Message, message);
    return entry ? entry->handler(*this, wParam, lParam) : Default();
}

LRESULT CWnd::Default() {
    if (!m_currentMessage)
        return 0;
    return CallClassProcedure(m_hWnd, m_currentMessage->id, m_currentMessage->wParam, m_currentMessage->lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menus and accelerators name no control, and count as clicks.
    const UINT code = lParam ? HIWORD(wParam) : BN_CLICKED;
    const util::MessageEntry* entry = GetMessageMap()->Find(util::Route::Command, code, LOWORD(wParam));
    if (entry)
        entry->handler(*this, wParam, lParam);
    return entry != nullptr;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return FALSE;
    const util::MessageEntry* entry =
        GetMessageMap()->Find(util::Route::Notification, header->code, static_cast<UINT>(header->idFrom));
    if (entry)
        *result = entry->handler(*this, wParam, lParam);
    return entry != nullptr;
}

const util::MessageMap* CWnd::GetMessageMap() const {
    static const util::MessageMap map{nullptr, {util::OnMessage<WM_INITMENUPOPUP>(&CWnd::OnInitMenuPopup)}};
    return &map;
}

void CWnd::OnInitMenuPopup(CMenu* menu) {
    const auto alive = WatchWnd();
    Default();
    for (int position = 0; alive && position < ::GetMenuItemCount(menu->m_hMenu); ++position) {
        const UINT id = ::GetMenuItemID(menu->m_hMenu, position);
        const util::MessageEntry* entry = GetMessageMap()->Find(util::Route::CommandUpdate, 0, id);
        if (const bool separator = id == 0; entry && !separator)
            entry->handler(*this, id, reinterpret_cast<LPARAM>(menu->m_hMenu));
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CWnd::PostNcDestroy() {}
