/*
 * Serves each connection for one request, with all sockets driven by a single epoll loop in
 * Door::run. A connection is read until its request is whole, queued for a worker, and given the
 * answer that the worker leaves in a second queue; it is then sent, drained and closed. TLS
 * handshakes take the same kind of detour through other threads. Those threads report back through
 * queues under one mutex and an eventfd that wakes the loop, so stages, lists and deadlines change
 * on the loop's thread alone.
 */
#include "server/Gate.hpp"

#include "server/FairWorkers.hpp"
#include "server/Households.hpp"
#include "server/RequestHeads.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orbivane::accounts {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Descriptors left free for the database and the log.
constexpr int spareDescriptors = 64;
constexpr std::size_t readChunk = 16 << 10;
/// What a client may still send after its answer before it is cut off.
constexpr std::size_t mostDrained = 1 << 20;
constexpr int eventsAtOnce = 256;
/// How often deadlines are looked at.
constexpr auto tick = 100ms;
/// Sent once the head of a request that asks for it is in, and the body may follow.
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";

// How a step on a socket came out. WantRead and WantWrite name what to wait for, which under TLS
// need not match the call: a read may have to wait until the socket can be written. Ended covers a
// hang-up as well as an error, and leads to closing.
enum class Flow { Done, WantRead, WantWrite, Ended };

// A connection moves through these in order and never back. While Answering it is neither watched
// nor closed, so the descriptor that travels with its job still means the same connection when the
// answer returns.
enum class Stage { Arriving, Answering, Sending, Lingering };

// Owned by Door::_connections under its descriptor. Destroying it frees the TLS state but leaves
// the socket open, which is why Door::close closes that itself.
struct Connection {
    int socket = -1;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    // True from the start for plain connections; admit clears it when there is a handshake to
    // make.
    bool shookHands = true;
    /// The handshake has had a first turn: its server's part, which costs the most, is done.
    bool isShakingHands = false;
    /// A handshaker has it: nothing else touches it meanwhile, nor closes it.
    bool isWithHandshaker = false;
    /// The interim answer has gone, and the final one must not repeat it.
    bool saidGoOn = false;
    Stage stage = Stage::Arriving;
    // Both limits on arriving count from here and nothing renews it, so sending a byte now and
    // then buys no more time.
    Clock::time_point taken = Clock::now();
    /// Of the sending or lingering.
    Clock::time_point deadline = {};
    std::string address;
    std::string household;
    int port = 0;
    /// The request as it arrives, then the answer as it leaves.
    std::string bytes;
    /// Where the line of the head that has not ended yet starts.
    std::size_t headScanned = 0;
    /// The request's length once its head is in.
    std::optional<std::size_t> whole;
    // How much of the answer has left, kept between turns so that a partial send goes on where it
    // stopped.
    std::size_t sent = 0;
    std::size_t drained = 0;
    // Whether epoll knows the socket, which decides between adding and modifying in watch.
    bool watched = false;
    /// Among those that make way when every connection is taken: the arriving or the lingering.
    std::list<Connection*>::iterator placeInLine;
};

// An IPv4 client that reaches an IPv6 socket shows up as a mapped address. Its last four bytes are
// written as plain IPv4, so that the same client has the same text on either kind of socket.
std::string numericAddress(const sockaddr_storage& peer, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(peer);
        port = ntohs(v4.sin_port);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return text;
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
    port = ntohs(v6.sin6_port);
    if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) // NOLINT(*-pointer-arithmetic)
        inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
    else
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    return text;
}

