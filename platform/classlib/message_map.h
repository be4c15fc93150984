// Message maps: which member function of a window class handles which message, command or notification.
//
//     const util::MessageMap* CMyDlg::GetMessageMap() const {
//         static const util::MessageMap map{CBaseDlg::GetMessageMap(),
//                                           {util::OnMessage<WM_SIZE>(&CMyDlg::OnSize),
//                                            util::OnClicked(kApplyButton, &CMyDlg::OnApply)}};
//         return &map;
//     }
#pragma once

#include <classlib/dc.h>
#include <classlib/geometry.h>
#include <classlib/menu.h>

#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace util {

enum class Route { Message, Command, Notification, CommandUpdate };

struct MessageEntry {
    Route route;
    UINT code; // The message, or what the control reports.
    UINT firstId;
    UINT lastId;
    std::function<LRESULT(CWnd&, WPARAM, LPARAM)> handler;
};

struct UTIL_API MessageMap {
    const MessageMap* base;
    std::vector<MessageEntry> entries;

    // The first entry that fits, here or up the chain of bases.
    const MessageEntry* Find(Route route, UINT code, UINT id = 0) const;
};

namespace detail {

// Hands `call` what the two words of a message mean.
template <UINT Id, class Call>
LRESULT Unpack(WPARAM wParam, LPARAM lParam, Call call) {
    if constexpr (Id == WM_SIZE) {
        return call(static_cast<UINT>(wParam), int{LOWORD(lParam)}, int{HIWORD(lParam)});
    } else if constexpr ((Id >= WM_MOUSEMOVE && Id <= WM_MBUTTONDBLCLK) ||
                         (Id >= WM_NCMOUSEMOVE && Id <= WM_NCMBUTTONDBLCLK)) {
        return call(static_cast<UINT>(wParam), CPoint::FromMessage(lParam));
    } else if constexpr (Id == WM_CONTEXTMENU) {
        return call(reinterpret_cast<HWND>(wParam), CPoint::FromMessage(lParam));
    } else if constexpr (Id == WM_SETCURSOR) {
        return call(reinterpret_cast<HWND>(wParam), UINT{LOWORD(lParam)}, UINT{HIWORD(lParam)});
    } else if constexpr (Id == WM_ERASEBKGND) {
        CDC dc(reinterpret_cast<HDC>(wParam));
        return call(&dc);
    } else if constexpr (Id == WM_INITMENU || Id == WM_INITMENUPOPUP) {
        CMenu menu(reinterpret_cast<HMENU>(wParam));
        return call(&menu);
    } else if constexpr (Id == WM_DRAWITEM) {
        return call(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    } else if constexpr (Id == WM_MEASUREITEM) {
        return call(static_cast<int>(wParam), reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    } else if constexpr (Id == WM_SHOWWINDOW) {
        return call(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
    } else if constexpr (Id == WM_SYSCOMMAND) {
        return call(static_cast<UINT>(wParam), lParam);
    } else {
        static_assert(Id == WM_TIMER, "The handler of this message takes (WPARAM, LPARAM) or nothing");
        return call(static_cast<UINT_PTR>(wParam));
    }
}

} // namespace detail

// The handler takes nothing, (WPARAM, LPARAM), or what detail::Unpack makes of them. One without a result answers 0.
template <UINT Id, class Window, class Result, class... Args>
MessageEntry OnMessage(Result (Window::*handler)(Args...)) {
    const auto run = [handler](CWnd& window, [[maybe_unused]] WPARAM wParam, [[maybe_unused]] LPARAM lParam) {
        const auto call = [&](Args... args) -> LRESULT {
            if constexpr (std::is_void_v<Result>) {
                (static_cast<Window&>(window).*handler)(args...);
                return 0;
            } else {
                return (static_cast<Window&>(window).*handler)(args...);
            }
        };
        if constexpr (sizeof...(Args) == 0)
            return call();
        else if constexpr (std::is_same_v<std::tuple<Args...>, std::tuple<WPARAM, LPARAM>>)
            return call(wParam, lParam);
        else
            return detail::Unpack<Id>(wParam, lParam, call);
    };
    return {Route::Message, Id, 0, 0, run};
}

// A click on a button, or the choice of a menu item.
template <class Window>
MessageEntry OnClicked(UINT id, void (Window::*handler)()) {
    const auto run = [handler](CWnd& window, WPARAM, LPARAM) {
        (static_cast<Window&>(window).*handler)();
        return LRESULT{0};
    };
    return {Route::Command, BN_CLICKED, id, id, run};
}

// WM_NOTIFY with that code from that control. The handler stores the message's answer.
template <class Window>
MessageEntry OnNotification(UINT code, UINT id, void (Window::*handler)(NMHDR*, LRESULT*)) {
    const auto run = [handler](CWnd& window, WPARAM, LPARAM header) {
        LRESULT result = 0;
        (static_cast<Window&>(window).*handler)(reinterpret_cast<NMHDR*>(header), &result);
        return result;
    };
    return {Route::Notification, code, id, id, run};
}

// Asked about each item in the range before a menu of the window opens.
template <class Window>
MessageEntry OnCommandUpdate(UINT firstId, UINT lastId, void (Window::*handler)(CCmdUI*)) {
    const auto run = [handler](CWnd& window, WPARAM id, LPARAM menu) {
        CCmdUI item(static_cast<UINT>(id), reinterpret_cast<HMENU>(menu));
        (static_cast<Window&>(window).*handler)(&item);
        return LRESULT{0};
    };
    return {Route::CommandUpdate, 0, firstId, lastId, run};
}

} // namespace util
