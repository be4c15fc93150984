#include <util/proxy.h>

#include <classlib/handles.h>
#include <classlib/string.h>
#include <util/code_page.h>
#include <util/fixed_text.h>

#include <wininet.h>

#include <string>

namespace {

using UniqueInternet = util::Unique<HINTERNET, &::InternetCloseHandle>;

constexpr DWORD kDirect = PROXY_TYPE_DIRECT;

INTERNET_PER_CONN_OPTION_LISTW DefaultConnection(std::span<INTERNET_PER_CONN_OPTIONW> options) {
    return {.dwSize = sizeof(INTERNET_PER_CONN_OPTION_LISTW),
            .dwOptionCount = static_cast<DWORD>(options.size()),
            .pOptions = options.data()};
}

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
    std::wstring server = C2T(util::ViewOf(proxy));
    INTERNET_PER_CONN_OPTIONW options[] = {
        {INTERNET_PER_CONN_PROXY_SERVER, {.pszValue = server.data()}},
        {INTERNET_PER_CONN_FLAGS, {.dwValue = server.empty() ? kDirect : kDirect | PROXY_TYPE_PROXY}},
    };
    // A direct connection leaves the address in the settings, for the user to switch on again.
    INTERNET_PER_CONN_OPTION_LISTW list = DefaultConnection(std::span(options).subspan(server.empty() ? 1 : 0));
    if (!InternetSetOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, sizeof(list)))
        return 0;
    InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0);
    InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
    return util::ViewOf(testUrl).empty() || FetchThroughProxy(testUrl, userName, password);
}

int GetWinetProxy(char* proxy, int room) {
    INTERNET_PER_CONN_OPTIONW options[] = {{INTERNET_PER_CONN_PROXY_SERVER}, {INTERNET_PER_CONN_FLAGS}};
    INTERNET_PER_CONN_OPTION_LISTW list = DefaultConnection(options);
    DWORD size = sizeof(list);
    if (!proxy || room <= 0 || !InternetQueryOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, &size))
        return 0;
    const auto& [server, flags] = options;
    const util::UniqueGlobal owner(server.Value.pszValue);

    const std::string text = T2C(util::ViewOf(server.Value.pszValue));
    const std::span field(proxy, static_cast<size_t>(room));
    return (flags.Value.dwValue & PROXY_TYPE_PROXY) && text.size() < field.size() && util::CopyCut(field, text) > 0;
}
