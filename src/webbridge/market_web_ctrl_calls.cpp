// The market web control as a function object: what it passes to its page bridge, and what it tells its page.
#include <plinth/webbridge/market_web_ctrl.h>

#include "frame/host_services.h"
#include "funcobj/param_records.h"
#include "helpers/commodity_text.h"
#include "webbridge/notices.h"
#include "webbridge/page_call.h"

#include <util/fixed_text.h>
#include <util/text.h>

using namespace plinth;

long CMarketWebCtrl::SetParam(unsigned long, void*) {
    return OBJR_NOTHANDLED;
}

long CMarketWebCtrl::GetParam(unsigned long id, void* value) {
    if (id != IDOBJP_WEBHWND)
        return m_process->GetParam(id, value);
    auto* record = SizedRecord<tagWebHwndParam>(value);
    if (!record)
        return OBJR_BADARG;
    record->window = m_hWnd;
    return OBJR_OK;
}

long CMarketWebCtrl::OnDataPrepared(const void* reply) {
    return m_process->OnDataPrepared(reply);
}

LRESULT CMarketWebCtrl::OnWTDataReturn(WPARAM wParam, LPARAM lParam) {
    return m_process->YkWindowProc(MSG_WTDATARETURN, wParam, lParam);
}

int CMarketWebCtrl::CallWebJS(const wchar_t* function, const CStringArray& arguments, CString& result) {
    return m_browser.CallJScript(function, arguments, result);
}

void CMarketWebCtrl::CallPage(const wchar_t* function, const CStringArray& arguments) {
    CString ignored;
    CallIntoPage(m_browser, function, arguments, ignored);
}

LRESULT CMarketWebCtrl::OnCallJsFun(WPARAM text, LPARAM) {
    const auto parts = splitStringExW(util::ViewOf(reinterpret_cast<const wchar_t*>(text)), L"|");
    if (parts.size() >= 2)
        CallPage(parts.front().c_str(), ArgumentsAfterName(parts));
    return 0;
}

LRESULT CMarketWebCtrl::OnWebReqComplete(WPARAM request, LPARAM) {
    const auto alive = WatchWnd();
    if (const tagwrRspMsg* response = m_browser.OnRspWebURL(request)) {
        CallPage(CString(util::FieldText(response->function)),
                 {std::to_wstring(response->result), response->result >= 0 ? response->text : L""});
    }
    if (alive)
        m_browser.OnRspWebURLComplete(request);
    return 0;
}

LRESULT CMarketWebCtrl::OnCfgChanged(WPARAM flags, LPARAM data) {
    const auto alive = WatchWnd();
    if (flags & CFGCHANGE_MAILATTRIB)
        CallPage(kNoticeFunction,
                 {NoticeText(NoticeKind::MailAttributesChanged, std::to_wstring(static_cast<int>(data)))});
    // The page that changed the list knows of it already.
    if (alive && (flags & CFGCHANGE_MAILLIST) && reinterpret_cast<HWND>(data) != m_hWnd)
        CallPage(kNoticeFunction, {NoticeText(NoticeKind::MailListChanged)});
    return 0;
}

LRESULT CMarketWebCtrl::OnCommChanged(WPARAM, LPARAM) {
    const auto alive = WatchLifetime();
    CFunctionObj* view = ActiveView(m_pIMainMarket);
    tagCommodityParam commodity;
    if (!view || !Offers(m_pIData, &_IDataInterface::GetCommodityName) ||
        view->GetParam(IDOBJP_COMMODITY, &commodity) != OBJR_OK)
        return 0;
    const std::wstring name = CommodityName(m_pIData, commodity.key);
    if (alive)
        CallPage(L"Conload", {name});
    return 0;
}
