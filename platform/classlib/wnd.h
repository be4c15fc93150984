// The base of every window class: ties an object to a window and routes the window's messages to it. UI thread only.
#pragma once

#include <classlib/geometry.h>
#include <classlib/lifetime.h>
#include <classlib/message_map.h>
#include <classlib/string.h>

#include <functional>
#include <optional>

// A handler may destroy the window or delete the object. Without a window the operations do nothing.
class UTIL_API CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys a window that still exists, without calling the object's handlers.
    virtual ~CWnd();

    // The window's own object, or null.
    static CWnd* FromHandlePermanent(HWND window);
    // The window's own object, or else a stand-by one that is good while the window exists. Null for no window.
    static CWnd* FromHandle(HWND window);

    // A null class name gives a plain window with the arrow cursor that paints nothing by itself.
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id = 0);
    // The same for a child window.
    BOOL Create(const wchar_t* className, const wchar_t* name, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Takes over a window that has no object yet, such as a control of a dialog template.
    BOOL SubclassWindow(HWND window);
    virtual BOOL DestroyWindow();

    // Sees the queued messages of the window and its descendants first; TRUE keeps one from being dispatched.
    virtual BOOL PreTranslateMessage(MSG* message);

    HWND GetSafeHwnd() const { return m_hWnd; }
    bool HasWindow() const { return ::IsWindow(m_hWnd); }
    // True for as long as this object lives.
    util::Lifetime::Watch WatchWnd() const { return m_wndLifetime.Watched(); }

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
    void ModifyStyle(DWORD remove, DWORD add);
    CString GetWindowText() const;
    void SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }

    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    // In the parent's client coordinates; on the screen when there is no parent.
    CRect GetRectInParent() const;
    CPoint ScreenToClient(POINT point) const;
    CPoint ClientToScreen(POINT point) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    // A child over its parent's client area, any other window over its owner or else its screen.
    void CenterWindow(const CWnd* alternateOwner = nullptr);

    void ShowWindow(int command) { ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void EnableWindow(BOOL enable = TRUE) { ::EnableWindow(m_hWnd, enable); }
    void SetFocus();
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Sends WM_NOTIFY to the parent, with this window filled in as the sender, and answers the parent's reply.
    LRESULT SendNotification(NMHDR& header) const;

    HWND m_hWnd = nullptr;

protected:
    virtual const util::MessageMap* GetMessageMap() const;
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Both answer whether the message map had a handler.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The last call for a window, when m_hWnd is null again. The object may delete itself here.
    virtual void PostNcDestroy();

    // Gives the message being handled to the procedure of the window's class; 0 outside a handler.
    LRESULT Default();

    // Ties this object to the window that `create` makes, before that window's first message.
    BOOL CreateWith(const std::function<HWND()>& create);

private:
    struct Message {
        UINT id;
        WPARAM wParam;
        LPARAM lParam;
    };

    static LRESULT CALLBACK RouteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void OnInitMenuPopup(CMenu* menu);

    std::optional<Message> m_currentMessage;
    util::Lifetime m_wndLifetime;
};

inline HWND SafeHwnd(const CWnd* window) {
    return window ? window->m_hWnd : nullptr;
}
