// The child window through which the terminal shows a web page: a browser, and the page bridge that serves it.
#pragma once

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/views/search_bar.h>
#include <plinth/webbridge/web_process.h>
#include <plinth/webbridge/yk_web_ctrl.h>

class PLINTH_API CMarketWebCtrl : public CBaseCtrl, public CFunctionObjEx {
public:
    static constexpr UINT kBrowserId = 100;

    CMarketWebCtrl();
    ~CMarketWebCtrl() override;

    // The parent becomes the active process's notify window, unless that has one.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Destroys the context menu and frees the active process's request state.
    void Release2(); // NOLINT(bugprone-virtual-near-miss)

    long SetParam(unsigned long id, void* value) override;
    long GetParam(unsigned long id, void* value) override;
    long OnDataPrepared(const void* reply) override;
    LRESULT OnWTDataReturn(WPARAM wParam, LPARAM lParam);
    // Tells the page's "notice" of changes to the mail.
    LRESULT OnCfgChanged(WPARAM flags, LPARAM data);
    // Tells the page's "Conload" the commodity of the host's active view.
    LRESULT OnCommChanged(WPARAM wParam, LPARAM lParam);

    CWebProcess* GetProcess() const { return m_process; }
    // Null means the control's own. Any other stays the caller's, and must live for as long as it is active.
    void SetProcess(CWebProcess* process);
    HWND GetPreFocus() const;

    void SetPageID(const wchar_t* id) { m_browser.SetPageID(id); }
    CString GetPageID() const { return m_browser.GetPageID(); }
    int CallWebJS(const wchar_t* function, const CStringArray& arguments, CString& result);

    // The search bar shows only inside the tool bar. A non-empty template, in which "[SEARCH_PARAM]" stands for the
    // search text, replaces the address of searches.
    void SetSearchBarVisable(BOOL show, const wchar_t* urlTemplate = nullptr);
    BOOL IsSearchBarVisable() const { return m_searchBarWanted; }
    void SetYkToolBarVisable(BOOL show);

    void Navigate(const wchar_t* url, DWORD flags = 0, const wchar_t* targetFrame = nullptr,
                  const wchar_t* headers = nullptr, const void* postData = nullptr, DWORD postDataLength = 0);
    HRESULT ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out);
    void GoBack();
    void GoForward();
    bool IsGoBackEnabled() const { return m_backEnabled; }
    bool IsGoForwardEnabled() const { return m_forwardEnabled; }
    void GoHome() { m_browser.GoHome(); }
    void Refresh() { m_browser.Refresh(); }
    void SetHomeURL(const wchar_t* url) { m_browser.SetHomeURL(url); }
    // Release2 destroys the menu that was set last.
    void SetMenu(HMENU menu);
    void SetProgressUrl(CString url) { m_progressUrl = std::move(url); }
    void OnSetFocus(CWnd* previous);

protected:
    const util::MessageMap* GetMessageMap() const override;
    void OnSize(UINT type, int width, int height);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnDestroy();
    LRESULT OnNotifyNavComplete(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotifyDocComplete(WPARAM wParam, LPARAM lParam);
    LRESULT OnCallJsFun(WPARAM text, LPARAM lParam);
    LRESULT OnSearch(WPARAM wParam, LPARAM text);
    LRESULT OnIeSetHook(WPARAM hook, LPARAM enable);
    LRESULT OnWebReqComplete(WPARAM request, LPARAM lParam);
    void OnNotifyWebBroswer(NMHDR* header, LRESULT* result);

    CYKWebCtrl m_browser;
    CWebProcess* m_process = &m_firstProcess;
    CWebProcess m_firstProcess{this};
    CWebProcess m_secondProcess{this};
    CString m_progressUrl;
    CYKSearchBarDlg m_searchBar{nullptr};
    BOOL m_searchBarWanted = FALSE;
    CString m_searchUrl;
    bool m_backEnabled = false;
    bool m_forwardEnabled = false;
    HMENU m_contextMenu = nullptr;

private:
    LRESULT PassToParent(UINT message, LPARAM lParam) const;
    void CallPage(const wchar_t* function, const CStringArray& arguments);
    void PlaceSearchBar(bool inToolBar);

    util::UniqueMenu m_standardMenu;
};
