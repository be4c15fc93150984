// The browser window of a market web control, and the process-wide registry of these windows by page id.
#pragma once

#include <plinth/base.h>

#include <util/web_ctrl_wnd.h>

// Besides its page id, it turns the paste of a picture into an upload and a paste of the server's HTML.
class PLINTH_API CYKWebCtrl : public CWebCtrlWnd {
public:
    CYKWebCtrl() = default;
    ~CYKWebCtrl() override;

    // Lists the control under that id alone, until its window is destroyed.
    void SetPageID(const wchar_t* id);
    CString GetPageID() const { return m_pageId; }

    // An id is trimmed and cut to 63 characters. An empty one, or a control without a window, is ignored.
    static void RegisterPage(const wchar_t* id, CYKWebCtrl* control);
    // Removes the control's first entry.
    static void UnregisterPage(CYKWebCtrl* control);

    long YkPreTranslateMsg(MSG* message) override;

protected:
    const util::MessageMap* GetMessageMap() const override;
    void OnDestroy();

    BOOL m_swallowF5 = FALSE;
    CString m_pageId;
};

// Calls the function in every page with that id, whatever its case. Nonzero when at least one call succeeded.
PLINTH_API int CallJScriptByName(const wchar_t* id, const wchar_t* function, const CStringArray& arguments,
                                 CString& result);