// Tries each address the host resolves to and keeps the first that can be both bound and listened
// on; a failed one is closed before the next is tried.
int listenOn(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0) {
        // Frees the list on every way out, the return from inside the loop included.
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> guard(found, freeaddrinfo);
        for (const addrinfo* address = found; address; address = address->ai_next) {
            const int listener =
                ::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         address->ai_protocol);
            if (listener < 0)
                continue;
            // Not SO_REUSEPORT: a second service must not share the port unnoticed.
            const int yes = 1;
            // Lets a restarted service bind while connections of its previous run are still in
            // TIME_WAIT.
            setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (::bind(listener, address->ai_addr, address->ai_addrlen) == 0 &&
                ::listen(listener, SOMAXCONN) == 0)
                return listener;
            ::close(listener);
        }
    }
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
}

// Asks the socket itself, since a requested port 0 makes the system choose one.
int boundPort(int listener) {
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    int port = 0;
    numericAddress(bound, port);
    return port;
}

// Without files the context stays null, and that null is what later tells Door to speak plain
// HTTP.
std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tlsContext(const TlsFiles* files) {
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(nullptr, SSL_CTX_free);
    if (!files)
        return context;
    context.reset(SSL_CTX_new(TLS_server_method()));
    if (!context ||
        SSL_CTX_use_certificate_chain_file(context.get(), files->certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), files->privateKey.c_str(), SSL_FILETYPE_PEM) !=
            1 ||
        SSL_CTX_check_private_key(context.get()) != 1)
        throw std::runtime_error("cannot use the certificate " + files->certificate);
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
    // A handshake asked for again later would be made on the thread that reads requests.
    SSL_CTX_set_options(context.get(), SSL_OP_NO_RENEGOTIATION);
    // Partial writes let sendAnswer count what has left piece by piece. The moving buffer mode
    // lifts OpenSSL's demand that a repeated write come from the same address.
    SSL_CTX_set_mode(context.get(),
                     SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return context;
}

int connectionsAllowed(const GateLimits& limits) {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    // With 1024 descriptors allowed and 2048 connections wanted, 1024 - 64 = 960 are taken at
    // once.
    const auto usable = static_cast<long long>(descriptors.rlim_cur) - spareDescriptors;
    return static_cast<int>(std::clamp<long long>(usable, 1, limits.connections));
}

// Must follow the failed call directly and on the same thread: SSL_get_error also consults that
// thread's error queue. The queue is emptied afterwards, or an old error would be blamed on the
// next connection.
Flow tlsFlow(SSL* tls, int outcome) {
    const int error = SSL_get_error(tls, outcome);
    ERR_clear_error();
    return error == SSL_ERROR_WANT_READ    ? Flow::WantRead
           : error == SSL_ERROR_WANT_WRITE ? Flow::WantWrite
                                           : Flow::Ended;
}

// Reads errno, so no other call may come between the socket call and this one. An interrupted call
// counts as waiting, because epoll reports the socket again if it is still ready.
Flow socketFlow(ssize_t outcome, Flow waiting) {
    if (outcome == 0)
        return Flow::Ended;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? waiting : Flow::Ended;
}

