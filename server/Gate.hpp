/// The service's door: it takes every connection, waits on one thread until a request has arrived
/// whole, and only then hands it to a worker, so that a slow or silent client holds no worker.
/// The answer goes out on the same thread, and the connection then closes. TLS handshakes, which
/// cost the most of the talking, run on threads of their own, shared out between households.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace orbivane::accounts {

/// One whole request as it came, with who sent it.
struct Arrival {
    std::string bytes;
    std::string address;
    int port = 0;
};

struct GateLimits {
    /// Each takes one request at a time; a request that waits for a password hash holds one.
    int workers = 32;
    /// Of those, for the requests from one household at once: a few players behind one router
    /// all start their games, but a crowd from there waits behind its own. More are answered
    /// 503 at once.
    int workersPerHousehold = 8;
    /// For the TLS handshakes. The next is of the household that has had the fewest of late, so
    /// that a crowd that only shakes hands holds up each player by a handshake or two at most.
    int handshakers = 2;
    /// Connections open at once, each holding up to a request's worth of memory. When they are all
    /// taken, one that has had its answer goes, or else the oldest that is still arriving.
    int connections = 2048;
    /// For a connection that has sent nothing yet, or not finished its TLS handshake.
    std::chrono::milliseconds silence = std::chrono::seconds(5);
    /// For the whole request, from the moment the connection was taken.
    std::chrono::milliseconds arrival = std::chrono::seconds(15);
    /// For the answer to leave, and then for the client to hang up.
    std::chrono::milliseconds sending = std::chrono::seconds(15);
    std::chrono::milliseconds lingering = std::chrono::seconds(2);
    /// A longer head, or a body said to be longer, is handed on as it is, to be refused.
    std::size_t largestHead = 16 << 10;
    std::size_t largestBody = 64 << 10;
};

/// An answer, and the moment before which it must not leave; it waits for that on no thread.
struct Departure {
    std::string bytes;
    std::chrono::steady_clock::time_point notBefore = {};
};

/// A PEM certificate and its private key, for speaking TLS.
struct TlsFiles {
    std::string certificate;
    std::string privateKey;
};

class Gate {
public:
    /// Runs on a worker: the answer, which the connection closes after.
    using Answerer = std::function<Departure(const Arrival&)>;

    /// Listens at once. Throws `std::runtime_error` when it cannot, or cannot use the files.
    Gate(const std::string& host, int port, const TlsFiles* tls, GateLimits limits,
         Answerer answerer);
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate();

    /// The port listened on, which may have been chosen by the system.
    int port() const;

    /// Takes connections until the process ends.
    void run();

private:
    class Door;
    std::unique_ptr<Door> _door;
};

} // namespace orbivane::accounts
