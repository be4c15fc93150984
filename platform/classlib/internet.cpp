#include <classlib/internet.h>

#include <util/gzip.h>
#include <util/text.h>

#include <wininet.h>

#include <array>

namespace util {
namespace {

using Step = InternetError::Step;

constexpr size_t kLargestBody = size_t{64} << 20;
constexpr size_t kReadSize = 8192;
constexpr size_t kHeaderRoom = 256;

void Check(bool succeeded, Step step) {
    if (succeeded)
        return;
    const DWORD error = GetLastError();
    const bool unreachable = error == ERROR_INTERNET_CANNOT_CONNECT || error == ERROR_INTERNET_NAME_NOT_RESOLVED;
    throw InternetError(unreachable ? Step::Connect : step);
}

UniqueInternet Own(HINTERNET handle, Step step) {
    Check(handle != nullptr, step);
    return UniqueInternet(handle);
}

void SetOption(HINTERNET handle, DWORD option, DWORD value) {
    InternetSetOptionW(handle, option, &value, sizeof value);
}

std::optional<DWORD> HeaderNumber(HINTERNET request, DWORD header) {
    DWORD number = 0;
    DWORD size = sizeof number;
    if (!HttpQueryInfoW(request, header | HTTP_QUERY_FLAG_NUMBER, &number, &size, nullptr))
        return std::nullopt;
    return number;
}

std::wstring HeaderText(HINTERNET request, DWORD header) {
    std::array<wchar_t, kHeaderRoom> text{};
    DWORD size = sizeof text;
    return HttpQueryInfoW(request, header, text.data(), &size, nullptr) ? text.data() : L"";
}

} // namespace

std::optional<Url> ParseUrl(std::wstring_view address) {
    const std::wstring text(address.substr(0, address.find(L'#')));
    // A length without a buffer asks for a pointer into the text.
    URL_COMPONENTSW parts{
        .dwStructSize = sizeof parts, .dwHostNameLength = 1, .dwUrlPathLength = 1, .dwExtraInfoLength = 1};
    if (text.empty() || !InternetCrackUrlW(text.c_str(), 0, 0, &parts) || parts.dwHostNameLength == 0)
        return std::nullopt;
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        return std::nullopt;

    Url url{.server = {parts.lpszHostName, parts.dwHostNameLength},
            .port = parts.nPort,
            .secure = parts.nScheme == INTERNET_SCHEME_HTTPS};
    url.object.append(std::wstring_view(parts.lpszUrlPath, parts.dwUrlPathLength));
    url.object.append(std::wstring_view(parts.lpszExtraInfo, parts.dwExtraInfoLength));
    return url;
}

void CloseInternetHandle(HANDLE handle) {
    InternetCloseHandle(handle);
}

void HttpFile::AddHeaders(std::wstring_view headers) {
    if (headers.empty())
        return;
    Check(HttpAddRequestHeadersW(m_request.get(), headers.data(), static_cast<DWORD>(headers.size()),
                                 HTTP_ADDREQ_FLAG_ADD_IF_NEW),
          Step::OpenRequest);
}

void HttpFile::Send(std::string_view body) {
    Check(
        HttpSendRequestW(m_request.get(), nullptr, 0, const_cast<char*>(body.data()), static_cast<DWORD>(body.size())),
        Step::Send);
}

void HttpFile::BeginSend(DWORD length) {
    INTERNET_BUFFERSW buffers{.dwStructSize = sizeof buffers, .dwBufferTotal = length};
    Check(HttpSendRequestExW(m_request.get(), &buffers, nullptr, 0, 0), Step::Send);
}

void HttpFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        Check(InternetWriteFile(m_request.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written) &&
                  written > 0,
              Step::Send);
        bytes.remove_prefix(written);
    }
}

void HttpFile::EndSend() {
    Check(HttpEndRequestW(m_request.get(), nullptr, 0, 0), Step::Send);
}

DWORD HttpFile::Status() const {
    // Sending can seem to succeed although the server never answered.
    const DWORD status = HeaderNumber(m_request.get(), HTTP_QUERY_STATUS_CODE).value_or(0);
    if (status == 0)
        throw InternetError(Step::Receive);
    return status;
}

std::wstring HttpFile::ContentType() const {
    return HeaderText(m_request.get(), HTTP_QUERY_CONTENT_TYPE);
}

std::string HttpFile::ReadAll() {
    std::string body;
    std::array<char, kReadSize> piece;
    DWORD read = 0;
    do {
        Check(InternetReadFile(m_request.get(), piece.data(), kReadSize, &read), Step::Receive);
        body.append(piece.data(), read);
    } while (read > 0 && body.size() <= kLargestBody);

    const DWORD announced = HeaderNumber(m_request.get(), HTTP_QUERY_CONTENT_LENGTH).value_or(0);
    if (body.size() > kLargestBody || body.size() < announced)
        throw InternetError(Step::Receive);

    const std::wstring encoding = HeaderText(m_request.get(), HTTP_QUERY_CONTENT_ENCODING);
    if (!EqualsNoCase(encoding, L"gzip") && !EqualsNoCase(encoding, L"deflate"))
        return body;
    auto inflated = InflateHttpBody(body, kLargestBody);
    if (!inflated)
        throw InternetError(Step::Receive);
    return std::move(*inflated);
}

HttpFile HttpConnection::OpenRequest(const wchar_t* verb, const std::wstring& object) {
    const DWORD flags = INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                        INTERNET_FLAG_NO_UI | (m_secure ? INTERNET_FLAG_SECURE : 0);
    UniqueInternet request =
        Own(HttpOpenRequestW(m_connection.get(), verb, object.c_str(), nullptr, nullptr, nullptr, flags, 0),
            Step::OpenRequest);
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT})
        SetOption(request.get(), option, m_timeoutMs);
    return HttpFile(std::move(request));
}

InternetSession::InternetSession(std::chrono::milliseconds timeout)
    : m_session(Own(InternetOpenW(L"Plinth", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0), Step::Connect)),
      m_timeoutMs(static_cast<DWORD>(timeout.count())) {}

HttpConnection InternetSession::Connect(const std::wstring& server, WORD port, bool secure) {
    return {Own(InternetConnectW(m_session.get(), server.c_str(), port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0),
                Step::Connect),
            secure, m_timeoutMs};
}

} // namespace util
