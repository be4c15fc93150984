#include "util/web/browser.h"

#include <classlib/string.h>
#include <util/web_events.h>

namespace util::web {

void BrowserHost::Raise(DISPID event, std::vector<Variant> arguments) const {
    Arguments list(std::move(arguments));
    DISPPARAMS params = list.Params();
    onEvent(event, params);
}

void BrowserHost::RaiseScriptError(std::wstring_view message, std::wstring_view address, long line) const {
    Raise(WEBEVENT_SCRIPTERROR, {Variant(message), Variant(address), Variant(line)});
}

} // namespace util::web

std::wstring tagWebEventNMHDR::Text(UINT index) const {
    return params ? util::web::TextOf(util::web::ArgumentAt(*params, index)).value_or(L"") : L"";
}

long tagWebEventNMHDR::Number(UINT index) const {
    return params ? util::web::NumberOf(util::web::ArgumentAt(*params, index)) : 0;
}

std::wstring tagWebEventNMHDR::ScriptErrorText() const {
    return util::Format(L"%s(%ld): %s", Text(1).c_str(), Number(2), Text(0).c_str());
}
