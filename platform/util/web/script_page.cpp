#include "util/web/script_page.h"

#include <classlib/boundary.h>
#include <classlib/string.h>

#include <objsafe.h>

#include <algorithm>

namespace util::web {
namespace {

using UniqueBstr = Unique<BSTR, &::SysFreeString>;

// The newest language level, which brings JSON.
constexpr long kLanguageVersion58 = 2;

} // namespace

class ScriptPage::Site : public ComObject<IActiveScriptSite> {
public:
    explicit Site(std::weak_ptr<ScriptPage> page) : m_page(std::move(page)) {}

    STDMETHODIMP OnScriptError(IActiveScriptError* error) override {
        if (const auto page = m_page.lock())
            Guarded([&] { page->Report(*error); });
        return S_OK;
    }

    STDMETHODIMP GetLCID(LCID*) override { return E_NOTIMPL; }
    STDMETHODIMP GetItemInfo(LPCOLESTR, DWORD, IUnknown**, ITypeInfo**) override { return TYPE_E_ELEMENTNOTFOUND; }
    STDMETHODIMP GetDocVersionString(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP OnScriptTerminate(const VARIANT*, const EXCEPINFO*) override { return S_OK; }
    STDMETHODIMP OnStateChange(SCRIPTSTATE) override { return S_OK; }
    STDMETHODIMP OnEnterScript() override { return S_OK; }
    STDMETHODIMP OnLeaveScript() override { return S_OK; }

private:
    std::weak_ptr<ScriptPage> m_page;
};

std::shared_ptr<ScriptPage> ScriptPage::Open(const BrowserHost& host, bool trusted) {
    auto page = std::make_shared<ScriptPage>(host);
    if (!page->StartEngine(trusted))
        return nullptr;
    IDispatch* const globals = page->m_globals.Get();
    PutProperty(globals, L"window", Variant(globals));
    PutProperty(globals, L"external", Variant(host.external.Get()));
    page->AddFunction(L"setTimeout", &ScriptPage::SetTimeout);
    page->AddFunction(L"clearTimeout", &ScriptPage::ClearTimeout);
    return page;
}

ScriptPage::~ScriptPage() {
    // The global object holds itself as `window`, and not every engine collects cycles.
    PutProperty(m_globals.Get(), L"window", {});
    // Wine's engine never frees its 2 MiB value stack when any of its objects is let go after Close, and a 32-bit
    // process runs out of room after some hundred pages. So the waiting timeouts' functions and the globals go first.
    m_timeouts.CancelAll();
    m_globals.Reset();
    if (m_engine)
        m_engine->Close();
}

bool ScriptPage::StartEngine(bool trusted) {
    CLSID engineClass{};
    if (FAILED(CLSIDFromProgID(L"JScript", &engineClass)))
        return false;
    m_engine = CreateCom<IActiveScript>(engineClass);
    m_parser = Query<IActiveScriptParse>(m_engine.Get());
    ComPtr<IObjectSafety> safety;
    if (!m_parser || FAILED(m_engine.CopyTo(IID_IObjectSafety, reinterpret_cast<void**>(safety.GetAddressOf()))))
        return false;

    constexpr DWORD kUntrusted = INTERFACESAFE_FOR_UNTRUSTED_DATA;
    if (!trusted && FAILED(safety->SetInterfaceSafetyOptions(__uuidof(IActiveScriptParse), kUntrusted, kUntrusted)))
        return false;
    if (const auto properties = Query<IActiveScriptProperty>(m_engine.Get())) {
        Variant version(kLanguageVersion58);
        properties->SetProperty(SCRIPTPROP_INVOKEVERSIONING, nullptr, &version);
    }
    return SUCCEEDED(m_engine->SetScriptSite(MakeCom<Site>(weak_from_this()).Get())) &&
           SUCCEEDED(m_parser->InitNew()) && SUCCEEDED(m_engine->SetScriptState(SCRIPTSTATE_CONNECTED)) &&
           SUCCEEDED(m_engine->GetScriptDispatch(nullptr, m_globals.GetAddressOf()));
}

void ScriptPage::AddFunction(std::wstring_view name, Variant (ScriptPage::*function)(const DISPPARAMS&)) {
    const auto object = MakeDispatch([function, weak = weak_from_this()](DISPID, const DISPPARAMS& params) {
        const auto page = weak.lock();
        return page ? std::invoke(function, *page, params) : Variant();
    });
    PutProperty(m_globals.Get(), name, Variant(object.Get()));
}

void ScriptPage::Run(const std::vector<Script>& scripts) {
    for (const Script& script : scripts) {
        if (!m_left)
            RunScript(script);
    }
    if (!m_left)
        CallFunction(GetProperty(m_globals.Get(), L"onload").Object(), Arguments());
}

void ScriptPage::RunScript(const Script& script) {
    if (!script.code) {
        m_host.RaiseScriptError(L"The script file cannot be loaded", script.address, 0);
        return;
    }
    const auto source =
        static_cast<DWORD>(std::find(m_sources.begin(), m_sources.end(), script.address) - m_sources.begin());
    if (source == m_sources.size())
        m_sources.push_back(script.address);
    // With this delimiter the engine accepts the "<!--" and "-->" that old pages put around their code.
    m_parser->ParseScriptText(script.code->c_str(), nullptr, nullptr, L"</script>", source, script.line,
                              SCRIPTTEXT_ISVISIBLE, nullptr, nullptr);
}

void ScriptPage::Report(IActiveScriptError& error) const {
    EXCEPINFO exception{};
    error.GetExceptionInfo(&exception);
    const UniqueBstr origin(exception.bstrSource);
    const UniqueBstr description(exception.bstrDescription);
    const UniqueBstr helpFile(exception.bstrHelpFile);

    DWORD source = 0;
    ULONG line = 0;
    LONG column = 0;
    error.GetSourcePosition(&source, &line, &column);

    std::wstring message(ViewOf(description.get()));
    if (message.empty())
        message = Format(L"Uncaught exception 0x%08lX", exception.scode);
    m_host.RaiseScriptError(message, source < m_sources.size() ? m_sources[source] : L"", static_cast<long>(line) + 1);
}

Variant ScriptPage::SetTimeout(const DISPPARAMS& params) {
    const auto delay = static_cast<UINT>(std::max(NumberOf(ArgumentAt(params, 1)), 0L));
    const UINT_PTR timer = m_timeouts.RunAfter(delay, [this, action = ArgumentAt(params, 0)]() mutable {
        const auto keepAlive = shared_from_this();
        // Let go before the page, which this may be the last to hold, closes its engine.
        const Variant function = std::move(action);
        if (m_left)
            return;
        if (function.Object())
            CallFunction(function.Object(), Arguments());
        else
            RunScript({.address = L"setTimeout", .code = TextOf(function).value_or(L"")});
    });
    return Variant(static_cast<long>(timer));
}

Variant ScriptPage::ClearTimeout(const DISPPARAMS& params) {
    m_timeouts.Cancel(static_cast<UINT_PTR>(NumberOf(ArgumentAt(params, 0))));
    return {};
}

} // namespace util::web
