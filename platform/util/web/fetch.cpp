#include "util/web/fetch.h"

#include <util/code_page.h>
#include <util/file.h>
#include <util/text.h>

#include <shlwapi.h>
#include <wininet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace util::web {
namespace {

constexpr std::wstring_view kFileScheme = L"file:";
constexpr std::wstring_view kLocalFileScheme = L"file:///";

std::wstring_view Before(std::wstring_view text, std::wstring_view marks) {
    return text.substr(0, text.find_first_of(marks));
}

// The file name that the path of a URL stands for.
std::wstring Unescape(std::wstring_view urlPath) {
    std::string bytes = T2C(Before(urlPath, L"?#"), CP_UTF8);
    UrlUnescapeA(bytes.data(), nullptr, nullptr, URL_UNESCAPE_INPLACE);
    bytes.resize(std::strlen(bytes.c_str()));
    return DecodeText(bytes, {});
}

std::wstring FileOf(std::wstring_view address) {
    for (const std::wstring_view scheme : {kLocalFileScheme, kFileScheme}) {
        if (StartsWithNoCase(address, scheme))
            return Unescape(address.substr(scheme.size()));
    }
    // In a plain path "%" is an ordinary character, and so is "#" if there is such a file.
    const std::wstring path(Before(address, L"?"));
    return YKFile::IsExist(path) ? path : std::wstring(Before(path, L"#"));
}

// Percent-escapes the bytes that cannot stand in a request line, and leaves existing escapes alone.
std::wstring EscapeObject(std::string_view utf8) {
    std::wstring escaped;
    for (const unsigned char byte : utf8) {
        if (byte > ' ' && byte <= '~')
            escaped += byte;
        else
            escaped += Format(L"%%%02X", byte);
    }
    return escaped;
}

bool IsUtf8(std::string_view bytes) {
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), nullptr,
                               0) > 0;
}

} // namespace

Resource FetchHttp(const Url& url, std::wstring_view headers, std::string_view postData) {
    try {
        InternetSession session;
        HttpConnection connection = session.Connect(url.server, url.port, url.secure);
        HttpFile file =
            connection.OpenRequest(postData.empty() ? L"GET" : L"POST", EscapeObject(T2C(url.object, CP_UTF8)));
        file.AddHeaders(headers);
        file.Send(postData);
        const auto status = static_cast<long>(file.Status());
        if (status < HTTP_STATUS_OK || status >= HTTP_STATUS_AMBIGUOUS)
            return {.status = -status};
        return {.status = status, .bytes = file.ReadAll(), .contentType = file.ContentType()};
    } catch (const InternetError&) {
        return {};
    }
}

Resource Fetch(const Request& request) {
    if (EqualsNoCase(request.address, L"about:blank"))
        return {.status = kHttpOk};
    if (const auto url = ParseUrl(request.address))
        return FetchHttp(*url, request.headers, request.postData);
    auto bytes = ReadWholeFile(FileOf(request.address));
    return bytes ? Resource{.status = kHttpOk, .bytes = std::move(*bytes)} : Resource{};
}

bool IsRemote(std::wstring_view address) {
    return ParseUrl(address).has_value();
}

std::wstring Resolve(std::wstring_view base, std::wstring_view reference) {
    std::wstring text(reference);
    if (IsRemote(reference) || StartsWithNoCase(reference, kFileScheme))
        return text;
    if (!IsRemote(base)) {
        const std::wstring page = FileOf(base);
        const bool absolute = !PathIsRelativeW(text.c_str()) || text.starts_with(L'/');
        return (absolute ? L"" : page.substr(0, page.find_last_of(L"\\/") + 1)) + Unescape(reference);
    }

    std::array<wchar_t, INTERNET_MAX_URL_LENGTH> combined{};
    DWORD room = combined.size();
    return UrlCombineW(std::wstring(base).c_str(), text.c_str(), combined.data(), &room, 0) == S_OK ? combined.data()
                                                                                                    : L"";
}

std::wstring_view CharsetIn(std::wstring_view text) {
    constexpr std::wstring_view kKey = L"charset=";
    const size_t key = YK_LowercaseStrW(text).find(kKey);
    if (key == std::wstring::npos)
        return {};
    return Before(YK_TrimLeftMW(text.substr(key + kKey.size()), L" \"'"), L" \"';/>");
}

std::wstring DecodeText(std::string_view bytes, std::wstring_view charset) {
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Mark))
        return C2T(bytes.substr(kUtf8Mark.size()), CP_UTF8);
    // "gb2312", "gbk" and "gb18030". Short Chinese texts in these can happen to be valid UTF-8 as well.
    const bool chinese = StartsWithNoCase(charset, L"gb") || !IsUtf8(bytes);
    return C2T(bytes, chinese ? CP_CHINESE : CP_UTF8);
}

} // namespace util::web