/// Adds what has come to the request, until it holds `most` bytes.
Flow receive(Connection& connection, std::size_t most) {
    char chunk[readChunk];
    // Goes on until nothing more can be had or the limit is reached. Stopping earlier could strand
    // bytes that the TLS layer has already taken from the socket, which epoll does not see.
    while (connection.bytes.size() < most) {
        const std::size_t wanted = std::min(sizeof chunk, most - connection.bytes.size());
        if (connection.tls) {
            const int got = SSL_read(connection.tls.get(), chunk, static_cast<int>(wanted));
            if (got <= 0)
                return tlsFlow(connection.tls.get(), got);
            connection.bytes.append(chunk, static_cast<std::size_t>(got));
        } else {
            const ssize_t got = ::recv(connection.socket, chunk, wanted, 0);
            if (got <= 0)
                return socketFlow(got, Flow::WantRead);
            connection.bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
    return Flow::Done;
}

Flow sendAnswer(Connection& connection) {
    while (connection.sent < connection.bytes.size()) {
        const char* from = connection.bytes.data() + connection.sent;
        const std::size_t left = connection.bytes.size() - connection.sent;
        if (connection.tls) {
            const int put = SSL_write(connection.tls.get(), from, static_cast<int>(left));
            if (put <= 0)
                return tlsFlow(connection.tls.get(), put);
            connection.sent += static_cast<std::size_t>(put);
        } else {
            // Without MSG_NOSIGNAL, writing to a client that has hung up would raise SIGPIPE,
            // which by default ends the process.
            const ssize_t put = ::send(connection.socket, from, left, MSG_NOSIGNAL);
            if (put <= 0)
                return socketFlow(put, Flow::WantWrite);
            connection.sent += static_cast<std::size_t>(put);
        }
    }
    return Flow::Done;
}

/// Reads and forgets what the client still sends, so that closing does not reset the connection
/// and take the answer with it.
Flow drain(Connection& connection) {
    char chunk[readChunk];
    // Reads the bare socket even under TLS, since what is thrown away need not be decrypted. The
    // total is kept in the connection, so the limit holds over all turns together.
    for (;;) {
        const ssize_t got = ::recv(connection.socket, chunk, sizeof chunk, 0);
        if (got <= 0)
            return socketFlow(got, Flow::WantRead);
        connection.drained += static_cast<std::size_t>(got);
        if (connection.drained > mostDrained)
            return Flow::Ended;
    }
}

/// For a request from a household that holds its share of the workers already.
std::string busyAnswer() {
    constexpr std::string_view body =
        R"({"error":"the service is busy: please try again in a moment"})";
    return fmt::format("HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\n"
                       "Content-Type: application/json\r\nContent-Length: {}\r\n"
                       "Connection: close\r\n\r\n{}",
                       body.size(), body);
}

/// The interim answer, when it leaves at once; a client that cannot take even that sends its body
/// after a while anyway.
bool sayGoOn(Connection& connection) {
    // A partial write counts as not said. The copy that the final answer may begin with is then
    // left in place by collectAnswers.
    if (connection.tls)
        return SSL_write(connection.tls.get(), goOn.data(), static_cast<int>(goOn.size())) ==
               static_cast<int>(goOn.size());
    return ::send(connection.socket, goOn.data(), goOn.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(goOn.size());
}

/// How long the request will be once whole, when its head tells already. A head that is too long,
/// or a body said to be too large, is handed on as it stands, for the refusal.
std::optional<std::size_t> frame(Connection& connection, const GateLimits& limits) {
    // Each call resumes at the line that had not ended, so a head that trickles in is not scanned
    // from its beginning every time.
    const std::string_view bytes = connection.bytes;
    for (auto end = bytes.find('\n', connection.headScanned); end != std::string_view::npos;
         end = bytes.find('\n', connection.headScanned)) {
        const std::string_view line =
            bytes.substr(connection.headScanned, end - connection.headScanned);
        connection.headScanned = end + 1;
        // Ends the head at an empty line, with or without a carriage return. For "GET / HTTP/1.1"
        // and "Content-Length: 5", each ended by CRLF, the head is 16 + 19 + 2 = 37 bytes and the
        // whole request 37 + 5 = 42.
        if (line.empty() || line == "\r") {
            const auto length = contentLength(bytes.substr(0, connection.headScanned));
            // Returning the head's length alone means that no body is waited for, and that arrive
            // cuts off what has come of it.
            if (!length || *length > limits.largestBody)
                return connection.headScanned;
            return connection.headScanned + static_cast<std::size_t>(*length);
        }
    }
    // Reached only when no empty line was found. As arrive reads at most largestHead bytes before
    // the length is known, a full buffer always gets a length here and the reading cannot stall.
    if (bytes.size() >= limits.largestHead)
        return bytes.size();
    return std::nullopt;
}

} // namespace

// The thread in run owns the connections, the lists and the household counts, and uses them
// without a lock. Workers see only copies of requests and answers; a handshaker also uses one
// connection's TLS state while isWithHandshaker is set.
class Gate::Door {
public:
    // Members are initialised in the order of their declaration, not of this list: _listener must
    // stay declared before _port, which is read from it.
    Door(const std::string& host, int port, const TlsFiles* tls, GateLimits limits,
         Answerer answerer)
        : _limits(limits), _answerer(std::move(answerer)), _tls(tlsContext(tls)),
          _listener(listenOn(host, port)), _port(boundPort(_listener)),
          _mostConnections(connectionsAllowed(limits)), _epoll(epoll_create1(EPOLL_CLOEXEC)),
          _wakeup(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
        if (_epoll < 0 || _wakeup < 0)
            throw std::runtime_error("cannot wait for connections");
        watchDescriptor(_listener, EPOLL_CTL_ADD, EPOLLIN);
        watchDescriptor(_wakeup, EPOLL_CTL_ADD, EPOLLIN);
        // Threads start only once the descriptors exist, since a worker may call wake as soon as
        // it has a job.
        for (int worker = 0; worker < _limits.workers; ++worker)
            _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
        if (_tls)
            _handshakers = std::make_unique<FairWorkers>(_limits.handshakers);
    }

    ~Door() {
        {
            // Set under the lock, so that a worker which has just found nothing to do cannot miss
            // the notification before it sleeps.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _workToDo.notify_all();
        // Destroying a jthread joins it, so a worker in the middle of an answer finishes first;
        // jobs still queued are dropped. The threads go before the descriptors because they write
        // to _wakeup.
        _workers.clear();
        _handshakers.reset();
        for (const auto& [socket, connection] : _connections)
            ::close(socket);
        for (const int descriptor : {_listener, _epoll, _wakeup})
            ::close(descriptor);
    }

    Door(const Door&) = delete;
    Door& operator=(const Door&) = delete;

    int port() const { return _port; }

    void run() {
        epoll_event events[eventsAtOnce];
        auto lastLook = Clock::now();
        for (;;) {
            const int count = epoll_wait(_epoll, events, eventsAtOnce, waitingTime());
            // An interrupted wait gives -1, so this loop is skipped and the timed work below still
            // gets its turn.
            for (int index = 0; index < count; ++index)
                dispatch(events[index].data.fd); // NOLINT(*-union-access)
            sendHeldAnswers();
            // The check walks over every connection, so it runs at most once per tick however
            // often events wake the loop.
            if (const auto now = Clock::now(); now - lastLook >= tick) {
                closeOverdue(now);
                resumeTaking();
                lastLook = now;
            }
        }
    }

private:
    /// Until the next look at the deadlines, or the next held answer, in milliseconds.
    int waitingTime() const {
        // A held answer due in 30 ms gives 30, one due already 0, one due in 5 s the full tick of
        // 100. Rounding up turns 0.4 ms into 1; rounding down would give 0 and spin until the
        // moment came.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(tick);
        if (!_held.empty())
            wait = std::clamp(
                std::chrono::ceil<std::chrono::milliseconds>(_held.begin()->first - Clock::now()),
                0ms, wait);
        return static_cast<int>(wait.count());
    }

    void dispatch(int descriptor) {
        if (descriptor == _listener)
            return takeConnections();
        if (descriptor == _wakeup)
            return collectAnswers();
        const auto found = _connections.find(descriptor);
        // An earlier event of the same batch may have closed this connection, for instance when
        // makeWay gave its place to a newcomer.
        if (found == _connections.end())
            return;
        Connection& connection = *found->second;
        if (connection.stage == Stage::Arriving)
            arrive(connection);
        else if (connection.stage == Stage::Sending)
            send(connection);
        else if (connection.stage == Stage::Lingering)
            linger(connection);
    }

    void takeConnections() {
        // Accepts until the queue is empty, so one event can bring in many connections.
        for (;;) {
            sockaddr_storage peer{};
            socklen_t length = sizeof peer;
            const int socket = accept4(_listener, reinterpret_cast<sockaddr*>(&peer), &length,
                                       SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) {
                // These concern one call or one client that is gone already; others may still be
                // queued behind it.
                if (errno == EINTR || errno == ECONNABORTED || errno == EPROTO)
                    continue;
                // Out of descriptors: closing one connection frees the one that the next accept
                // needs.
                if ((errno == EMFILE || errno == ENFILE) && makeWay())
                    continue;
                if (errno != EAGAIN && errno != EWOULDBLOCK)
                    pauseTaking();
                return;
            }
            // At the limit someone has to go: an older connection if makeWay finds one, otherwise
            // the newcomer, closed without a word.
            if (std::ssize(_connections) >= _mostConnections && !makeWay()) {
                ::close(socket);
                continue;
            }
            admit(socket, peer);
        }
    }

    void admit(int socket, const sockaddr_storage& peer) {
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        connection->address = numericAddress(peer, connection->port);
        connection->household = householdOf(connection->address);
        // The connection is in no list yet, so a failure here has only the socket to close.
        if (_tls) {
            connection->tls.reset(SSL_new(_tls.get()));
            if (!connection->tls || SSL_set_fd(connection->tls.get(), socket) != 1) {
                ::close(socket);
                return;
            }
            SSL_set_accept_state(connection->tls.get());
            connection->shookHands = false;
        }
        // The line keeps a bare pointer. It stays valid when the unique_ptr moves into the map
        // below, because the object itself does not move.
        connection->placeInLine = _arriving.insert(_arriving.end(), connection.get());
        watch(*connection, EPOLLIN);
        _connections.emplace(socket, std::move(connection));
    }

    /// When no descriptor is left and no connection can give one up, the listener waits until one
    /// closes, or a while: it would otherwise wake this thread without end.
    void pauseTaking() {
        // With no events asked for, the listener stays registered but silent, and newcomers wait
        // in the system's queue.
        if (!_takingPaused)
            watchDescriptor(_listener, EPOLL_CTL_MOD, 0);
        _takingPaused = true;
    }

    // Called after each close and at every tick, so a pause ends soon even when no connection
    // closes.
    void resumeTaking() {
        if (_takingPaused)
            watchDescriptor(_listener, EPOLL_CTL_MOD, EPOLLIN);
        _takingPaused = false;
    }

    /// A connection whose answer has gone gives up its place first, then the oldest of those still
    /// arriving: else a crowd that asks something small and never hangs up would keep everyone out.
    bool makeWay() {
        for (const auto* line : {&_lingering, &_arriving}) {
            // One that is with a handshaker is passed over, as its TLS state is in use on another
            // thread. Those being answered or sent to stand in neither line and are never chosen.
            const auto first = std::ranges::find_if(
                *line, [](const Connection* connection) { return !connection->isWithHandshaker; });
            if (first != line->end()) {
                // Closing erases the entry that first points to, so the search must end here.
                close(**first);
                return true;
            }
        }
        return false;
    }

    void arrive(Connection& connection) {
        if (!connection.shookHands)
            return passToHandshaker(connection);
        for (;;) {
            // The first pass reads no more than a head may hold, later ones up to the request's
            // end. With a 200-byte head and a 20000-byte body, it stops at 16384, learns the
            // length 20200, and the loop reads the rest.
            const Flow flow = receive(connection, connection.whole.value_or(_limits.largestHead));
            if (!connection.whole) {
                connection.whole = frame(connection, _limits);
                // Asked once only, when the length has just become known, and only if part of the
                // body is still to come.
                if (connection.whole && connection.bytes.size() < *connection.whole &&
                    asksToGoOn(connection.bytes))
                    connection.saidGoOn = sayGoOn(connection);
            }
            // Looked at before the flow, so a client that sends its whole request and then shuts
            // its sending side still gets an answer.
            if (connection.whole && connection.bytes.size() >= *connection.whole) {
                // Drops whatever follows the request; a connection serves just one.
                connection.bytes.resize(*connection.whole);
                return handOn(connection);
            }
            if (flow != Flow::Done)
                return await(connection, flow);
        }
    }

    /// Watched no more until its handshaker has made what it can of what has come.
    void passToHandshaker(Connection& connection) {
        // Epoll would otherwise keep reporting the bytes that the handshaker has not read yet.
        watchDescriptor(connection.socket, EPOLL_CTL_DEL, 0);
        connection.watched = false;
        connection.isWithHandshaker = true;
        // Holds the connection by reference. That works because makeWay and isOverdue both spare
        // it while isWithHandshaker is set, so it outlives the step. The outcome is judged here,
        // on the thread whose error queue it concerns.
        auto step = [this, &connection] {
            const int outcome = SSL_do_handshake(connection.tls.get());
            const Flow flow = outcome == 1 ? Flow::Done : tlsFlow(connection.tls.get(), outcome);
            {
                const std::lock_guard lock(_mutex);
                _shaken.emplace_back(connection.socket, flow);
            }
            wake();
        };
        // The exchange gives the old value: false on the first turn, which is queued under the
        // household, and true on every later one.
        if (std::exchange(connection.isShakingHands, true))
            _handshakers->addFollowUp(std::move(step));
        else
            _handshakers->add(connection.household, std::move(step));
    }

    void takeShakenHands() {
        std::deque<std::pair<int, Flow>> shaken;
        {
            const std::lock_guard lock(_mutex);
            // Swapping keeps the lock short; handshakers need not wait while the connections are
            // dealt with.
            shaken.swap(_shaken);
        }
        for (const auto& [socket, flow] : shaken) {
            Connection& connection = *_connections.at(socket);
            connection.isWithHandshaker = false;
            connection.shookHands = flow == Flow::Done;
            // The request may have come right behind the handshake, so it is read at once. If it
            // is not whole, await puts the socket back under watch.
            if (connection.shookHands)
                arrive(connection);
            else
                await(connection, flow);
        }
    }

    // The eventfd adds up what is written, so several wakes may merge into one event;
    // collectAnswers therefore takes all there is. The write can only find the counter full when
    // an event is pending anyway.
    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(_wakeup, &one, sizeof one);
    }

    // May destroy the connection. Callers do nothing with it afterwards, and this holds for
    // everything that ends here: send, linger, arrive, handOn and startSending.
    void await(Connection& connection, Flow flow) {
        if (flow == Flow::Ended)
            return close(connection);
        watch(connection, flow == Flow::WantWrite ? EPOLLOUT : EPOLLIN);
    }

    void handOn(Connection& connection) {
        // Out of the line, it can no longer be chosen to make way while a worker has its request.
        _arriving.erase(connection.placeInLine);
        connection.stage = Stage::Answering;
        // Nothing is read from it until the answer is ready.
        watchDescriptor(connection.socket, EPOLL_CTL_DEL, 0);
        connection.watched = false;
        // Counts requests that still wait in _work as well as those being answered. With 8
        // allowed, the ninth gets the 503 without being counted, since it never passes through
        // collectAnswers, where the count goes down.
        int& held = _workersHeldBy[connection.household];
        if (held >= _limits.workersPerHousehold) {
            connection.bytes = busyAnswer();
            return startSending(connection);
        }
        ++held;
        {
            const std::lock_guard lock(_mutex);
            _work.emplace_back(connection.socket, Arrival{std::move(connection.bytes),
                                                          connection.address, connection.port});
        }
        // A moved-from string has unspecified content; this makes it empty for certain.
        connection.bytes.clear();
        _workToDo.notify_one();
    }

    void work(const std::stop_token& stop) {
        for (;;) {
            std::pair<int, Arrival> job;
            {
                std::unique_lock lock(_mutex);
                _workToDo.wait(lock, [this] { return _stopping || !_work.empty(); });
                // Stopping comes before remaining jobs, which are left in the queue.
                if (_stopping || stop.stop_requested())
                    return;
                job = std::move(_work.front());
                _work.pop_front();
            }
            // Stays empty when the answerer throws. It is queued all the same, because only
            // collectAnswers gives back the household's share and lets the connection go on to
            // close.
            Departure answer;
            try {
                // Outside the lock, so that workers answer side by side.
                answer = _answerer(job.second);
            } catch (const std::exception& error) {
                // The connection closes unanswered; the service goes on.
                fmt::print(stderr, "{}\n", error.what());
            }
            {
                const std::lock_guard lock(_mutex);
                _answers.emplace_back(job.first, std::move(answer));
            }
            wake();
        }
    }

    void collectAnswers() {
        std::uint64_t count = 0;
        // Resets the counter, and must come before the queues are emptied. An answer added after
        // the swap then raises a new event; with the order turned round, its wake could be
        // swallowed and the answer left lying.
        [[maybe_unused]] const auto read = ::read(_wakeup, &count, sizeof count);
        takeShakenHands();
        std::deque<std::pair<int, Departure>> answers;
        {
            const std::lock_guard lock(_mutex);
            answers.swap(_answers);
        }
        const auto now = Clock::now();
        for (auto& [socket, answer] : answers) {
            Connection& connection = *_connections.at(socket);
            // Gives back the household's share even when the answer is held below, so a delayed
            // answer takes no place from other requests.
            if (const auto held = _workersHeldBy.find(connection.household); --held->second == 0)
                _workersHeldBy.erase(held);
            connection.bytes = std::move(answer.bytes);
            // The library that makes the answers sends the interim one too, not knowing that it
            // has gone.
            if (connection.saidGoOn && connection.bytes.starts_with(goOn))
                connection.bytes.erase(0, goOn.size());
            // A held one stays in Answering, where no deadline applies and it cannot be made to
            // give way.
            if (answer.notBefore > now)
                _held.emplace(answer.notBefore, socket);
            else
                startSending(connection);
        }
    }

    void sendHeldAnswers() {
        const auto now = Clock::now();
        // The map is sorted by moment, so the first entry that is not due ends the search.
        while (!_held.empty() && _held.begin()->first <= now) {
            startSending(*_connections.at(_held.begin()->second));
            _held.erase(_held.begin());
        }
    }

    void startSending(Connection& connection) {
        connection.stage = Stage::Sending;
        // Set once for the whole answer: turns that continue the sending do not extend it.
        connection.deadline = Clock::now() + _limits.sending;
        send(connection);
    }

    // Runs first from startSending, then from dispatch each time the socket is ready again, until
    // all has left.
    void send(Connection& connection) {
        const Flow flow = sendAnswer(connection);
        if (flow != Flow::Done)
            return await(connection, flow);
        // Tells the client that the answer is complete and was not cut off. The result does not
        // matter, and any error it leaves is cleared next.
        if (connection.tls)
            SSL_shutdown(connection.tls.get());
        ERR_clear_error();
        ::shutdown(connection.socket, SHUT_WR);
        // Only the sending side is shut by now, so the client sees the end of the answer while its
        // remaining bytes can still be read.
        connection.stage = Stage::Lingering;
        connection.deadline = Clock::now() + _limits.lingering;
        connection.placeInLine = _lingering.insert(_lingering.end(), &connection);
        linger(connection);
    }

    void linger(Connection& connection) { await(connection, drain(connection)); }

    void closeOverdue(Clock::time_point now) {
        // Collected first, because close erases from _connections and would invalidate the
        // iteration.
        std::vector<Connection*> overdue;
        for (const auto& [socket, connection] : _connections)
            if (isOverdue(*connection, now))
                overdue.push_back(connection.get());
        for (Connection* connection : overdue)
            close(*connection);
    }

    bool isOverdue(const Connection& connection, Clock::time_point now) const {
        if (connection.isWithHandshaker)
            return false;
        switch (connection.stage) {
        case Stage::Arriving: {
            // By default a client that has sent nothing goes after 5 s, and one that has begun its
            // request after 15 s, both counted from when it was taken.
            const bool silent = !connection.shookHands || connection.bytes.empty();
            return now > connection.taken + (silent ? _limits.silence : _limits.arrival);
        }
        // A worker's job or a held answer still refers to it by descriptor, and collectAnswers
        // looks that up with at, which throws if the entry is gone.
        case Stage::Answering:
            return false;
        case Stage::Sending:
        case Stage::Lingering:
            return now > connection.deadline;
        }
        return false;
    }

    // The stage tells which line, if any, placeInLine belongs to, so the two must change together.
    void close(Connection& connection) {
        if (connection.stage == Stage::Arriving)
            _arriving.erase(connection.placeInLine);
        else if (connection.stage == Stage::Lingering)
            _lingering.erase(connection.placeInLine);
        // Copied because erasing the entry destroys the connection; the reference is dead from
        // then on.
        const int socket = connection.socket;
        connection.tls.reset();
        ::close(socket);
        _connections.erase(socket);
        resumeTaking();
    }

    void watch(Connection& connection, std::uint32_t events) {
        watchDescriptor(connection.socket, connection.watched ? EPOLL_CTL_MOD : EPOLL_CTL_ADD,
                        events);
        connection.watched = true;
    }

    // Without EPOLLET, epoll reports a socket for as long as it is ready, so a turn that leaves
    // bytes unread loses nothing. The descriptor is stored as the event's data, by which dispatch
    // finds the connection.
    void watchDescriptor(int descriptor, int operation, std::uint32_t events) const {
        epoll_event event{};
        event.events = events;
        event.data.fd = descriptor; // NOLINT(*-union-access)
        epoll_ctl(_epoll, operation, descriptor, &event);
    }

    GateLimits _limits;
    Answerer _answerer;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> _tls;
    int _listener;
    int _port;
    int _mostConnections;
    int _epoll;
    int _wakeup;
    bool _takingPaused = false;
    /// Only the households that hold a worker.
    std::unordered_map<std::string, int> _workersHeldBy;
    std::unordered_map<int, std::unique_ptr<Connection>> _connections;
    /// Oldest first, each: those that go when every connection is taken.
    std::list<Connection*> _arriving;
    std::list<Connection*> _lingering;

    // Guards _stopping, _work, _answers and _shaken, which several threads use. The members that
    // change without it belong to the thread in run.
    std::mutex _mutex;
    std::condition_variable _workToDo;
    bool _stopping = false;
    std::deque<std::pair<int, Arrival>> _work;
    std::deque<std::pair<int, Departure>> _answers;
    /// By the moment that each may leave.
    std::multimap<Clock::time_point, int> _held;
    std::vector<std::jthread> _workers;

    /// Only when the gate speaks TLS.
    std::unique_ptr<FairWorkers> _handshakers;
    // Declared after _handshakers and so destroyed before it; the destructor therefore resets the
    // handshakers itself, while this queue still exists.
    std::deque<std::pair<int, Flow>> _shaken;
};

Gate::Gate(const std::string& host, int port, const TlsFiles* tls, GateLimits limits,
           Answerer answerer)
    : _door(std::make_unique<Door>(host, port, tls, limits, std::move(answerer))) {}

// Defined here because unique_ptr needs the complete Door to delete it, and the header only
// declares it.
Gate::~Gate() = default;

int Gate::port() const {
    return _door->port();
}

void Gate::run() {
    _door->run();
}

} // namespace orbivane::accounts
