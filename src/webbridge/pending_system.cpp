#include <plinth/webbridge/web_process.h>

void CWebProcess::OnSaveData(UINT, NMHDR*, long*) {}
void CWebProcess::OnLoadData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetClientInfoCfg(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetAllSuitName(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetLocalCfg(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetUserName(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetUserInfo(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetPassport(UINT, NMHDR*, long*) {}
void CWebProcess::OnCheckRight(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifyWebBroswer(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifyGetHtml(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifySysEnCode(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifySysSearch(UINT, NMHDR*, long*) {}
void CWebProcess::OnReadConfig(UINT, NMHDR*, long*) {}
void CWebProcess::OnWriteConfig(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetFileSize(UINT, NMHDR*, long*) {}
void CWebProcess::OnRegSmartKB(UINT, NMHDR*, long*) {}
void CWebProcess::OnPlugin(UINT, NMHDR*, long*) {}
void CWebProcess::OnWriteLog(UINT, NMHDR*, long*) {}
void CWebProcess::OnReqDownLoad(UINT, NMHDR*, long*) {}
