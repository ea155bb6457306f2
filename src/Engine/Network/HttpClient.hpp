/// Web requests that never hold up a step: each answer comes once, in a later step, to its owner.
///
/// Certificates are verified and redirects are not followed. Plain HTTP goes only to this machine.
#pragma once

#include "Engine/Core/Owner.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url = {};
    /// Each one "Name: value".
    std::vector<std::string> headers = {};
    std::string body = {};
    /// Real time, for the whole exchange.
    Millis timeout = 20s;
    /// A file of certificates to trust in place of the system's.
    std::string trustedCertificates = {};
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    /// Each one "Name: value", of the final answer only.
    std::vector<std::string> headers = {};
    std::string body = {};

    /// The value of the first header of that name, whatever its case, without the blanks around it.
    std::optional<std::string> header(std::string_view name) const;
};

class HttpClient {
public:
    using Handler = std::function<void(const HttpResponse&)>;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// The request is dropped when its owner ends.
    void send(const Owner& owner, const HttpRequest& request, Handler handler);

    bool isBusy() const { return !_exchanges.empty(); }
    void step();

private:
    class Exchange;
    struct Pool;

    /// Made for the first request: most games never send one.
    std::unique_ptr<Pool> _pool;
    std::vector<std::unique_ptr<Exchange>> _exchanges;
};

} // namespace engine
