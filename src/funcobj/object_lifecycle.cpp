// How a function object is made, copied and released, and what it does where a derived class does nothing.
#include <plinth/funcobj/dorv_data_base.h>
#include <plinth/funcobj/function_obj_ex.h>

#include "frame/host_services.h"
#include "frame/load_order.h"

#include <classlib/boundary.h>

using namespace plinth;

_IMarketIntra* CFunctionObjEx::m_pIMainMarket = nullptr;
_IDataInterface* CFunctionObjEx::m_pIData = nullptr;
_ICalcuFieldFuns* CFunctionObjEx::m_pICalc = nullptr;
_IConfigFuncs* CFunctionObjEx::m_pIConfig = nullptr;
_IEmbedTradeFuncs* CFunctionObjEx::m_pIEmbedTrade = nullptr;
CFunctionObj* CFunctionObjEx::m_pAccount = nullptr;
_ILoginCommFuns* CFunctionObjEx::m_pILoginComm = nullptr;
[[gnu::init_priority(plinth::load_order::kFunctionObjects)]] std::set<CFunctionObj*>
    CFunctionObjEx::ms_FunctionObjExSet;

// The host sees the account asked for before the colours are read.
CFunctionObjEx::CFunctionObjEx() {
    ms_FunctionObjExSet.insert(this);
    FetchServiceTables();
    HostCall(FactoryOf(m_pIMainMarket), &_IObjFactoryFuncs::GetSharedObj, CLASSID_ACCOUNT, &m_pAccount, TRUE, 0);
    CachedTable(m_pILoginComm);
    LoadColors(nullptr);
}

CFunctionObjEx::CFunctionObjEx(CFunctionObj* parent) {
    ms_FunctionObjExSet.insert(this);
    FetchServiceTables();
    JoinParent(parent);
    // Without a parent the block stays zero, and its page name is the empty text.
    LoadColors(m_environment.pageName);
}

CFunctionObjEx::CFunctionObjEx(const CFunctionObjEx& other) : CFunctionObj(other) {
    *this = other;
}

CFunctionObjEx& CFunctionObjEx::operator=(const CFunctionObjEx& other) {
    if (this == &other)
        return *this;
    m_wordTag = other.m_wordTag;
    m_reservedWord = other.m_reservedWord;
    m_reservedValue = other.m_reservedValue;
    m_functionId = other.m_functionId;
    m_objectRect = other.m_objectRect;
    m_shown = other.m_shown;
    m_hidden = other.m_hidden;
    m_visibilitySwitch = other.m_visibilitySwitch;
    m_changePending = other.m_changePending;
    m_changeFlags = other.m_changeFlags;
    m_changeData = other.m_changeData;
    m_backgroundColor = other.m_backgroundColor;
    m_frameColor = other.m_frameColor;
    m_events = other.m_events;
    m_allEventsListeners = other.m_allEventsListeners;
    m_rightsMode = other.m_rightsMode;
    m_environment = other.m_environment;
    return *this;
}

CFunctionObjEx::~CFunctionObjEx() {
    MoveToChildSetOf(nullptr);
    util::Guarded([this] {
        AnnounceRelease();
        FinishRelease();
    });
    // Once more and for good: a listener may have thrown, or put the object back into a tree.
    OrphanChildren();
    MoveToChildSetOf(nullptr);
    SetParentPointer(nullptr);
    ms_FunctionObjExSet.erase(this);
}

void CFunctionObjEx::Release() {
    const auto alive = WatchLifetime();
    RaiseReleased();
    if (alive)
        FinishRelease();
}

void CFunctionObjEx::AnnounceRelease() {
    if (!m_releaseAnnounced)
        RaiseReleased();
}

void CFunctionObjEx::RaiseReleased() {
    m_releaseAnnounced = true;
    OnYkObjEvent(OBJEVENT_RELEASED, static_cast<CFunctionObj*>(this));
}

void CFunctionObjEx::FinishRelease() {
    const auto alive = WatchLifetime();
    // An object that has nothing but all-events listeners keeps them.
    if (!m_events.empty())
        ClearListener();
    HostCall(NotifierOf(m_pIMainMarket), &_INotifierFuncs::ObjReleased, this);
    if (!alive)
        return;
    OrphanChildren();
    m_reservedValue = 0;
}

void CFunctionObjEx::FetchServiceTables() {
    CachedTable(m_pIData);
    CachedTable(m_pIEmbedTrade);
    CachedTable(m_pICalc);
    CachedTable(m_pIConfig);
    CachedTable(m_pIMainMarket);
}

void CFunctionObjEx::LoadColors(const wchar_t* schemeName) {
    const _IColorFuncs* colors = SubTable(m_pIConfig, &_IConfigFuncs::pColor);
    HostCall(colors, &_IColorFuncs::GetColor, COLORID_BACKGROUND, &m_backgroundColor, kDefaultBackgroundColor,
             schemeName);
    HostCall(colors, &_IColorFuncs::GetColor, COLORID_FRAME, &m_frameColor, kDefaultFrameColor, schemeName);
}

void CFunctionObjEx::ReInitConf() {
    if (m_changeFlags & CFGCHANGE_COLORS)
        LoadColors(nullptr);
}

void CFunctionObjEx::OnShow() {
    if (!m_changePending)
        return;
    const auto alive = WatchLifetime();
    ReInitConf();
    if (alive)
        m_changePending = FALSE;
}

bool CFunctionObjEx::IsFuncObj(CFunctionObj* object) {
    return ms_FunctionObjExSet.contains(object);
}

long CFunctionObjEx::GetFunctionID() {
    return static_cast<long>(m_functionId);
}

void CFunctionObjEx::SetFunctionID(unsigned id) {
    m_functionId = id;
}

long CFunctionObjEx::StartUp(tagObjStartup*) {
    return OBJR_OK;
}

long CFunctionObjEx::Execute(wchar_t*) {
    return OBJR_OK;
}

long CFunctionObjEx::OnDataPrepared(const void*) {
    return OBJR_OK;
}

long CFunctionObjEx::RequestData(void*) {
    return OBJR_OK;
}

long CFunctionObjEx::Draw(HDC) {
    return OBJR_OK;
}

long CFunctionObjEx::OnSmartKBResult(const tagSmartKBResult*) {
    return OBJR_NOTHANDLED;
}

int CFunctionObjEx::PreTranslateMsgHook(CFunctionObj*, MSG*) {
    return 0;
}

int CFunctionObjEx::YkObjPreTranslateMsg(MSG*) {
    return 0;
}

int CFunctionObjEx::OnYkObjUpdateCommand(void*) {
    return 0;
}

bool CFunctionObjEx::PreCreate() {
    return true;
}

void CFunctionObjEx::RefreshView(bool) {}
void CFunctionObjEx::Destroy() {}
void CFunctionObjEx::OnHide() {}
void CFunctionObjEx::OnRefreshData() {}
void CFunctionObjEx::OnYkTimer(unsigned, unsigned) {}
void CFunctionObjEx::OnNotifyPlugin(const wchar_t*, unsigned) {}

int CDORVDataBase::GetInfoCount() {
    constexpr int kInfoKinds = 2;
    return kInfoKinds;
}
