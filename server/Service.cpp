#include "server/Service.hpp"

#include "server/Gate.hpp"
#include "server/Requests.hpp"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>

namespace orbivane::accounts {
namespace {

using engine::Record;

constexpr std::size_t largestBody = 64 << 10;
constexpr TurnRules hashingRules{
    // About 64 MiB of memory for the hashes at their busiest.
    .atOnce = 2,
    // About five seconds of hashing: a player still gets an answer long before the game gives up.
    .waiting = 16,
    // A few players behind one router log in at once; a crowd from there takes no more.
    .perHousehold = 4,
};
constexpr GateLimits gateLimits{.workers = 32, .largestBody = largestBody};
static_assert(gateLimits.workers > hashingRules.atOnce + hashingRules.waiting,
              "the requests that need no hash must always find a worker");

constexpr int badRequest = 400;
constexpr int forbidden = 403;
constexpr int notFound = 404;
constexpr int lengthRequired = 411;
constexpr int tooLarge = 413;
constexpr int unsupportedType = 415;
constexpr int internalError = 500;
constexpr int unavailable = 503;
/// Long enough for an operator to free the disk or give the file back, and not so long that the
/// game gives up on the service.
constexpr std::chrono::seconds databaseRetry{30};

/// When the answer being made on this thread may leave. The library answers on the thread that
/// asks it, and has no room in its answer for anything but the bytes.
thread_local std::chrono::steady_clock::time_point answerNotBefore;

/// A whole request in memory for the library to read, and the answer that it writes.
class HeldExchange : public httplib::Stream {
public:
    explicit HeldExchange(const Arrival& arrival) : _arrival(arrival) {}

    std::string answer;

