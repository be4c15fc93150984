// The base of the information dialogs: optional tabs, a list of items, and a web view that shows the selected one.
#pragma once

#include <plinth/views/base_dlg.h>

#include <classlib/controls.h>
#include <classlib/map.h>
#include <util/splitter.h>

#include <memory>

class CYBaseWebView;

class PLINTH_API CYKBaseListInfoDlg : public CYBaseDlg {
public:
    explicit CYKBaseListInfoDlg(CFunctionObj* owner = nullptr, CWnd* parent = nullptr);
    ~CYKBaseListInfoDlg() override;

    // Shows the dialog, modeless, and creates it first if need be. Without a record it has no parent window.
    long StartUp(tagObjStartup* startup) override;
    BOOL PreTranslateMessage(MSG* message) override;

    // Each line becomes a paragraph, of which the template opens the first. "&" is left alone, so entities survive.
    static void StrToHTML(CString& text);
    // Replaces each "[M:name]" that the map knows. Values are not expanded again.
    static void MacroExtend(const CString& text, const CMap& macros, CString& out);
    // Expands the body into PageBody(), for a derived dialog to show. 0 without a web view or a body, else 1.
    int ReplaceBody(const CString& body, const CMap& macros);
    const CString& PageBody() const { return m_pageBody; }

protected:
    // The order of these is part of the interface.
    virtual void OnInitListCtrl();
    virtual void RefreshListCtrl();
    virtual void NavigateItem(int item);
    virtual void GetListRect(CRect& rect);
    virtual void GetWebCtrlRect(CRect& rect);
    virtual void GetSplitterRect(CRect& rect, const CRect& list);
    virtual void GetTabRect(CRect& rect);
    virtual void InitTemplatePath();
    virtual void ReadTemplate();

    const util::MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void Relayout();

    void OnLvSelectChanged(NMHDR* header, LRESULT* result);
    void OnDoubleClickLvInfo(NMHDR* header, LRESULT* result);
    void OnSize(UINT type, int width, int height);
    void OnNcLButtonUp(UINT /*hitTest*/, CPoint /*point*/) { Default(); }
    void OnNcLButtonDblClk(UINT /*hitTest*/, CPoint /*point*/) { Default(); }
    void OnSysCommand(UINT /*command*/, LPARAM /*data*/) { Default(); }
    void OnShowWindow(BOOL /*show*/, UINT /*status*/) { Default(); }
    // For the message maps of derived dialogs.
    void OnPaint();

    CListCtrl m_list;
    CTabCtrl m_tabs;
    CYKSplitter m_splitter;
    std::unique_ptr<CYBaseWebView> m_webView;
    // Without the split layout, the list either covers the dialog or is folded away.
    bool m_listShown = true;
    bool m_splitLayout = true;
    CFont m_font;
    CRect m_listRect;
    CRect m_webRect;
    CRect m_tabRect;
    int m_currentItem = 0;
    int m_tabsShown = 0;
    CString m_progressPage;
    CString m_template;
    wchar_t m_templatePath[MAX_PATH] = {};

private:
    void CreatePanes();

    CString m_pageBody;
    // Every list that the dialog makes holds these.
    CImageList m_rowImages;
};
