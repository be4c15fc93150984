// Downloads for a page, which the web control carries out and answers later.
#include "webbridge/http_url.h"
#include "webbridge/page_call.h"

#include <plinth/webbridge/yk_web_ctrl.h>

#include <util/code_page.h>
#include <util/fixed_text.h>

#include <utility>

using namespace plinth;

std::optional<HttpUrlParts> SplitHttpUrl(std::wstring_view url) {
    constexpr std::wstring_view kPlainScheme = L"http://";
    constexpr std::wstring_view kSecureScheme = L"https://";
    constexpr long kPlainPort = 80;
    constexpr long kSecurePort = 443;

    const bool secure = util::StartsWithNoCase(url, kSecureScheme);
    if (secure || util::StartsWithNoCase(url, kPlainScheme))
        url.remove_prefix((secure ? kSecureScheme : kPlainScheme).size());

    const size_t firstSlash = url.find(L'/');
    if (firstSlash == std::wstring_view::npos)
        return std::nullopt;
    const size_t lastSlash = url.rfind(L'/');
    const std::wstring_view server = url.substr(0, firstSlash);
    const auto withPort = util::SplitOnce(server, L":");
    const long port = withPort ? YK_wtol(withPort->after) : secure ? kSecurePort : kPlainPort;
    if (port == 0 || !std::in_range<WORD>(port))
        return std::nullopt;
    return HttpUrlParts{withPort ? withPort->before : server, url.substr(firstSlash, lastSlash - firstSlash),
                        url.substr(lastSlash + 1), static_cast<WORD>(port), secure};
}

namespace {

// `segment` must outlive the use of the request, which points at it. An address that cannot be split still goes to
// the control, without a server, so that the page hears that it failed.
bool SetSplitUrl(tagwrReqMsg& request, std::wstring_view url, std::string& segment) {
    const auto parts = SplitHttpUrl(url);
    segment = parts ? T2C(parts->segment, CP_UTF8) : std::string();
    request.mode = WEBREQ_SPLIT_URL;
    request.segment = segment.c_str();
    request.segmentSize = static_cast<DWORD>(segment.size() + 1);
    if (!parts)
        return true;
    request.secure = parts->secure;
    request.port = parts->port;
    return util::CopyWhole(request.url, parts->host) && util::CopyWhole(request.directory, parts->directory);
}

} // namespace

void CWebProcess::OnReqDownLoad(UINT, NMHDR* header, long* handled) {
    enum { kMode, kTarget, kExtra, kLineCount };
    enum { kUrl, kFunction, kFieldCount };
    const PageCall call(header, handled);
    call.Reply(L"0");
    const auto lines = call.Lines();
    CYKWebCtrl* control = Control();
    if (lines.size() < kLineCount || !control)
        return;
    auto target = splitStringExW(lines[kTarget], L"|");
    target.resize(kFieldCount);

    tagwrReqMsg request{.notifyWnd = GetParent(control->GetSafeHwnd()), .mode = WEBREQ_WHOLE_URL};
    std::string segment;
    // Kept in a byte, so that "256" asks for mode 0.
    const auto mode = static_cast<BYTE>(WToI(lines[kMode]));
    const bool addressed = mode == WEBREQ_WHOLE_URL
                               ? util::CopyWhole(request.url, target[kUrl])
                               : mode == WEBREQ_SPLIT_URL && SetSplitUrl(request, target[kUrl], segment);
    if (addressed && util::CopyWhole(request.function, target[kFunction]) &&
        util::CopyWhole(request.extra, lines[kExtra]))
        control->ReqWebURL(&request);
}
