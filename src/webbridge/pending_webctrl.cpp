#include <plinth/webbridge/web_process.h>

void CWebProcess::OnSetWindowSize(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetWindowPos(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetWindowClose(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetInfoNavUrl(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetViewAttr(UINT, NMHDR*, long*) {}
void CWebProcess::OnPostCmdMsg(UINT, NMHDR*, long*) {}
void CWebProcess::OnYkWndMsg(UINT, NMHDR*, long*) {}
void CWebProcess::OnPopupYkWebWnd(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifyRegion(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifyGuide(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetIeHook(UINT, NMHDR*, long*) {}
void CWebProcess::OnSendInfo(UINT, NMHDR*, long*) {}
void CWebProcess::OnSetWebDlgID(UINT, NMHDR*, long*) {}
