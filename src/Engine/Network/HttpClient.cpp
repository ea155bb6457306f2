/*
 * Runs web requests on one libcurl multi handle, moved forward a little by each `step`. `send`
 * wraps a request in an exchange that owns its easy handle and gathers the answer through the two
 * callbacks. `step` lets libcurl work, passes finished transfers to their exchanges, takes those
 * that are over out of the list and only then calls their handlers. An exchange whose owner has
 * ended is taken out the same way, but unanswered.
 */
#include "Engine/Network/HttpClient.hpp"

#include "Engine/Core/Diagnostics.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// 1,048,576 bytes; a body of exactly this size still passes.
constexpr std::size_t largestAnswer = 1 << 20;
constexpr std::size_t mostHeaders = 100;

// The address is split by libcurl's own parser, so the host judged here is the one it will connect
// to. An address that cannot be parsed counts as remote, which leaves it the stricter rules.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return false;
    const std::string host = found;
    curl_free(found);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    body.append(bytes, count);
    // Returning fewer bytes than were handed over makes libcurl abort the transfer, which then
    // ends with an error and so with status 0.
    return body.size() <= largestAnswer ? count : 0;
}

/// Headers are few and short: a flood of them is cut off like a flood of body.
std::size_t appendHeader(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& headers = *static_cast<std::vector<std::string>*>(target);
    std::string_view line(bytes, count);
    // An interim answer, such as "100 Continue", comes first with headers of its own.
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return count;
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    if (!line.empty())
        headers.emplace_back(line);
    // The status line and the blank line that ends the headers are not stored, so neither counts
    // towards the limit.
    return headers.size() <= mostHeaders ? count : 0;
}

bool isSameWord(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // A last non-blank is sure to exist once a first was found. For " a b " they are at 1 and 3,
    // which gives a length of 3.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::optional<std::string> HttpResponse::header(std::string_view name) const {
    for (const std::string& line : headers)
        if (const auto colon = line.find(':');
            colon != std::string::npos && isSameWord(line.substr(0, colon), name))
            return std::string(trimmed(std::string_view(line).substr(colon + 1)));
    return std::nullopt;
}

struct HttpClient::Pool {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                                curl_multi_cleanup};
};

class HttpClient::Exchange {
public:
    // If the handle cannot join the pool, the exchange is done at once with status 0, and its
    // handler hears of it in the next step like any other failure.
    Exchange(CURLM* pool, Lifetime owner, const HttpRequest& request, Handler handler)
        : _pool(pool), _owner(std::move(owner)), _handler(std::move(handler)) {
        describe(request);
        secure(request);
        // Only a described request can join the pool.
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
        _isDone = curl_multi_add_handle(_pool, _easy) != CURLM_OK;
    }
    // libcurl holds the addresses of `_response.body` and `_response.headers`, so an exchange must
    // stay where it was made; the client's list therefore holds pointers.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        // The handle must leave the pool before it is cleaned up. The header list goes last
        // because libcurl uses it without copying it.
        curl_multi_remove_handle(_pool, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool isOver() const { return _isDone || !_owner.alive(); }

    // Each finished transfer is told to all exchanges, and the handle picks out the right one.
    // Status stays 0 after an error, even if part of a body has arrived.
    void hear(const CURLMsg& message) {
        if (message.easy_handle != _easy || message.msg != CURLMSG_DONE)
            return;
        _isDone = true;
        long status = 0;
        if (message.data.result == CURLE_OK)
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
    }

    void answer() const {
        // Asked again here because an earlier handler in the same step may have ended this owner.
        if (_owner.alive())
            runProtected("network answer", [this] { _handler(_response); });
    }

private:
    // The request need not outlive this call: libcurl copies the address and the method, and
    // COPYPOSTFIELDS copies the body, while the header list is kept by the exchange.
    void describe(const HttpRequest& request) {
        for (const std::string& header : request.headers)
            _headers = curl_slist_append(_headers, header.c_str());
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        if (!request.body.empty())
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response.body);
        curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, appendHeader);
        curl_easy_setopt(_easy, CURLOPT_HEADERDATA, &_response.headers);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Giving up must not wait for a name look-up that hangs.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void secure(const HttpRequest& request) {
        const bool staysOnThisMachine = isLoopback(request.url);
        // Plain HTTP to another host is refused by libcurl itself, so such a request ends as a
        // failure with status 0.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, staysOnThisMachine ? "http,https" : "https");
        if (staysOnThisMachine)
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        if (!request.trustedCertificates.empty())
            curl_easy_setopt(_easy, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    }

    CURLM* _pool;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    Lifetime _owner;
    Handler _handler;
    HttpResponse _response;
    bool _isDone = false;
};

HttpClient::HttpClient() = default;
// Defined here, where `Pool` and `Exchange` are complete. `_exchanges` is declared after `_pool`
// and so destroyed first, which lets each exchange leave a pool that still exists.
HttpClient::~HttpClient() = default;

void HttpClient::send(const Owner& owner, const HttpRequest& request, Handler handler) {
    if (!_pool)
        _pool = std::make_unique<Pool>();
    _exchanges.push_back(std::make_unique<Exchange>(_pool->multi.get(), owner.lifetime(), request,
                                                    std::move(handler)));
}

void HttpClient::step() {
    // Also guards the pool, which is null until the first `send`.
    if (!isBusy())
        return;
    int unused = 0;
    curl_multi_perform(_pool->multi.get(), &unused);
    // A message is valid only until its handle is removed, so all are read before any exchange is
    // destroyed.
    while (const CURLMsg* message = curl_multi_info_read(_pool->multi.get(), &unused))
        for (const auto& exchange : _exchanges)
            exchange->hear(*message);

    // A handler may send the next request, so the list is settled before any is called.
    const auto over =
        std::stable_partition(_exchanges.begin(), _exchanges.end(), std::not_fn(&Exchange::isOver));
    // The stable partition keeps answers in the order of sending. These exchanges live until the
    // end of the step, so each response outlasts its handler.
    const std::vector<std::unique_ptr<Exchange>> finished(
        std::make_move_iterator(over), std::make_move_iterator(_exchanges.end()));
    _exchanges.erase(over, _exchanges.end());
    for (const auto& exchange : finished)
        exchange->answer();
}

} // namespace engine
