// One page's script, running in the system's JScript engine.
#pragma once

#include "util/web/browser.h"
#include "util/web/document.h"
#include "util/web/task_queue.h"

#include <activscp.h>

namespace util::web {

// Its globals are `window`, `external`, `setTimeout` and `clearTimeout`. The engine cannot be closed under running
// script, so that happens in the destructor, and whoever calls into the page holds a reference meanwhile.
class ScriptPage : public std::enable_shared_from_this<ScriptPage> {
public:
    // Null when the engine cannot be started. Only a trusted page may create the machine's automation objects.
    static std::shared_ptr<ScriptPage> Open(const BrowserHost& host, bool trusted);

    explicit ScriptPage(BrowserHost host) : m_host(std::move(host)) {}
    ~ScriptPage();

    // Runs the scripts in order and then `window.onload`. An error ends only the script that it occurs in.
    void Run(const std::vector<Script>& scripts);
    // Lets the running script finish and starts no other.
    void Leave() { m_left = true; }

    std::shared_ptr<IDispatch> Globals() { return {shared_from_this(), m_globals.Get()}; }

private:
    class Site;

    bool StartEngine(bool trusted);
    void AddFunction(std::wstring_view name, Variant (ScriptPage::*function)(const DISPPARAMS&));
    void RunScript(const Script& script);
    void Report(IActiveScriptError& error) const;
    Variant SetTimeout(const DISPPARAMS& params);
    Variant ClearTimeout(const DISPPARAMS& params);

    OleScope m_ole;
    BrowserHost m_host;
    ComPtr<IActiveScript> m_engine;
    ComPtr<IActiveScriptParse> m_parser;
    ComPtr<IDispatch> m_globals;
    std::vector<std::wstring> m_sources; // The engine names a script's address by its index here.
    TaskQueue m_timeouts;
    bool m_left = false;
};

} // namespace util::web
