#include "support/loopback_server.h"

#include <classlib/string.h>

#include <winsock2.h>

#include <array>
#include <atomic>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace test {
namespace {

class Socket {
public:
    explicit Socket(SOCKET socket) : m_socket(socket) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { closesocket(m_socket); }
    operator SOCKET() const { return m_socket; }

private:
    SOCKET m_socket;
};

size_t ContentLength(const std::string& head) {
    constexpr std::string_view kName = "Content-Length:";
    const size_t at = head.find(kName);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + kName.size()));
}

} // namespace

struct LoopbackServer::State {
    Handler handler;
    std::optional<Socket> listener;
    std::uint16_t port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<HttpRequest> requests;
    std::thread thread;

    // Every wait ends when the server stops, so no client can hang a test.
    bool WaitToRead(SOCKET socket) const {
        while (!stopping) {
            timeval poll{.tv_usec = 10'000};
            fd_set readable{.fd_count = 1, .fd_array = {socket}};
            if (select(0, &readable, nullptr, nullptr, &poll) != 0)
                return true;
        }
        return false;
    }

    bool Receive(SOCKET client, std::string& bytes) const {
        std::array<char, 4096> piece;
        const int count = WaitToRead(client) ? recv(client, piece.data(), piece.size(), 0) : 0;
        bytes.append(piece.data(), std::max(count, 0));
        return count > 0;
    }

    HttpRequest ReadRequest(SOCKET client) const {
        constexpr std::string_view kHeadEnd = "\r\n\r\n";
        HttpRequest request;
        while (request.head.find(kHeadEnd) == std::string::npos) {
            if (!Receive(client, request.head) || request.IsTls())
                return request;
        }
        const size_t headSize = request.head.find(kHeadEnd) + kHeadEnd.size();
        request.body = request.head.substr(headSize);
        request.head.resize(headSize);
        while (request.body.size() < ContentLength(request.head) && Receive(client, request.body)) {
        }
        return request;
    }

    void Serve() {
        std::list<Socket> waiting;
        while (WaitToRead(*listener)) {
            const SOCKET client = waiting.emplace_back(accept(*listener, nullptr, nullptr));
            const HttpRequest request = ReadRequest(client);
            {
                const std::lock_guard lock(mutex);
                requests.push_back(request);
            }
            if (const auto answer = request.IsTls() ? "" : handler(request)) {
                send(client, answer->data(), static_cast<int>(answer->size()), 0);
                waiting.pop_back();
            }
        }
    }
};

std::string HttpAnswer(std::string_view body, int status, std::string_view headers) {
    return "HTTP/1.1 " + std::to_string(status) + " Answer\r\nConnection: close\r\n" + std::string(headers) +
           "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

LoopbackServer::LoopbackServer(Handler handler) : m_state(std::make_unique<State>()) {
    WSADATA sockets;
    WSAStartup(MAKEWORD(2, 2), &sockets);
    const SOCKET listener = m_state->listener.emplace(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));

    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const name = reinterpret_cast<sockaddr*>(&address);
    int size = sizeof address;
    if (bind(listener, name, size) != 0 || listen(listener, SOMAXCONN) != 0 || getsockname(listener, name, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");

    m_state->port = ntohs(address.sin_port);
    m_state->handler = std::move(handler);
    m_state->thread = std::thread(&State::Serve, m_state.get());
}

LoopbackServer::LoopbackServer(const std::string& answer)
    : LoopbackServer([answer](const HttpRequest&) { return answer; }) {}

LoopbackServer::~LoopbackServer() {
    Stop();
    WSACleanup();
}

std::uint16_t LoopbackServer::Port() const {
    return m_state->port;
}

std::wstring LoopbackServer::Url(std::wstring_view object, std::wstring_view scheme) const {
    return std::wstring(scheme) + util::Format(L"://127.0.0.1:%d", Port()) + std::wstring(object);
}

std::vector<HttpRequest> LoopbackServer::Requests() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

void LoopbackServer::Stop() {
    m_state->stopping = true;
    if (m_state->thread.joinable())
        m_state->thread.join();
    m_state->listener.reset();
}

} // namespace test
