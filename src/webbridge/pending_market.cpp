#include <plinth/webbridge/web_process.h>

void CWebProcess::OnPrepareWTHold(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetWTHold(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetAccountAsset(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetHoldStockList(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetAccountInfo(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetHisMList(UINT, NMHDR*, long*) {}
void CWebProcess::OnPrepareTradeData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetTradeStatus(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetSelfBlk(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetSelfStk(UINT, NMHDR*, long*) {}
void CWebProcess::OnDelSelfStk(UINT, NMHDR*, long*) {}
void CWebProcess::OnAddSelfStk(UINT, NMHDR*, long*) {}
void CWebProcess::OnDelSelfStkList(UINT, NMHDR*, long*) {}
void CWebProcess::OnAddSelfStkList(UINT, NMHDR*, long*) {}
void CWebProcess::OnReqDynData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetStkData(UINT, NMHDR*, long*) {}
void CWebProcess::OnReqBlkData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetBlkData(UINT, NMHDR*, long*) {}
void CWebProcess::OnReqStkHisData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetStkHisData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetStkHisDataEx(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetStkWeightData(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetStkOpenTime(UINT, NMHDR*, long*) {}
void CWebProcess::OnDynWarn(UINT, NMHDR*, long*) {}
void CWebProcess::OnStkBidAsk(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetSuitedStk(UINT, NMHDR*, long*) {}
void CWebProcess::OnFundBidAsk(UINT, NMHDR*, long*) {}
void CWebProcess::OnGetRelateStk(UINT, NMHDR*, long*) {}
void CWebProcess::OnConnectMarket(UINT, NMHDR*, long*) {}
void CWebProcess::OnNotifyGetCodeExist(UINT, NMHDR*, long*) {}
long CWebProcess::OnWTDataReturn(WPARAM, LPARAM) {
    return 0;
}
void CWebProcess::RequestDynData() {}
void CWebProcess::RequestCheckData() {}
void CWebProcess::SortIntegrateList(int) {}
bool CWebProcess::CheckHisData(const tagYCommodityReference*) {
    return false;
}
void CWebProcess::RequestSortValues(tagWebRequestRec&) {}
