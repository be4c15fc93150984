#include "frame/host_services.h"

#include "frame/app.h"

#include <plinth/host/core_table.h>

#include <classlib/boundary.h>
#include <util/fixed_text.h>

long GetHostInterface(DWORD moduleId, void** table) {
    const HostResolver resolver = theApp.Resolver();
    if (!resolver)
        return OBJR_NOSERVICE;
    void* const held = table ? *table : nullptr;
    bool answered = false;
    const long answer = util::Guarded(OBJR_ERROR, [&] {
        const long given = resolver(moduleId, table);
        answered = true;
        return given;
    });
    // Whatever it stored before it threw may be half made; callers that test only the pointer must see none.
    if (!answered && table)
        *table = held;
    return answer;
}

HMODULE GetResourceModule() {
    return theApp.Resources();
}

namespace plinth {

std::wstring HostFolder() {
    wchar_t buffer[512] = {};
    GetModuleFileNameW(nullptr, buffer, std::size(buffer));
    const std::wstring_view path = util::FieldText(buffer);
    return std::wstring(path.substr(0, path.find_last_of(L"\\/") + 1));
}

HWND HostMainWindow() {
    HWND window = nullptr;
    HostCall(HostTable<_IHostCore>(), &_IHostCore::GetMainWnd, &window);
    return window;
}

long PostToHost(const _IMarketIntra* main, UINT message, WPARAM wParam, LPARAM lParam) {
    return HostCall(NotifierOf(main), &_INotifierFuncs::PostMsg, message, wParam, lParam);
}

long SendToHost(const _IMarketIntra* main, UINT message, WPARAM wParam, LPARAM lParam) {
    return HostCall(NotifierOf(main), &_INotifierFuncs::SendComboCmd, message, wParam, lParam);
}

CFunctionObj* ActiveView(const _IMarketIntra* main) {
    CFunctionObj* view = nullptr;
    HostCall(NotifierOf(main), &_INotifierFuncs::GetActiveView, &view);
    return view;
}

bool IsHostObjectAlive(const _IMarketIntra* main, CFunctionObj* object) {
    return object && HostCall(FactoryOf(main), &_IObjFactoryFuncs::IsObjAlive, object);
}

HostObject CreateHostObject(const _IMarketIntra* main, DWORD classId, CFunctionObj* parent, WhenCreated use) {
    auto* factory = FactoryOf(main);
    CFunctionObj* object = nullptr;
    const long answer = HostCall(factory, &_IObjFactoryFuncs::CreateObj, classId, &object, parent);
    HostObject created(object, {factory});
    if (answer != OBJR_OK && use == WhenCreated::AnswersOne)
        created.reset();
    return created;
}

HostObject BorrowHostObject(const _IMarketIntra* main, DWORD classId) {
    return HostObject(SharedHostObject(main, classId), {FactoryOf(main)});
}

CFunctionObj* SharedHostObject(const _IMarketIntra* main, DWORD classId) {
    CFunctionObj* object = nullptr;
    HostCall(FactoryOf(main), &_IObjFactoryFuncs::GetSharedObj, classId, &object, TRUE, 0);
    return object;
}

} // namespace plinth
