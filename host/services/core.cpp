#include "host/services/core.h"

#include <plinth/host/data_table.h>
#include <plinth/host/dyn_warn_table.h>
#include <plinth/host/login_table.h>

#include <classlib/string.h>

namespace host {

Core::Core(SampleHost& host) {
    const auto accept = [](auto...) { return OBJR_OK; };
    const auto note = [&host]<class Entry>(std::vector<Entry>& record, Entry entry) {
        host.Record(record, std::move(entry));
        return OBJR_OK;
    };
    const auto textOf = [](const wchar_t* text) { return std::wstring(util::ViewOf(text)); };

    host.Publish<_IHostCore>();
    HOST_OFFER(host, _IHostCore, GetMainWnd, [this](HWND* window) {
        *window = mainWindow;
        return OBJR_OK;
    });
    HOST_OFFER(host, _IHostCore, GetClientVersion, [this](tagClientVersion* out) {
        *out = version;
        return OBJR_OK;
    });
    HOST_OFFER(host, _IHostCore, ShowGuide, [=, this](long number, long) { return note(guides, number); });
    HOST_OFFER(host, _IHostCore, OutputDebugMsg, accept);
    HOST_OFFER(host, _IHostCore, DoPluginCmd,
               [=, this](auto... texts) { return note(pluginCommands, PluginCommand{textOf(texts)...}); });

    host.Publish<_ILoginCommFuns>();
    HOST_OFFER(host, _ILoginCommFuns, LoginQSSrv, accept);
    HOST_OFFER(host, _ILoginCommFuns, LoginYKSrv, accept);
    HOST_OFFER(host, _ILoginCommFuns, DataSpeedYKSrv, accept);
    HOST_OFFER(host, _ILoginCommFuns, DataSpeedQSSrv, accept);

    host.Publish<_IDynWarnFuncs>();
    HOST_OFFER(host, _IDynWarnFuncs, AddToDynWarn, [=, this](const auto* key) { return note(warnings, *key); });

    HOST_OFFER(host, _IDataInterface, CheckInFile,
               [=, this](const wchar_t* path, const char* name, DWORD sizeLimit, const char* tag, DWORD) {
                   return note(uploads, Upload{path, name, tag, sizeLimit});
               });
}

} // namespace host
