// The application object of a module, and the module that strings, icons and dialog templates are taken from.
#pragma once

#include <classlib/base.h>

class UTIL_API CWinApp {
public:
    CWinApp() = default;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp() = default;

    // Run when the module is attached to the process and detached from it. FALSE fails the load.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The body of the module's DllMain.
    BOOL OnLoaderEvent(DWORD reason);
};

UTIL_API HINSTANCE AfxGetResourceHandle();
UTIL_API void AfxSetResourceHandle(HINSTANCE resources);
