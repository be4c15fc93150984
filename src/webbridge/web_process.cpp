// The bridge's life: its attachment to a control, its timers, and dropping what the page has asked for.
#include <plinth/webbridge/web_process.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "funcobj/param_records.h"
#include "webbridge/notices.h"
#include "webbridge/page_call.h"

#include <plinth/webbridge/yk_web_ctrl.h>

#include <classlib/boundary.h>
#include <util/log.h>

using namespace plinth;

bool CWebProcess::m_bInSyncMail = false;

CWebProcess::CWebProcess(CWnd* owner) {
    SetOwnerWnd(owner);
}

CWebProcess::CWebProcess(const CWebProcess& other) : CFunctionObjEx(other) {
    CopyState(other);
}

// The control would otherwise go on calling this object, and its timers tick for requests that are no longer here.
CWebProcess& CWebProcess::operator=(const CWebProcess& other) {
    if (this == &other)
        return *this;
    DetachCtrlWnd(m_control);
    StopTimers();
    CFunctionObjEx::operator=(other);
    CopyState(other);
    return *this;
}

// A copy serves no control and books its own timers: it takes everything else.
void CWebProcess::CopyState(const CWebProcess& other) {
    // Every member, in order. One that is added to the class and not here changes the size (unless it slips into
    // padding) and stops the build, so that whoever adds it decides below whether a copy takes it.
    struct Members : CFunctionObjEx {
        decltype(m_control) control;
        decltype(m_owner) owner;
        decltype(m_notifyWnd) notifyWnd;
        decltype(m_preFocusWnd) preFocusWnd;
        decltype(m_holdQuoteRequest) holdQuoteRequest;
        decltype(m_checkDataRequest) checkDataRequest;
        decltype(m_holdCount) holdCount;
        decltype(m_holdQueryPending) holdQueryPending;
        decltype(m_pageTimerCall) pageTimerCall;
        decltype(m_holdRecords) holdRecords;
        decltype(m_checkDataTexts) checkDataTexts;
        decltype(m_historyTexts) historyTexts;
        decltype(m_holdQueryTexts) holdQueryTexts;
        decltype(m_checkDataFields) checkDataFields;
        decltype(m_holdQuotes) holdQuotes;
        decltype(m_checkDataList) checkDataList;
        decltype(m_historyList) historyList;
        decltype(m_tradeRequests) tradeRequests;
        decltype(m_sortedBlocks) sortedBlocks;
        decltype(m_connectRequest) connectRequest;
        decltype(m_awaitedMarkets) awaitedMarkets;
        decltype(m_htmlRequests) htmlRequests;
        decltype(m_mail) mail;
        decltype(m_blockSortTimer) blockSortTimer;
        decltype(m_pageTimer) pageTimer;
        decltype(m_holdQueryTimer) holdQueryTimer;
        decltype(m_checkDataTimer) checkDataTimer;
        decltype(m_mailReceivePending) mailReceivePending;
        decltype(m_controlAlive) controlAlive;
        decltype(m_ownerAlive) ownerAlive;
    };
    static_assert(sizeof(Members) == sizeof(CWebProcess), "a member is missing from the list above");

    // Not taken: m_control and m_controlAlive, and the four timers.
    m_owner = other.m_owner;
    m_ownerAlive = other.m_ownerAlive;
    m_notifyWnd = other.m_notifyWnd;
    m_preFocusWnd = other.m_preFocusWnd;
    m_holdQuoteRequest = other.m_holdQuoteRequest;
    m_checkDataRequest = other.m_checkDataRequest;
    m_holdCount = other.m_holdCount;
    m_holdQueryPending = other.m_holdQueryPending;
    m_pageTimerCall = other.m_pageTimerCall;
    m_holdRecords = other.m_holdRecords;
    m_checkDataTexts = other.m_checkDataTexts;
    m_historyTexts = other.m_historyTexts;
    m_holdQueryTexts = other.m_holdQueryTexts;
    m_checkDataFields = other.m_checkDataFields;
    m_holdQuotes = other.m_holdQuotes;
    m_checkDataList = other.m_checkDataList;
    m_historyList = other.m_historyList;
    m_tradeRequests = other.m_tradeRequests;
    m_sortedBlocks = other.m_sortedBlocks;
    m_connectRequest = other.m_connectRequest;
    m_awaitedMarkets = other.m_awaitedMarkets;
    m_htmlRequests = other.m_htmlRequests;
    m_mail = other.m_mail;
    m_mailReceivePending = other.m_mailReceivePending;
}

CWebProcess::~CWebProcess() {
    util::Guarded([this] {
        AnnounceRelease();
        CWebProcess::Release();
        DetachCtrlWnd(m_control);
    });
}

void CWebProcess::SetOwnerWnd(CWnd* owner) {
    m_owner = owner;
    m_ownerAlive = owner ? owner->WatchWnd() : util::Lifetime::Watch();
}

void CWebProcess::AttachCtrlWnd(CYKWebCtrl* control) {
    if (!control)
        return;
    const auto alive = WatchLifetime();
    // A control that was left behind would go on calling this object after its end.
    if (control != Control())
        DetachCtrlWnd(m_control);
    if (!alive)
        return;
    control->AddJSCallBackFunc(L"ALL", _ObjCallbackFunc, reinterpret_cast<LONG_PTR>(this));
    m_control = control;
    m_controlAlive = control->WatchWnd();
    HostCall(FactoryOf(m_pIMainMarket), &_IObjFactoryFuncs::RegisterWebCtrl, this);
}

