// The window that shows a web page, takes its script's calls and calls its functions.
#pragma once

#include <classlib/handles.h>
#include <util/base_wnd.h>
#include <util/web_events.h>
#include <util/web_request.h>

#include <docobj.h>

#include <memory>
#include <string>
#include <vector>

namespace util::web {
class Browser;
class Downloads;
} // namespace util::web

// Answers `external.Call(keyword, a1, a2, a3)`. An argument that is left out, null or undefined arrives as null.
using JSCallBackFunc = long (*)(LONG_PTR context, const wchar_t* keyword, const wchar_t* a1, const wchar_t* a2,
                                const wchar_t* a3, CString& result);

// The commands of a context menu that the control carries out.
inline constexpr UINT WEBMENU_PRINT = 0xE107;
inline constexpr UINT WEBMENU_COPY = 0xE122;
inline constexpr UINT WEBMENU_PASTE = 0xE125;
inline constexpr UINT WEBMENU_SELECTALL = 0xE12A;

inline constexpr WPARAM WEBHOOK_PASTE = 1;

// It embeds the system's browser. Where the system cannot show HTML, it runs a page's scripts and renders nothing.
// A page may navigate, destroy the window or have this object deleted from inside any call in either direction.
class UTIL_API CWebCtrlWnd : public CYkBaseWnd {
public:
    CWebCtrlWnd();
    ~CWebCtrlWnd() override;

    // The function gets the page calls whose keyword is `name`; under the name "ALL", every call.
    void AddJSCallBackFunc(const wchar_t* name, JSCallBackFunc function, LONG_PTR context);
    // An empty name stands for every name and a null function for every function of that context.
    void DeleteJSCallBackFunc(const wchar_t* name, JSCallBackFunc function, LONG_PTR context);
    // Calls a global function of the page. FALSE when there is none or it throws.
    BOOL CallJScript(const wchar_t* function, const CStringArray& arguments, CString& result);
    // Script errors always reach the parent as WEBEVENT_SCRIPTERROR; unless silent, the user sees them too.
    void SetSilent(BOOL silent) { m_silent = silent; }

    // Takes a URL or a file's path. The page is loaded later, from the message loop.
    void Navigate(const wchar_t* url, DWORD flags = 0, const wchar_t* targetFrame = nullptr,
                  const wchar_t* headers = nullptr, const void* postData = nullptr, DWORD postDataLength = 0);
    void GoBack();
    void GoForward();
    void GoHome() { Navigate(m_homeUrl); }
    void SetHomeURL(const wchar_t* url) { m_homeUrl = url; }
    void Refresh() { ExecWB(OLECMDID_REFRESH, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr); }
    HRESULT ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out);

    // Starts an http or https download and answers its number; 0 when the record is unusable. MSG_WEBREQCOMPLETE
    // tells when the response is there, which then lasts until OnRspWebURLComplete or the window's end.
    DWORD ReqWebURL(const tagwrReqMsg* request);
    const tagwrRspMsg* OnRspWebURL(WPARAM request) const;
    void OnRspWebURLComplete(WPARAM request);

    // The tool bar is a strip above the page, hidden at first, that holds child windows from left to right.
    void SetYkToolBarVisable(BOOL show);
    BOOL IsYkToolBarVisable() const { return m_toolBarShown; }
    COLORREF GetTBBkColor() const { return ::GetSysColor(COLOR_BTNFACE); }
    void InsertExToolBar(CWnd* bar, int width, int position);
    void DeleteExToolBar(CWnd* bar);

    // The page's context menu, which stays the caller's.
    void SetMenu(HMENU menu) { m_menu = menu; }
    // With WEBHOOK_PASTE on, Ctrl+V reaches YkPreTranslateMsg even under a message loop that offers windows nothing.
    void SetIEHook(WPARAM hook, LPARAM enable);

    // Shows the context menu, and hands keys to the browser.
    long YkPreTranslateMsg(MSG* message) override;
    // With or without Alt.
    static bool IsKeyDown(const MSG& message, WPARAM key);
    static bool IsPasteKey(const MSG& message);

protected:
    const util::MessageMap* GetMessageMap() const override;
    int OnYkCreate() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnDestroy();

private:
    struct CallBack {
        std::wstring name;
        JSCallBackFunc function;
        LONG_PTR context;

        bool operator==(const CallBack&) const = default;
    };

    struct ToolBarItem {
        HWND window;
        int width;
    };

    static LRESULT CALLBACK FilterPasteKey(int code, WPARAM removal, LPARAM message);

    CString OnPageCall(const DISPPARAMS& params);
    void OnBrowserEvent(long event, DISPPARAMS& params);
    void CloseBrowser();

    void Layout();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnSetFocus();
    LRESULT OnContextMenu(WPARAM window, LPARAM point);
    void ShowContextMenu(LPARAM point);

    // Both exist while the window does.
    std::shared_ptr<util::web::Browser> m_browser;
    std::unique_ptr<util::web::Downloads> m_downloads;
    std::vector<CallBack> m_callBacks;
    CString m_homeUrl;
    BOOL m_silent = FALSE;
    BOOL m_toolBarShown = FALSE;
    std::vector<ToolBarItem> m_toolBarItems;
    HMENU m_menu = nullptr;
    util::Unique<HHOOK, &::UnhookWindowsHookEx> m_pasteHook;
};
