// A small HTTP server on 127.0.0.1 that answers from a thread of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

struct HttpRequest {
    std::string head; // The request line and the headers. A client that speaks TLS leaves its first bytes here.
    std::string body;

    // Such as "GET /a/b HTTP/1.1".
    std::string Line() const { return head.substr(0, head.find('\r')); }
    bool IsTls() const { return head.starts_with("\x16\x03"); }
};

// A whole answer. Each of `headers` ends with "\r\n".
std::string HttpAnswer(std::string_view body, int status = 200, std::string_view headers = {});

class LoopbackServer {
public:
    // Answers the bytes to send before the connection is closed, or nothing to leave the client waiting.
    using Handler = std::function<std::optional<std::string>(const HttpRequest&)>;

    explicit LoopbackServer(Handler handler);
    // Sends the same bytes to every request.
    explicit LoopbackServer(const std::string& answer);
    ~LoopbackServer();

    std::uint16_t Port() const;
    std::wstring Url(std::wstring_view object, std::wstring_view scheme = L"http") const;
    // A request is listed before it is answered.
    std::vector<HttpRequest> Requests() const;
    // Drops the waiting clients and refuses new ones.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace test
