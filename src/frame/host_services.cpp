#include "frame/host_services.h"

#include "frame/app.h"

#include <plinth/host/core_table.h>

#include <util/fixed_text.h>

long GetHostInterface(DWORD moduleId, void** table) {
    const HostResolver resolver = theApp.Resolver();
    return resolver ? resolver(moduleId, table) : OBJR_NOSERVICE;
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
    if (const auto* core = HostTable<_IHostCore>())
        core->GetMainWnd(&window);
    return window;
}

long PostToHost(const _IMarketIntra* main, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* notifier = NotifierOf(main);
    return notifier ? notifier->PostMsg(message, wParam, lParam) : OBJR_NOSERVICE;
}

long SendToHost(const _IMarketIntra* main, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* notifier = NotifierOf(main);
    return notifier ? notifier->SendComboCmd(message, wParam, lParam) : OBJR_NOSERVICE;
}

CFunctionObj* ActiveView(const _IMarketIntra* main) {
    CFunctionObj* view = nullptr;
    if (const auto* notifier = NotifierOf(main))
        notifier->GetActiveView(&view);
    return view;
}

bool IsHostObjectAlive(const _IMarketIntra* main, CFunctionObj* object) {
    const auto* factory = FactoryOf(main);
    return object && factory && factory->IsObjAlive(object);
}

HostObject CreateHostObject(const _IMarketIntra* main, DWORD classId, CFunctionObj* parent, WhenCreated use) {
    auto* factory = FactoryOf(main);
    CFunctionObj* object = nullptr;
    const long answer = factory ? factory->CreateObj(classId, &object, parent) : OBJR_NOSERVICE;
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
    if (const auto* factory = FactoryOf(main))
        factory->GetSharedObj(classId, &object, TRUE, 0);
    return object;
}

} // namespace plinth
