#include <classlib/app.h>

namespace {
HINSTANCE g_resources = nullptr;
} // namespace

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

BOOL CWinApp::OnLoaderEvent(DWORD reason) {
    // When attaching fails the loader detaches the module again, which runs ExitInstance.
    if (reason == DLL_PROCESS_ATTACH)
        return InitInstance();
    if (reason == DLL_PROCESS_DETACH)
        ExitInstance();
    return TRUE;
}

HINSTANCE AfxGetResourceHandle() {
    return g_resources;
}

void AfxSetResourceHandle(HINSTANCE resources) {
    g_resources = resources;
}
