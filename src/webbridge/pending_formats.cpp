#include <plinth/webbridge/web_process.h>

void CWebProcess::OnShowContactManager(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetContactList(UINT, NMHDR*, long*) {}
void CWebProcess::OnAddContact(UINT, NMHDR*, long*) {}
void CWebProcess::OnModifyContact(UINT, NMHDR*, long*) {}
void CWebProcess::OnDelContact(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetContactGroupList(UINT, NMHDR*, long*) {}
void CWebProcess::OnAddContractGroup(UINT, NMHDR*, long*) {}
void CWebProcess::OnModifyContactGroup(UINT, NMHDR*, long*) {}
void CWebProcess::OnDeleteContactGroup(UINT, NMHDR*, long*) {}
void CWebProcess::OnExportContract(UINT, NMHDR*, long*) {}
void CWebProcess::OnImportContract(UINT, NMHDR*, long*) {}
void CWebProcess::OnSaveSelfInfo(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetSelfInfo(UINT, NMHDR*, long*) {}
void CWebProcess::OnChgBroker(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetBroker(UINT, NMHDR*, long*) {}
