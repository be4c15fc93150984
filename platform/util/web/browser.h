// What the web control window asks of the thing that shows its pages, and what it offers in return.
#pragma once

#include "util/web/com.h"
#include "util/web/fetch.h"

#include <docobj.h>

#include <functional>
#include <memory>

namespace util::web {

struct BrowserHost {
    HWND window = nullptr;
    ComPtr<IDispatch> external;
    // Takes the events of DWebBrowserEvents2 and WEBEVENT_SCRIPTERROR. It may close the browser.
    std::function<void(DISPID event, DISPPARAMS& params)> onEvent;

    void Raise(DISPID event, std::vector<Variant> arguments) const;
    void RaiseScriptError(std::wstring_view message, std::wstring_view address, long line) const;
};

// Page script can close the browser from inside any of these, so a caller holds a reference of its own meanwhile.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void Navigate(const Request& request, DWORD flags, std::wstring_view targetFrame) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual HRESULT Exec(OLECMDID command, OLECMDEXECOPT option, VARIANT* in, VARIANT* out) = 0;

    // The global object of the page's script, which keeps the script engine alive; null without a page.
    virtual std::shared_ptr<IDispatch> Globals() = 0;

    virtual void Move(const RECT& /*area*/) {}
    virtual void Focus() {}
    // Whether the browser used up the key.
    virtual bool TranslateKey(MSG& message) = 0;

    virtual void Close() = 0;
};

// Null where the system cannot show HTML.
std::shared_ptr<Browser> OpenSystemBrowser(const BrowserHost& host);
// Runs the scripts of its pages and renders nothing.
std::shared_ptr<Browser> OpenScriptBrowser(const BrowserHost& host);

} // namespace util::web
