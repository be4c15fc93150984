// The least host that can run ticker.dll: a resolver, a timer, and a data dictionary that knows one price.
#include <plinth/frame.h>
#include <plinth/funcobj.h>

#include <classlib/handles.h>

#include <cstdio>
#include <filesystem>
#include <span>

namespace {

constexpr WORD kDecimalsField = 41;

tagYkTimerInfo g_timer;

_INotifierFuncs g_notifier{
    .cbSize = sizeof(_INotifierFuncs),
    .PostMsg = [](UINT, WPARAM, LPARAM) { return OBJR_OK; },
    .SetTimer =
        [](tagYkTimerInfo* timer) {
            timer->id = 1;
            g_timer = *timer;
            return OBJR_OK;
        },
    .KillTimer = [](UINT) { return OBJR_OK; },
    .ObjReleased = [](CFunctionObj*) { return OBJR_OK; },
};

_IMarketIntra g_main{.cbSize = sizeof(_IMarketIntra), .pNotifier = &g_notifier};

_IDataInterface g_data{
    .cbSize = sizeof(_IDataInterface),
    .CheckCommodity = [](tagYCommodityReference*) { return true; },
    .GetFieldRecords =
        [](const tagYCommodityReference*, WORD keyCount, tagFieldRawValue* records, WORD fieldCount) {
            for (tagFieldRawValue& record : std::span(records, size_t{keyCount} * fieldCount)) {
                record.hasValue = TRUE;
                record.value = record.id == kDecimalsField ? 2 : 7.125;
            }
            return OBJR_OK;
        },
};

long Resolve(DWORD moduleId, void** table) {
    switch (moduleId) {
    case MODID_MAINMARKET:
        *table = &g_main;
        return OBJR_OK;
    case MODID_DATA:
        *table = &g_data;
        return OBJR_OK;
    case MODID_CONFIG:
    case MODID_CALCFIELD:
        return GetModuleInterface(moduleId, table);
    default:
        return OBJR_ERROR;
    }
}

} // namespace

int main() {
    Initialize(Resolve);
    _IConfigFuncs* config = nullptr;
    GetModuleInterface(MODID_CONFIG, reinterpret_cast<void**>(&config));
    const std::wstring home = std::filesystem::absolute(L"settings").wstring();
    config->Init(home.c_str(), home.c_str(), home.c_str(), home.c_str(), L"example", false);
    config->pIni->WriteLongInt(L"Ticker", L"IntervalMs", 250, nullptr, CFGTYPE_GLOBAL);

    const auto create = reinterpret_cast<CFunctionObjEx* (*)()>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"ticker.dll"), "CreateTicker")));
    if (!create)
        return 1;
    const util::Unique<HWND, &DestroyWindow> frame(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 200, 40, nullptr, nullptr, nullptr, nullptr));
    const std::unique_ptr<CFunctionObjEx> ticker(create());
    tagObjStartup startup{.parentWindow = frame.get(), .rect = {0, 0, 200, 40}};
    if (ticker->StartUp(&startup) != OBJR_OK)
        return 1;

    g_timer.owner->YkWindowProc(MSG_OBJTIMER, g_timer.id, 0);

    HWND view = nullptr;
    ticker->GetParam(IDOBJP_HWND, &view);
    char shown[32] = {};
    GetWindowTextA(view, shown, sizeof(shown));
    std::printf("every %u ms: %s\n", g_timer.elapse, shown);
    return 0;
}