void CWebProcess::DetachCtrlWnd(CYKWebCtrl* control) {
    if (!control)
        return;
    // The attached control may be gone already; for any other the caller answers.
    if (control != m_control || m_controlAlive)
        control->DeleteJSCallBackFunc(L"", nullptr, reinterpret_cast<LONG_PTR>(this));
    m_control = nullptr;
    m_controlAlive = {};
    HostCall(FactoryOf(m_pIMainMarket), &_IObjFactoryFuncs::UnregisterWebCtrl, this);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the page may free the text that the name came from.
bool CWebProcess::CallPage(CString function, const CStringArray& arguments, CString* answer) {
    CString ignored;
    CYKWebCtrl* control = Control();
    return control && CallIntoPage(*control, function, arguments, answer ? *answer : ignored);
}

void CWebProcess::Notice(const std::wstring& text) {
    CallPage(kNoticeFunction, {text});
}

long CWebProcess::GetParam(unsigned long id, void* value) {
    if (id != IDOBJP_WANTEDMARKETS)
        return OBJR_NOTHANDLED;
    std::set<BYTE> markets;
    if (Control() && Control()->IsWindowVisible()) {
        markets = m_awaitedMarkets;
        for (const tagHoldQuoteRec& quote : m_holdQuotes)
            markets.insert(quote.key.market);
    }
    if (value)
        StoreWantedMarkets(*static_cast<tagWantedMarketsParam*>(value), markets);
    return OBJR_OK;
}

LRESULT CWebProcess::YkWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return util::Guarded(LRESULT{}, [&]() -> LRESULT {
        return message == MSG_WTDATARETURN ? OnWTDataReturn(wParam, lParam)
                                           : CFunctionObjEx::YkWindowProc(message, wParam, lParam);
    });
}

void CWebProcess::RestartTimer(Timer& timer, unsigned milliseconds) {
    const auto alive = WatchLifetime();
    StopTimer(timer);
    if (alive)
        BookTimer(timer, milliseconds);
}

void CWebProcess::BookTimer(Timer& timer, unsigned milliseconds) {
    const auto alive = WatchLifetime();
    const unsigned id = SetYkTimer(0, milliseconds);
    if (alive)
        timer.id = id;
}

void CWebProcess::RestartRefreshTimer(Timer& timer) {
    constexpr int kDefaultSeconds = 6;
    const long seconds = ReadSettingInt(m_pIConfig, L"DATA", L"AutoRefreshTime", CFGTYPE_GLOBAL, kDefaultSeconds);
    RestartTimer(timer, static_cast<unsigned>(seconds) * 1000);
}

void CWebProcess::StopTimer(Timer& timer) {
    KillYkTimer(std::exchange(timer.id, 0));
}

void CWebProcess::StopTimers() {
    const auto alive = WatchLifetime();
    for (Timer* timer : {&m_blockSortTimer, &m_pageTimer, &m_holdQueryTimer, &m_checkDataTimer}) {
        if (!alive)
            return;
        StopTimer(*timer);
    }
}

void CWebProcess::OnYkTimer(unsigned timerId, unsigned) {
    if (timerId == 0)
        return;
    if (timerId == m_holdQueryTimer.id) {
        m_holdQueryPending = false;
        StopTimer(m_holdQueryTimer);
    } else if (timerId == m_blockSortTimer.id) {
        RenewSortValues();
    } else if (timerId == m_checkDataTimer.id) {
        RequestCheckData();
    } else if (timerId == m_pageTimer.id) {
        CallPage(m_pageTimerCall.second, {m_pageTimerCall.third});
    }
}

// Pages rely on their own timer surviving this. The two timers keep their ids. A check-data answer already on its way
// is not passed on: the page has cancelled it.
void CWebProcess::OnCancelAllRequest(UINT, NMHDR* header, long* handled) {
    PageCall(header, handled).Reply(L"");
    const auto alive = WatchLifetime();
    KillYkTimer(m_blockSortTimer.id);
    if (!alive)
        return;
    KillYkTimer(m_checkDataTimer.id);
    if (!alive)
        return;
    m_holdQuotes.clear();
    m_tradeRequests.clear();
    m_historyList.clear();
    m_sortedBlocks.clear();
    m_awaitedMarkets.clear();
    m_checkDataList.clear();
    m_checkDataRequest = 0;
    PostToHost(m_pIMainMarket, MSG_WANTEDMARKETSCHANGED);
    YkWriteLogW(LOGLEVEL_DEBUG, kWebLogCategory,
                L"YBaseWebView::OnCancelAllRequest 取消所有来自于Web的态刷新回调的信息内容");
}

// What the page asked for stays (the awaited markets, the block sorts, the open mail's texts), but no timer ticks on.
void CWebProcess::Release() {
    const auto alive = WatchLifetime();
    StopTimers();
    if (!alive)
        return;
    m_holdRecords.clear();
    // The trade keywords read this many hold records.
    m_holdCount = 0;
    m_holdQuotes.clear();
    m_checkDataTexts.reset();
    m_historyTexts.reset();
    m_checkDataList.clear();
    m_historyList.clear();
    m_tradeRequests.clear();
    m_htmlRequests.clear();
    m_mail.header = {};
    m_mail.isDraft = FALSE;
    ClearAttachMap();
}
