#include <classlib/dialog.h>

#include <classlib/app.h>
#include <classlib/handles.h>
#include <classlib/message_loop.h>

#include <commctrl.h>

namespace {

constexpr INT_PTR kNotCreated = -1;

// The message map has seen every message already.
INT_PTR CALLBACK LeaveToDefault(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

} // namespace

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    control.SubclassWindow(::GetDlgItem(exchange->m_pDlgWnd->m_hWnd, id));
}

void DDX_Text(CDataExchange* exchange, int id, CString& text) {
    CWnd* control = exchange->m_pDlgWnd->GetDlgItem(id);
    if (!control)
        return;
    if (exchange->m_bSaveAndValidate)
        text = control->GetWindowText();
    else
        control->SetWindowText(text);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parentWnd(parent) {
    if (parent)
        m_parentWndAlive = parent->WatchWnd();
}

BOOL CDialog::Create(UINT templateId, CWnd* parent, HINSTANCE resources) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    ::InitCommonControlsEx(&controls);
    return CreateWith([&] {
        return ::CreateDialogParamW(resources ? resources : AfxGetResourceHandle(), MAKEINTRESOURCEW(templateId),
                                    SafeHwnd(parent), &LeaveToDefault, 0);
    });
}

CWnd* CDialog::ModalOwner() const {
    const HWND parent = m_parentWndAlive ? m_parentWnd->m_hWnd : nullptr;
    return FromHandle(parent ? ::GetAncestor(parent, GA_ROOT) : ::GetActiveWindow());
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd)
        return kNotCreated;
    const auto alive = WatchWnd();
    m_modal = true;
    m_modalResult.reset();
    const util::ScopeExit leave([&] {
        if (alive) {
            m_modal = false;
            DestroyWindow();
        }
    });

    CWnd* owner = ModalOwner();
    const HWND ownerWindow = SafeHwnd(owner);
    if (!Create(m_templateId, owner))
        return kNotCreated;

    // The owner is enabled again before the dialog goes, or Windows would activate some other program.
    const bool disabledOwner = ownerWindow && !::EnableWindow(ownerWindow, FALSE);
    const util::ScopeExit enableOwner([&] {
        if (disabledOwner)
            ::EnableWindow(ownerWindow, TRUE);
    });
    const auto running = [&] { return alive && m_hWnd && !m_modalResult; };
    if (running())
        ShowWindow(SW_SHOW);
    util::RunMessageLoop(running);
    return alive ? m_modalResult.value_or(IDCANCEL) : IDCANCEL;
}

void CDialog::EndDialog(int result) {
    if (m_modal) {
        m_modalResult = result;
        PostMessage(WM_NULL); // Wakes the loop when this call came from a sent message.
    } else if (IsDialogWindow()) {
        DestroyWindow();
    }
}

bool CDialog::IsDialogWindow() const {
    return m_hWnd && MAKEINTATOM(::GetClassWord(m_hWnd, GCW_ATOM)) == WC_DIALOG;
}

void CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange{this, saveAndValidate};
    DoDataExchange(&exchange);
}

BOOL CDialog::PreTranslateMessage(MSG* message) {
    const bool isKey = message && message->message >= WM_KEYFIRST && message->message <= WM_KEYLAST;
    return isKey && IsDialogWindow() && ::IsDialogMessageW(m_hWnd, message);
}

const util::MessageMap* CDialog::GetMessageMap() const {
    static const util::MessageMap map{CWnd::GetMessageMap(),
                                      {util::OnMessage<WM_INITDIALOG>(&CDialog::OnInitDialog),
                                       util::OnClicked(IDOK, &CDialog::OnOK),
                                       util::OnClicked(IDCANCEL, &CDialog::OnCancel)}};
    return &map;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
