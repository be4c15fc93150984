// The module's application object: the host's resolver, the library's own service tables and its resources.
#pragma once

#include <plinth/frame/entry_points.h>

#include <classlib/app.h>

#include <map>

class CPlinthApp : public CWinApp {
public:
    CPlinthApp();
    ~CPlinthApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    void Initialize(HostResolver resolver);

    HostResolver Resolver() const { return m_resolver; }
    const std::map<DWORD, void*>& Tables() const { return m_tables; }
    HMODULE Resources() const { return m_resources; }

private:
    HostResolver m_resolver = nullptr;
    std::map<DWORD, void*> m_tables;
    HMODULE m_resources = nullptr;
};

extern CPlinthApp theApp;