    bool is_readable() const override { return _read < _arrival.bytes.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* into, size_t size) override {
        const std::size_t count = std::min(size, _arrival.bytes.size() - _read);
        std::copy_n(_arrival.bytes.data() + _read, count, into);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        answer.append(from, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _arrival.address;
        port = _arrival.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }

    socket_t socket() const override { return INVALID_SOCKET; }

private:
    const Arrival& _arrival;
    std::size_t _read = 0;
};

std::unique_ptr<Gate> openGate(const ServiceOptions& options, Gate::Answerer answerer) {
    const TlsFiles files{options.certificate, options.privateKey};
    return std::make_unique<Gate>(options.host, options.port,
                                  options.certificate.empty() ? nullptr : &files, gateLimits,
                                  std::move(answerer));
}

void refuse(httplib::Response& response, const Refusal& refusal) {
    response.status = refusal.status;
    if (refusal.retryAfter.count() > 0)
        response.set_header("Retry-After", std::to_string(refusal.retryAfter.count()));
    response.set_content(Record::map({{"error", refusal.error}}).toJson(), "application/json");
}

/// Digits alone, and the same in every header that gives it: else the gate and the library, or a
/// proxy in front, could each take another length and read another request out of the bytes.
bool isPlainLength(const httplib::Request& request) {
    const std::size_t count = request.get_header_value_count("Content-Length");
    const std::string first = request.get_header_value("Content-Length");
    if (count == 0)
        return true;
    if (first.empty() || !std::ranges::all_of(first, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    for (std::size_t index = 1; index < count; ++index)
        if (request.get_header_value("Content-Length", index) != first)
            return false;
    return true;
}

/// Runs before the body is read. Chunked and compressed bodies would get round the size limit.
std::optional<Refusal> screen(const httplib::Request& request, const ServiceOptions& options) {
    if (!equalSecrets(request.get_header_value("X-Application-Id"), options.applicationId) ||
        !equalSecrets(request.get_header_value("X-Rest-Key"), options.restKey))
        return Refusal{forbidden, "unknown application"};
    const bool hasBody = request.method != "GET" && request.method != "DELETE";
    if (!isPlainLength(request))
        return Refusal{badRequest, "the body's length must be one plain number"};
    if (request.has_header("Transfer-Encoding") ||
        (hasBody && !request.has_header("Content-Length")))
        return Refusal{lengthRequired, "the body's length must be given"};
    if (request.has_header("Content-Encoding"))
        return Refusal{unsupportedType, "the body must not be compressed"};
    return std::nullopt;
}

Request unpack(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = request.get_header_value("Authorization");
    return {.objectId = request.matches.size() > 1 ? request.matches[1].str() : "",
            .token = authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "",
            .body = request.body,
            .address = request.remote_addr};
}

httplib::Server::Handler route(Desk desk, Reply (*answer)(Desk&, const Request&)) {
    return [desk, answer](const httplib::Request& request, httplib::Response& response) mutable {
        try {
            const Reply reply = answer(desk, unpack(request));
            response.set_content(reply.body.toJson(), "application/json");
            answerNotBefore = reply.notBefore;
        } catch (const Refusal& refusal) {
            refuse(response, refusal);
        } catch (const DatabaseUnavailable&) {
            // The database has said why on the log, once.
            refuse(response, {unavailable,
                              "the service cannot keep accounts just now: please try "
                              "again later",
                              databaseRetry});
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            refuse(response, {internalError, "the service failed"});
        }
    };
}

/// For the refusals that the library makes by itself.
void explainError(const httplib::Request&, httplib::Response& response) {
    if (response.body.empty())
        refuse(response, {response.status, response.status == notFound   ? "no such request"
                                           : response.status == tooLarge ? "the body is too large"
                                                                         : "malformed request"});
}

} // namespace

/// The library reads, routes and answers each request; the gate does the talking on the network.
class Router : public httplib::Server {
public:
    using httplib::Server::process_request;
};

Service::Service(ServiceOptions options)
    : _options(std::move(options)), _store(_options.database), _hashing(hashingRules),
      _router(std::make_unique<Router>()),
      _gate(openGate(_options, [this](const Arrival& arrival) { return answer(arrival); })) {
    // Until the players' own hashes are timed, that of one on a quiet service.
    _hashing.take("", [] { PasswordDigest::of("a password that no one has"); });
    addRoutes();
    _options.port = _gate->port();
}

Service::~Service() = default;

std::string Service::address() const {
    // An IPv6 address must stand in brackets, its colons apart from the port's.
    const bool isIpv6 = _options.host.find(':') != std::string::npos;
    return fmt::format("{}://{}{}{}:{}/1/", _options.certificate.empty() ? "http" : "https",
                       isIpv6 ? "[" : "", _options.host, isIpv6 ? "]" : "", _options.port);
}

void Service::run() {
    _gate->run();
}

Departure Service::answer(const Arrival& arrival) const {
    HeldExchange exchange(arrival);
    bool closed = false;
    answerNotBefore = {};
    _router->process_request(exchange, true, closed, nullptr);
    return {std::move(exchange.answer), answerNotBefore};
}

void Service::addRoutes() {
    const std::string all = "/1/SpaceUsers";
    const std::string one = all + "/([0-9A-Za-z]{1,64})";
    const Desk desk{_store, _throttle, _hashing, _openings};
    _router->Post(all, route(desk, createAccount));
    _router->Post(all + "/query", route(desk, findAccount));
    _router->Get(one, route(desk, getAccount));
    _router->Put(one, route(desk, updateAccount));
    _router->Delete(one, route(desk, deleteAccount));

    _router->set_payload_max_length(largestBody);
    _router->set_error_handler(httplib::Server::Handler(explainError));
    _router->set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            // Answers go out whole; the library would cut them to any ranges asked for.
            // It hands over as constant a request that it made as a plain object.
            const_cast<httplib::Request&>(request).ranges.clear(); // NOLINT(*-const-cast)
            const auto refusal = screen(request, _options);
            if (refusal)
                refuse(response, *refusal);
            using Outcome = httplib::Server::HandlerResponse;
            return refusal ? Outcome::Handled : Outcome::Unhandled;
        });
}

} // namespace orbivane::accounts
