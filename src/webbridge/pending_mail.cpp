#include <plinth/webbridge/web_process.h>

void CWebProcess::OnGetMailVersion(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetMailList(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetMailData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetMailDataEx(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetMailAttach(UINT, NMHDR*, long*) {}
void CWebProcess::OnAddMailAttach(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetMailWndTitle(UINT, NMHDR*, long*) {}
void CWebProcess::OnCreateNewMail(UINT, NMHDR*, long*) {}
void CWebProcess::OnDropCurMail(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetMailAttrib(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailRecv(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailSave(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailSend(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailForward(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailDelete(UINT, NMHDR*, long*) {}
void CWebProcess::OnDelAttach(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailCmdOp(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailOpen(UINT, NMHDR*, long*) {}
void CWebProcess::OnShowMailMainWnd(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetCommDrawLine(UINT, NMHDR*, long*) {}
void CWebProcess::OnSendMailReceipt(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailOpenListWnd(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailOpenLarkWnd(UINT, NMHDR*, long*) {}
void CWebProcess::OnMailOpenReturnListWnd(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifyGetMailState(UINT, NMHDR*, long*) {}
void CWebProcess::ParseMailData(tagMailGetMailData&, CString&) {}
bool CWebProcess::ParseOneMailData(tagMail*, CMarkupSTL&) {
    return false;
}
void CWebProcess::ParseNewMail(CString&) {}
