// The library's one way to the host's tables, and the calls on the main table that everybody makes.
#pragma once

#include "frame/host_calls.h"

#include <plinth/frame/entry_points.h>
#include <plinth/frame/results.h>
#include <plinth/host/main_table.h>

#include <memory>
#include <string>

// The answer of the host's resolver; OBJR_NOSERVICE before Initialize. A resolver that throws has no table to give:
// the answer is then OBJR_ERROR, and `*table` keeps what it held.
long GetHostInterface(DWORD moduleId, void** table);
HMODULE GetResourceModule();

namespace plinth {

// A table is present only with the answer 1 and a pointer.
template <class Table>
Table* ResolveTable(HostResolver resolver) {
    void* table = nullptr;
    return resolver(Table::kModuleId, &table) == OBJR_OK ? static_cast<Table*>(table) : nullptr;
}

// Asks the host, also for this library's own tables. Null when the table is missing.
template <class Table>
Table* HostTable() {
    return ResolveTable<Table>(GetHostInterface);
}

// Answers this library's own tables without asking the host.
template <class Table>
Table* ModuleTable() {
    return ResolveTable<Table>(GetModuleInterface);
}

// Asks the host only while `cached` is null.
template <class Table>
Table* CachedTable(Table*& cached) {
    if (!cached)
        cached = HostTable<Table>();
    return cached;
}

// The folder of the host's executable, with its closing backslash.
std::wstring HostFolder();

// Null when the host core is missing or has no main window.
HWND HostMainWindow();

// From here on `main` may be null or lack a sub-table; the answer is then null, false or OBJR_NOSERVICE.
inline _INotifierFuncs* NotifierOf(const _IMarketIntra* main) {
    return SubTable(main, &_IMarketIntra::pNotifier);
}
inline _IObjFactoryFuncs* FactoryOf(const _IMarketIntra* main) {
    return SubTable(main, &_IMarketIntra::pFactory);
}

long PostToHost(const _IMarketIntra* main, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
long SendToHost(const _IMarketIntra* main, UINT message, WPARAM wParam, LPARAM lParam);
CFunctionObj* ActiveView(const _IMarketIntra* main);
bool IsHostObjectAlive(const _IMarketIntra* main, CFunctionObj* object);

struct HostObjectReleaser {
    _IObjFactoryFuncs* factory;
    void operator()(CFunctionObj* object) const { HostCall(factory, &_IObjFactoryFuncs::ReleaseObj, object); }
};
// An object of the host's that goes back to its factory.
using HostObject = std::unique_ptr<CFunctionObj, HostObjectReleaser>;

// Whether an object that the factory hands over with an answer other than 1 is used, or only given back.
enum class WhenCreated { AnswersOne, HandsOver };

// Whatever the factory hands over goes back to it, also when it is not used.
HostObject CreateHostObject(const _IMarketIntra* main, DWORD classId, CFunctionObj* parent,
                            WhenCreated use = WhenCreated::AnswersOne);
// A shared object, for callers that hand it back.
HostObject BorrowHostObject(const _IMarketIntra* main, DWORD classId);
// A shared object, for callers that do not.
CFunctionObj* SharedHostObject(const _IMarketIntra* main, DWORD classId);

} // namespace plinth
