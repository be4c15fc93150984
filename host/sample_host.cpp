#include "host/sample_host.h"

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/host.h>

#include <algorithm>
#include <stdexcept>

namespace host {
namespace {

SampleHost* g_host = nullptr;

template <class Table>
Table& LibraryTable() {
    void* found = nullptr;
    GetModuleInterface(Table::kModuleId, &found);
    return *static_cast<Table*>(found);
}

template <class... Tables>
void Forget(DWORD moduleId, Tables*&... cached) {
    ((cached = Tables::kModuleId == moduleId ? nullptr : cached), ...);
}

void ForgetAll(DWORD moduleId) {
    using Ex = CFunctionObjEx;
    Forget(moduleId, Ex::m_pIMainMarket, Ex::m_pIData, Ex::m_pICalc, Ex::m_pIConfig, Ex::m_pIEmbedTrade,
           Ex::m_pILoginComm);
    if (moduleId == MODID_MAINMARKET)
        Ex::m_pAccount = nullptr;
}

// Its size word, and every other word empty.
template <class Table>
Table* Empty() {
    static Table table{.cbSize = sizeof(Table)};
    return &table;
}

template <class Table, class... Subs>
Table* WithSubTables(SubTables subTables, Subs* Table::*... words) {
    static Table withEmpty = [=] {
        Table table{.cbSize = sizeof(Table)};
        ((table.*words = Empty<Subs>()), ...);
        return table;
    }();
    return subTables == SubTables::Empty ? &withEmpty : Empty<Table>();
}

void* HollowTable(DWORD moduleId, SubTables subTables) {
    switch (moduleId) {
    case MODID_HOSTCORE:
        return Empty<_IHostCore>();
    case MODID_MAINMARKET:
        return WithSubTables(subTables, &_IMarketIntra::pNotifier, &_IMarketIntra::pFactory, &_IMarketIntra::pCommand);
    case MODID_CONFIG:
        return WithSubTables(subTables, &_IConfigFuncs::pColor, &_IConfigFuncs::pIni, &_IConfigFuncs::pFont);
    case MODID_DATA:
        return Empty<_IDataInterface>();
    case MODID_DYNWARN:
        return Empty<_IDynWarnFuncs>();
    case MODID_CALCFIELD:
        return Empty<_ICalcuFieldFuns>();
    case MODID_SMARTKB:
        return Empty<_ISmartKBFuncs>();
    case MODID_EMBEDTRADE:
        return WithSubTables(subTables, &_IEmbedTradeFuncs::pData, &_IEmbedTradeFuncs::pStatus,
                             &_IEmbedTradeFuncs::pOrder);
    case MODID_DRAWLINE:
        return Empty<_IDrawLineFuncs>();
    case MODID_LOGINCOMM:
        return Empty<_ILoginCommFuns>();
    default:
        throw std::invalid_argument("no such table");
    }
}

} // namespace

bool AdmitCall(const char* slotName) {
    if (g_host->m_options.recording)
        g_host->m_calls.emplace_back(slotName);
    return ++g_host->m_callCount != g_host->m_failingCall;
}

void NoteAnswer(const char* slotName) {
    // A copy, so that the hook may replace itself.
    if (g_host && g_host->m_onAnswer)
        std::function(g_host->m_onAnswer)(slotName);
}

SampleHost::SampleHost(HostOptions options) : m_options(std::move(options)) {
    g_host = this;
    m_tables = {{MODID_CONFIG, &Config()}, {MODID_CALCFIELD, &Fields()}};
    Initialize(Resolve);
    InitConfig();
    StartServices(*this);
    m_calls.clear();
}

SampleHost::~SampleHost() {
    // A service goes before those that it was built on. Its objects may still call slots, which then fail.
    for (const auto reset : m_slotResets)
        reset();
    while (!m_services.empty())
        m_services.pop_back();
    for (const auto& published : m_tables)
        Withdraw(published.first);
    Config().Release();
    g_host = nullptr;
}

_IConfigFuncs& SampleHost::Config() {
    return LibraryTable<_IConfigFuncs>();
}

_ICalcuFieldFuns& SampleHost::Fields() {
    return LibraryTable<_ICalcuFieldFuns>();
}

void SampleHost::InitConfig() const {
    Config().Init(OwnFolder().c_str(), SystemFolder().c_str(), (m_options.folder + L"users").c_str(),
                  (m_options.folder + L"data").c_str(), kUserName, false);
}

void SampleHost::Withdraw(DWORD moduleId, long answer) {
    m_withdrawn[moduleId] = answer;
    ForgetAll(moduleId);
}

void SampleHost::Hollow(DWORD moduleId, SubTables subTables) {
    m_hollow[moduleId] = HollowTable(moduleId, subTables);
    ForgetAll(moduleId);
}

void SampleHost::ThrowFor(DWORD moduleId) {
    m_throwing.insert(moduleId);
    ForgetAll(moduleId);
}

void SampleHost::Restore(DWORD moduleId) {
    m_withdrawn.erase(moduleId);
    // The function objects would go on with the hollow table.
    if (m_hollow.erase(moduleId) + m_throwing.erase(moduleId) > 0)
        ForgetAll(moduleId);
}

size_t SampleHost::CallsTo(std::string_view slotName) const {
    return std::ranges::count(m_calls, slotName);
}

long SampleHost::Resolve(DWORD moduleId, void** table) {
    if (!g_host || ++g_host->m_callCount == g_host->m_failingCall)
        return OBJR_ERROR;
    if (g_host->m_throwing.contains(moduleId))
        throw std::runtime_error("the resolver fails");
    if (const auto withdrawn = g_host->m_withdrawn.find(moduleId); withdrawn != g_host->m_withdrawn.end())
        return withdrawn->second;
    if (const auto hollow = g_host->m_hollow.find(moduleId); hollow != g_host->m_hollow.end()) {
        *table = hollow->second;
        return OBJR_OK;
    }
    const auto published = g_host->m_tables.find(moduleId);
    if (published == g_host->m_tables.end())
        return OBJR_ERROR;
    *table = published->second;
    return OBJR_OK;
}

} // namespace host
