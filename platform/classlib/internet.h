// Blocking HTTP over WinINet: a session makes connections, and a connection opens requests.
#pragma once

#include <classlib/handles.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace util {

inline constexpr WORD kHttpPort = 80;
inline constexpr DWORD kHttpOk = 200;

struct Url {
    std::wstring server;
    std::wstring object; // The path with its query.
    WORD port = kHttpPort;
    bool secure = false;
};

// Nothing unless the text is an http or https address with a server.
UTIL_API std::optional<Url> ParseUrl(std::wstring_view address);

// What the classes below throw.
class InternetError : public std::runtime_error {
public:
    enum class Step { Connect, OpenRequest, Send, Receive };

    explicit InternetError(Step step) : std::runtime_error("HTTP exchange failed"), m_step(step) {}
    Step FailedStep() const { return m_step; }

private:
    Step m_step;
};

UTIL_API void CloseInternetHandle(HANDLE handle);
using UniqueInternet = Unique<HANDLE, &CloseInternetHandle>;

// One request and its answer. It must not outlive its connection.
class UTIL_API HttpFile {
public:
    // Adds "Name: value" lines, except those that the request has already.
    void AddHeaders(std::wstring_view headers);

    // Either Send, or BeginSend, Write until `length` bytes have gone, and EndSend.
    void Send(std::string_view body = {});
    void BeginSend(DWORD length);
    void Write(std::string_view bytes);
    void EndSend();

    DWORD Status() const;
    std::wstring ContentType() const;
    // The whole body, inflated if it came compressed. One that breaks off or is absurdly large is an error.
    std::string ReadAll();

private:
    friend class HttpConnection;
    explicit HttpFile(UniqueInternet request) : m_request(std::move(request)) {}

    UniqueInternet m_request;
};

// It must not outlive its session. The server is first reached when a request is sent.
class UTIL_API HttpConnection {
public:
    HttpFile OpenRequest(const wchar_t* verb, const std::wstring& object);

private:
    friend class InternetSession;
    HttpConnection(UniqueInternet connection, bool secure, DWORD timeoutMs)
        : m_connection(std::move(connection)), m_secure(secure), m_timeoutMs(timeoutMs) {}

    UniqueInternet m_connection;
    bool m_secure;
    DWORD m_timeoutMs;
};

// Uses the system's proxy settings.
class UTIL_API InternetSession {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout = std::chrono::seconds(30);

    // `timeout` bounds each wait for the server.
    explicit InternetSession(std::chrono::milliseconds timeout = kDefaultTimeout);

    HttpConnection Connect(const std::wstring& server, WORD port, bool secure);

private:
    UniqueInternet m_session;
    DWORD m_timeoutMs;
};

} // namespace util
