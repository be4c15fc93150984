// The web control window and its page: calls in both directions, navigation, events and downloads.
#include <util/web_ctrl_wnd.h>

#include "util/web/browser.h"
#include "util/web/downloads.h"

#include <util/message_box.h>
#include <util/text.h>

#include <algorithm>

using namespace util::web;

namespace {

constexpr std::wstring_view kEveryKeyword = L"ALL";

const wchar_t* OrNull(const std::optional<std::wstring>& text) {
    return text ? text->c_str() : nullptr;
}

} // namespace

CWebCtrlWnd::CWebCtrlWnd() = default;

CWebCtrlWnd::~CWebCtrlWnd() {
    CloseBrowser();
}

int CWebCtrlWnd::OnYkCreate() {
    // A page can outlive this object by the rest of the script that is running.
    const auto isOpen = [this, alive = WatchWnd()] { return alive && m_browser; };
    const auto onCall = [this, isOpen](DISPID, const DISPPARAMS& params) {
        return Variant(isOpen() ? OnPageCall(params).Str() : std::wstring());
    };
    const auto onEvent = [this, isOpen](DISPID event, DISPPARAMS& params) {
        if (isOpen())
            OnBrowserEvent(event, params);
    };
    const BrowserHost host{m_hWnd, MakeDispatch(onCall, L"Call"), onEvent};

    m_downloads = std::make_unique<Downloads>();
    m_browser = OpenSystemBrowser(host);
    if (!m_browser)
        m_browser = OpenScriptBrowser(host);
    return 0;
}

void CWebCtrlWnd::OnDestroy() {
    CloseBrowser();
    CYkBaseWnd::OnDestroy();
}

void CWebCtrlWnd::CloseBrowser() {
    m_pasteHook.reset();
    m_toolBarItems.clear();
    m_downloads.reset();
    if (const auto browser = std::exchange(m_browser, nullptr))
        browser->Close();
}

void CWebCtrlWnd::AddJSCallBackFunc(const wchar_t* name, JSCallBackFunc function, LONG_PTR context) {
    CallBack callBack{std::wstring(util::ViewOf(name)), function, context};
    if (function && std::count(m_callBacks.begin(), m_callBacks.end(), callBack) == 0)
        m_callBacks.push_back(std::move(callBack));
}

void CWebCtrlWnd::DeleteJSCallBackFunc(const wchar_t* name, JSCallBackFunc function, LONG_PTR context) {
    std::erase_if(m_callBacks, [&](const CallBack& callBack) {
        return callBack.context == context && (!function || callBack.function == function) &&
               (util::ViewOf(name).empty() || util::EqualsNoCase(callBack.name, name));
    });
}

CString CWebCtrlWnd::OnPageCall(const DISPPARAMS& params) {
    const auto text = [&](UINT index) { return TextOf(ArgumentAt(params, index)); };
    const std::wstring keyword = text(0).value_or(L"");
    const std::optional<std::wstring> arguments[] = {text(1), text(2), text(3)};

    CString result;
    const auto alive = WatchWnd();
    for (const CallBack& callBack : std::vector(m_callBacks)) {
        const bool registered = alive && std::count(m_callBacks.begin(), m_callBacks.end(), callBack) != 0;
        if (registered && (callBack.name == kEveryKeyword || util::EqualsNoCase(callBack.name, keyword))) {
            callBack.function(callBack.context, keyword.c_str(), OrNull(arguments[0]), OrNull(arguments[1]),
                              OrNull(arguments[2]), result);
        }
    }
    return result;
}

BOOL CWebCtrlWnd::CallJScript(const wchar_t* function, const CStringArray& arguments, CString& result) {
    const auto browser = m_browser;
    const auto globals = browser ? browser->Globals() : nullptr;
    std::vector<Variant> values;
    for (const CString& argument : arguments)
        values.emplace_back(argument.Str());

    const auto answer =
        CallFunction(GetProperty(globals.get(), util::ViewOf(function)).Object(), Arguments(std::move(values)));
    if (answer)
        result = TextOf(*answer).value_or(L"");
    return answer.has_value();
}

void CWebCtrlWnd::OnBrowserEvent(long event, DISPPARAMS& params) {
    const auto alive = WatchWnd();
    tagWebEventNMHDR header{.hdr = {.code = NM_WEBBROWSEREVENT}, .event = event, .params = &params};
    SendNotification(header.hdr);
    if (!alive || !HasWindow())
        return;

    if (event == WEBEVENT_NAVIGATECOMPLETE || event == WEBEVENT_DOCUMENTCOMPLETE) {
        const std::wstring address = header.Text(1);
        ::SendMessageW(::GetParent(m_hWnd),
                       event == WEBEVENT_NAVIGATECOMPLETE ? MSG_WEBNAVCOMPLETE : MSG_WEBDOCCOMPLETE,
                       reinterpret_cast<WPARAM>(m_hWnd), reinterpret_cast<LPARAM>(address.c_str()));
    } else if (event == WEBEVENT_SCRIPTERROR && !m_silent) {
        YkMessageBox(m_hWnd, header.ScriptErrorText().c_str(), L"脚本错误", MB_ICONWARNING);
    }
}

void CWebCtrlWnd::Navigate(const wchar_t* url, DWORD flags, const wchar_t* targetFrame, const wchar_t* headers,
                           const void* postData, DWORD postDataLength) {
    const auto browser = m_browser;
    if (!browser || util::ViewOf(url).empty())
        return;
    const std::string_view body(static_cast<const char*>(postData), postData ? postDataLength : 0);
    browser->Navigate({url, std::wstring(util::ViewOf(headers)), std::string(body)}, flags, util::ViewOf(targetFrame));
}

void CWebCtrlWnd::GoBack() {
    if (const auto browser = m_browser)
        browser->GoBack();
}

void CWebCtrlWnd::GoForward() {
    if (const auto browser = m_browser)
        browser->GoForward();
}

HRESULT CWebCtrlWnd::ExecWB(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out) {
    const auto browser = m_browser;
    return browser ? browser->Exec(command, option, in, out) : E_UNEXPECTED;
}

DWORD CWebCtrlWnd::ReqWebURL(const tagwrReqMsg* request) {
    if (!request || !m_downloads)
        return 0;
    return m_downloads->Start(*request, request->notifyWnd ? request->notifyWnd : ::GetParent(m_hWnd));
}

const tagwrRspMsg* CWebCtrlWnd::OnRspWebURL(WPARAM request) const {
    return m_downloads ? m_downloads->Find(request) : nullptr;
}

void CWebCtrlWnd::OnRspWebURLComplete(WPARAM request) {
    if (m_downloads)
        m_downloads->Forget(request);
}
