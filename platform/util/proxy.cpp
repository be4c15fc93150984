#include <util/proxy.h>

#include <classlib/handles.h>
#include <classlib/string.h>
#include <util/fixed_text.h>

#include <wininet.h>

#include <string>

namespace {

using UniqueInternet = util::Unique<HINTERNET, &::InternetCloseHandle>;

// INTERNET_PROXY_INFO for the 8-bit functions; the system's header declares only the wide form.
struct ProxyInfo {
    DWORD dwAccessType;
    const char* lpszProxy;
    const char* lpszProxyBypass;
};

// A query stores the texts behind the record.
struct ProxyOption {
    ProxyInfo info;
    char texts[2 * INTERNET_MAX_URL_LENGTH];
};

bool SetTextOption(HINTERNET handle, DWORD option, const char* text) {
    std::string copy(util::ViewOf(text));
    return InternetSetOptionA(handle, option, copy.data(), static_cast<DWORD>(copy.size()));
}

DWORD StatusOf(HINTERNET request) {
    DWORD status = 0;
    DWORD size = sizeof(status);
    HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr);
    return status;
}

bool FetchThroughProxy(const char* url, const char* userName, const char* password) {
    const UniqueInternet session(InternetOpenA("Plinth", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session)
        return false;
    constexpr DWORD kFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION |
                             INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTO_REDIRECT;
    const UniqueInternet request(InternetOpenUrlA(session.get(), url, nullptr, 0, kFlags, 0));
    if (!request)
        return false;

    // The credentials go out only when the proxy asks for them.
    if (StatusOf(request.get()) == HTTP_STATUS_PROXY_AUTH_REQ) {
        SetTextOption(request.get(), INTERNET_OPTION_PROXY_USERNAME, userName);
        SetTextOption(request.get(), INTERNET_OPTION_PROXY_PASSWORD, password);
        if (!HttpSendRequestA(request.get(), nullptr, 0, nullptr, 0))
            return false;
    }
    const DWORD status = StatusOf(request.get());
    return status >= HTTP_STATUS_OK && status < HTTP_STATUS_BAD_REQUEST;
}

} // namespace

int SetWinetProxy(const char* proxy, const char* userName, const char* password, const char* testUrl) {
    ProxyInfo info{.dwAccessType = INTERNET_OPEN_TYPE_DIRECT};
    if (!util::ViewOf(proxy).empty())
        info = {.dwAccessType = INTERNET_OPEN_TYPE_PROXY, .lpszProxy = proxy, .lpszProxyBypass = ""};
    if (!InternetSetOptionA(nullptr, INTERNET_OPTION_PROXY, &info, sizeof(info)))
        return 0;
    return util::ViewOf(testUrl).empty() || FetchThroughProxy(testUrl, userName, password);
}

int GetWinetProxy(char* proxy, int room) {
    ProxyOption option{};
    DWORD size = sizeof(option);
    if (!proxy || room <= 0 || !InternetQueryOptionA(nullptr, INTERNET_OPTION_PROXY, &option, &size) ||
        option.info.dwAccessType != INTERNET_OPEN_TYPE_PROXY)
        return 0;

    const std::string_view text = util::ViewOf(option.info.lpszProxy);
    const std::span field(proxy, static_cast<size_t>(room));
    return text.size() < field.size() && util::CopyCut(field, text) > 0;
}
