// A window made from a dialog template, run modally or left to the program's message loop.
#pragma once

#include <classlib/wnd.h>

#include <optional>

struct CDataExchange {
    CWnd* m_pDlgWnd;
    // True: from the controls into the members.
    BOOL m_bSaveAndValidate;
};

// For DoDataExchange: tie a control to an object, and keep a control's text and a string in step.
UTIL_API void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
UTIL_API void DDX_Text(CDataExchange* exchange, int id, CString& text);

class UTIL_API CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);

    // Modeless. The template comes from `resources`, or else from the current resource handle.
    BOOL Create(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr);
    // Answers what EndDialog was given; IDCANCEL when the dialog went away otherwise, -1 when it could not be made.
    INT_PTR DoModal();
    // Ends a modal run; destroys a modeless dialog's window.
    void EndDialog(int result);
    void UpdateData(BOOL saveAndValidate = TRUE);

    // Tab, Enter, Escape and mnemonics.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    const util::MessageMap* GetMessageMap() const override;
    virtual void DoDataExchange(CDataExchange* exchange);
    // TRUE lets the first control take the focus.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    bool IsRunningModal() const { return m_modal; }

private:
    // Views and controls derive from this class too, but are plain windows, which dialog keys must not close.
    bool IsDialogWindow() const;
    CWnd* ModalOwner() const;

    UINT m_templateId;
    CWnd* m_parentWnd;
    util::Lifetime::Watch m_parentWndAlive;
    bool m_modal = false;
    std::optional<int> m_modalResult;
};
