/// A connection of a test's own to the service on loopback, which sends what it is told when it is
/// told, from another loopback address when asked; and the requests that it sends.
#pragma once

#include "ServiceFixture.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orbivane::accounts {

using Clock = std::chrono::steady_clock;

struct RawAnswer {
    int status = 0;
    std::string head;
    std::string body;

    std::string header(std::string_view name) const {
        const auto at = head.find(fmt::format("\r\n{}: ", name));
        if (at == std::string::npos)
            return "";
        const auto start = at + name.size() + 4;
        return head.substr(start, head.find("\r\n", start) - start);
    }
};

/// A connection of our own to the service on loopback, which sends what we say when we say it.
class Wire {
public:
    /// From `from`, another of the loopback addresses, when given.
    explicit Wire(int port, const std::string& from = "")
        : _socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        if (!from.empty()) {
            inet_pton(AF_INET, from.c_str(), &address.sin_addr);
            _isFromThere =
                ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        }
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Not waited for: a service that takes no connections must not stall the test.
        [[maybe_unused]] const int connecting =
            ::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    ~Wire() { ::close(_socket); }

    /// False when it could not send from the address that it was given.
    bool isFromThere() const { return _isFromThere; }

    /// False when the connection is not up within the time, or is gone.
    bool send(std::string_view bytes, Clock::duration within = 1s) {
        const auto deadline = Clock::now() + within;
        while (!bytes.empty() && Clock::now() < deadline) {
            pollfd ready{.fd = _socket, .events = POLLOUT, .revents = 0};
            ::poll(&ready, 1, 10);
            const ssize_t sent = ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent > 0)
                bytes.remove_prefix(static_cast<std::size_t>(sent));
            else if (errno != EAGAIN && errno != ENOTCONN)
                return false;
        }
        return bytes.empty();
    }

    /// Exactly as many bytes as `into` holds; false when they do not come within the time.
    bool receive(std::string& into, Clock::duration within) {
        const auto deadline = Clock::now() + within;
        std::size_t got = 0;
        while (got < into.size() && Clock::now() < deadline) {
            pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
            ::poll(&ready, 1, 10);
            const ssize_t count = ::recv(_socket, into.data() + got, into.size() - got, 0);
            if (count > 0)
                got += static_cast<std::size_t>(count);
            else if (count == 0 || errno != EAGAIN)
                break;
        }
        return got == into.size();
    }

    /// What comes until the service hangs up; no status when it does not within the time.
    RawAnswer answer(Clock::duration within) {
        const auto deadline = Clock::now() + within;
        std::string got;
        for (char chunk[4096]; Clock::now() < deadline;) {
            pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
            ::poll(&ready, 1, 10);
            const ssize_t count = ::recv(_socket, chunk, sizeof chunk, 0);
            if (count == 0)
                return parse(got);
            if (count > 0)
                got.append(chunk, static_cast<std::size_t>(count));
            else if (errno != EAGAIN)
                break;
        }
        return {};
    }

private:
    static RawAnswer parse(const std::string& got) {
        const auto end = got.find("\r\n\r\n");
        if (!got.starts_with("HTTP/1.1 ") || end == std::string::npos)
            return {};
        return {std::stoi(got.substr(9, 3)), got.substr(0, end + 2), got.substr(end + 4)};
    }

    int _socket;
    bool _isFromThere = true;
};

inline std::string rawRequest(std::string_view method, std::string_view path, std::string_view body,
                              std::string_view token = "") {
    const std::string authorization =
        token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token);
    return fmt::format("{} /1/{} HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Application-Id: {}\r\n"
                       "X-Rest-Key: {}\r\n{}Content-Type: application/json\r\n"
                       "Content-Length: {}\r\n\r\n{}",
                       method, path, settings::applicationId, settings::restKey, authorization,
                       body.size(), body);
}

} // namespace orbivane::accounts
