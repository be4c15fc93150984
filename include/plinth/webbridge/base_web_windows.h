// The bases of the views, dialogs and pop-up windows that show a web page.
#pragma once

#include <plinth/views/base_dlg.h>
#include <plinth/views/base_view.h>
#include <plinth/webbridge/web_host.h>

// It has no border unless IDOBJP_BORDER turns one on, and stays open when its page asks to be closed.
class PLINTH_API CYBaseWebView : public plinth::WebHost<CYBaseView> {
public:
    explicit CYBaseWebView(CFunctionObj* parent = nullptr);

    void ReLayout() override;
    // Leaves paging and the wheel to the page.
    long YkPreTranslateMsg(MSG* message) override;

    void OnPaint();
    LRESULT OnDocComplete(WPARAM wParam, LPARAM lParam);

protected:
    const util::MessageMap* GetMessageMap() const override;
    int OnYkCreate() override;

private:
    CRect InsideBorder() const;
};

class PLINTH_API CYBaseWebDlg : public plinth::ClosableWebHost<CYBaseDlg> {
public:
    CYBaseWebDlg(UINT templateId, CWnd* parentWindow, CFunctionObj* parent);
};

class PLINTH_API CYBaseWebPopWnd : public plinth::ClosableWebHost<CYBasePopWnd> {
public:
    explicit CYBaseWebPopWnd(CFunctionObj* parent = nullptr);
};
