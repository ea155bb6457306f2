#include "server/Service.hpp"

#include "server/Requests.hpp"

#include <fmt/core.h>
#include <httplib.h>

namespace orbivane::accounts {
namespace {

using engine::Record;

constexpr std::size_t largestBody = 64 << 10;
constexpr int forbidden = 403;
constexpr int notFound = 404;
constexpr int lengthRequired = 411;
constexpr int tooLarge = 413;
constexpr int unsupportedType = 415;
constexpr int internalError = 500;

std::unique_ptr<httplib::Server> makeServer(const ServiceOptions& options) {
    if (options.certificate.empty())
        return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(),
                                                       options.privateKey.c_str());
    if (!server->is_valid())
        throw std::runtime_error("cannot use the certificate " + options.certificate);
    return server;
}

void refuse(httplib::Response& response, const Refusal& refusal) {
    response.status = refusal.status;
    response.set_content(Record::map({{"error", refusal.error}}).toJson(), "application/json");
}

/// Runs before the body is read. Chunked and compressed bodies would get round the size limit.
std::optional<Refusal> screen(const httplib::Request& request, const ServiceOptions& options) {
    if (!equalSecrets(request.get_header_value("X-Application-Id"), options.applicationId) ||
        !equalSecrets(request.get_header_value("X-Rest-Key"), options.restKey))
        return Refusal{forbidden, "unknown application"};
    const bool hasBody = request.method != "GET" && request.method != "DELETE";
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
            .body = request.body};
}

httplib::Server::Handler route(AccountStore& store,
                               Record (*answer)(AccountStore&, const Request&)) {
    return [&store, answer](const httplib::Request& request, httplib::Response& response) {
        try {
            response.set_content(answer(store, unpack(request)).toJson(), "application/json");
        } catch (const Refusal& refusal) {
            refuse(response, refusal);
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

Service::Service(ServiceOptions options)
    : _options(std::move(options)), _store(_options.database), _server(makeServer(_options)) {
    addRoutes();
    // The library's default would let a second service share the port unnoticed.
    _server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int asked = _options.port;
    if (asked == 0)
        _options.port = _server->bind_to_any_port(_options.host);
    if (_options.port < 0 || (asked != 0 && !_server->bind_to_port(_options.host, asked)))
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", _options.host, asked));
}

Service::~Service() = default;

std::string Service::address() const {
    return fmt::format("{}://{}:{}/1/", _options.certificate.empty() ? "http" : "https",
                       _options.host, _options.port);
}

void Service::run() {
    _server->listen_after_bind();
}

void Service::addRoutes() {
    const std::string all = "/1/SpaceUsers";
    const std::string one = all + "/([0-9A-Za-z]{1,64})";
    _server->Post(all, route(_store, createAccount));
    _server->Post(all + "/query", route(_store, findAccount));
    _server->Get(one, route(_store, getAccount));
    _server->Put(one, route(_store, updateAccount));
    _server->Delete(one, route(_store, deleteAccount));

    _server->set_payload_max_length(largestBody);
    // A body refused unread must not be taken for the connection's next request.
    _server->set_keep_alive_max_count(1);
    _server->set_error_handler(httplib::Server::Handler(explainError));
    _server->set_pre_routing_handler(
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
