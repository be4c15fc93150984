// The one place where the frame calls upwards: the application object registers the library's two services.
#include "frame/app.h"

#include "config/service_table.h"
#include "fieldfmt/service_table.h"
#include "frame/host_services.h"
#include "frame/load_order.h"

#include <plinth/frame/module_ids.h>

// Built before the library's other static objects and destroyed after them.
[[gnu::init_priority(plinth::load_order::kApplication)]] CPlinthApp theApp;

CPlinthApp::CPlinthApp() {
    InitConfigFuncs(&m_tables[MODID_CONFIG]);
    GetFieldFormatInterface(&m_tables[MODID_CALCFIELD]);
}

CPlinthApp::~CPlinthApp() {
    ReleaseConfigOnExit();
}

BOOL CPlinthApp::InitInstance() {
    return CWinApp::InitInstance();
}

int CPlinthApp::ExitInstance() {
    return CWinApp::ExitInstance();
}

void CPlinthApp::Initialize(HostResolver resolver) {
    m_resolver = resolver;
    // Never freed: windows and strings may use it until the process ends.
    m_resources = LoadLibraryW((plinth::HostFolder() + L"CommRes.dll").c_str());
    AfxSetResourceHandle(m_resources);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    return theApp.OnLoaderEvent(reason);
}
