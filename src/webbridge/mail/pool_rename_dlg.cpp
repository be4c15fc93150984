#include "webbridge/mail/pool_rename_dlg.h"

#include "webbridge/page_call.h"

#include <commres/resource_ids.h>
#include <util/fixed_text.h>
#include <util/message_box.h>

using namespace plinth;

bool plinth::FindUserBlock(std::wstring_view name, tagYBlockInfo& block) {
    const std::wstring held(util::Cut(name, std::size(block.name) - 1));
    return HostCall(DataService(), &_IDataInterface::FindBlock, held.c_str(), &block) >= 0;
}

CApplyCommPoolRenameDlg::CApplyCommPoolRenameDlg() : CYBaseDlg(IDD_POOL_RENAME) {}

const util::MessageMap* CApplyCommPoolRenameDlg::GetMessageMap() const {
    static const util::MessageMap map{CYBaseDlg::GetMessageMap(),
                                      {util::OnClicked(IDC_POOL_OVERWRITE, &CApplyCommPoolRenameDlg::LockEdit),
                                       util::OnClicked(IDC_POOL_NEW_NAME, &CApplyCommPoolRenameDlg::UnlockEdit)}};
    return &map;
}

void CApplyCommPoolRenameDlg::DoDataExchange(CDataExchange* exchange) {
    CYBaseDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_POOL_NAME_EDIT, m_nameEdit);
}

BOOL CApplyCommPoolRenameDlg::OnInitDialog() {
    CYBaseDlg::OnInitDialog();
    SendDlgItemMessageW(m_hWnd, IDC_POOL_OVERWRITE, BM_SETCHECK, BST_CHECKED, 0);
    LockEdit();
    return TRUE;
}

void CApplyCommPoolRenameDlg::LockEdit() {
    m_overwrite = true;
    m_nameEdit.EnableWindow(FALSE);
}

void CApplyCommPoolRenameDlg::UnlockEdit() {
    m_overwrite = false;
    m_nameEdit.EnableWindow(TRUE);
}

void CApplyCommPoolRenameDlg::OnOK() {
    if (!m_overwrite) {
        m_newName = YK_TrimRightMW(YK_TrimLeftMW(m_nameEdit.GetWindowText().Str(), L" "), L" ");
        if (m_newName.empty())
            return RefuseName(L"板块名不能为空！", L"提示", MB_ICONINFORMATION);
        if (tagYBlockInfo taken{}; FindUserBlock(m_newName, taken))
            return RefuseName(L"版块“" + m_newName + L"”已存在,请重新输入！", kSavePoolCaption, MB_ICONERROR);
    }
    CYBaseDlg::OnOK();
}

void CApplyCommPoolRenameDlg::RefuseName(const std::wstring& reason, const wchar_t* caption, UINT icon) {
    YkMessageBox(m_hWnd, reason.c_str(), caption, icon);
    m_nameEdit.SetFocus();
}
