/*
 * Sends account requests over HTTP and turns each response into a `BackendAnswer`. The public
 * methods only differ in the verb, path, token and body they hand to `send`, which adds the
 * address and headers. `interpret` then decides between success, a refusal with its reason, and no
 * usable answer, and the handler gets the result.
 */
#include "GameModel/Account/AccountBackend.hpp"

#include "BuildSettings.hpp"
#include "Engine/Core/Runtime.hpp"
#include "Engine/Core/Strings.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "Engine/Network/HttpClient.hpp"
#include "Engine/Text/Fonts.hpp"

#include <algorithm>

namespace orbivane {
namespace {

constexpr int ok = 200;
constexpr int unauthorized = 401;
constexpr int notFound = 404;
constexpr int tooManyRequests = 429;
constexpr int unavailable = 503;
/// An error is shown in an alert, which must stay on the screen.
constexpr std::size_t longestError = 200;
/// Beyond this a wait is no wait but a day's outage; the game then says "later".
constexpr Seconds longestRetryAfter = 24h;

// Encoded so that the id stays one path segment: "a/b" becomes "/a%2Fb".
std::string pathOf(const AccountKey& key) {
    return "/" + engine::percentEncode(key.objectId);
}

// The default also takes in status 0 and 200; `interpret` deals with those itself.
AccountTrouble troubleOf(int status) {
    switch (status) {
    case unauthorized:
        return AccountTrouble::keyLapsed;
    case notFound:
        return AccountTrouble::unknownAccount;
    case tooManyRequests:
        return AccountTrouble::tooManyTries;
    case unavailable:
        return AccountTrouble::busy;
    default:
        return AccountTrouble::refused;
    }
}

/// Only a number of seconds: the service never sends a date, and a clock that disagrees would
/// make one mean nothing.
std::optional<Seconds> retryAfterOf(const engine::HttpResponse& response) {
    const auto value = response.header("Retry-After");
    // At most nine digits, so the number fits an int and `stoi` cannot throw. Signs, spaces and
    // fractions fail the digit test.
    if (!value || value->empty() || value->size() > 9 ||
        !std::ranges::all_of(*value, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const Seconds wait(std::stoi(*value));
    // "86400" is still accepted, "86401" is not.
    if (wait > longestRetryAfter)
        return std::nullopt;
    return wait;
}

// Success needs both status 200 and a body that is a map. A body that does not parse becomes an
// empty record and is judged by the rest.
BackendAnswer interpret(const engine::HttpResponse& response) {
    const Record body = Record::parse(response.body).value_or(Record());
    if (response.status == ok && body.isMap())
        return {.success = true, .data = body};
    // Cut to length first, then reduced to what the fonts can draw, since the words come from
    // outside and are shown to the player.
    const std::string error = engine::Engine::current().fonts().drawable(
        engine::utf8::slice(body["error"].textOr(""), 0, longestError));
    const AccountTrouble trouble = troubleOf(response.status);
    // A busy gate, or a proxy in the way, may say no more than its status.
    const bool isWaitAsked =
        trouble == AccountTrouble::busy || trouble == AccountTrouble::tooManyTries;
    // A refusal without a reason counts as no answer from the service, whatever its status, unless
    // it asks for a wait. So a bare 404 is `unreachable` and not `unknownAccount`, and does not
    // make the key look refused.
    if (response.status == 0 || (error.empty() && !isWaitAsked))
        return {.error = "network error", .trouble = AccountTrouble::unreachable};
    // A bare 503 arrives here as `busy` with the general words, which keeps the error from being
    // empty.
    return {.error = error.empty() ? "please try again later" : error,
            .trouble = trouble,
            .retryAfter = retryAfterOf(response)};
}

} // namespace

BackendSettings BackendSettings::standard() {
    // A variable that is set but empty also overrides, and so turns the service off.
    const char* address = std::getenv("ORBIVANE_ACCOUNT_URL");
    return {address ? address : settings::accountUrl, settings::applicationId, settings::restKey};
}

void AccountBackend::createAccount(const std::string& login, const std::string& pas,
                                   const Record& gameData, Handler handler) {
    const Record body = Record::map({{"login", login}, {"pas", pas}, {"gameData", gameData}});
    send({.method = "POST", .body = body}, std::move(handler));
}

void AccountBackend::findAccount(const std::string& login, const std::string& pas,
                                 Handler handler) {
    const Record body = Record::map({{"login", login}, {"pas", pas}});
    send({.method = "POST", .path = "/query", .body = body}, std::move(handler));
}

// The token travels in a header, apart from the path and body.
void AccountBackend::findAccount(const AccountKey& key, Handler handler) {
    send({"GET", pathOf(key), key.token}, std::move(handler));
}

void AccountBackend::updateAccountGameData(const AccountKey& key, const Record& gameData,
                                           Handler handler) {
    send({"PUT", pathOf(key), key.token, Record::map({{"gameData", gameData}})},
         std::move(handler));
}

void AccountBackend::clearRemoteRequest(const AccountKey& key, Handler handler) {
    send({"DELETE", pathOf(key), key.token}, std::move(handler));
}

void AccountBackend::send(const Call& call, Handler handler) {
    if (settings.address.empty()) {
        // Put off to a later step, so that the handler does not run before `send` has returned to
        // its caller.
        after(0ms, [handler = std::move(handler)] { handler(interpret({})); });
        return;
    }
    // An address ending in "/1/" and the path "/query" give ".../1/SpaceUsers/query". The address
    // must bring its own final slash.
    engine::HttpRequest request{.method = call.method,
                                .url = settings.address + "SpaceUsers" + call.path,
                                .headers = {"X-Application-Id: " + settings.applicationId,
                                            "X-Rest-Key: " + settings.restKey,
                                            "Content-Type: application/json"},
                                .body = call.body.isNull() ? "" : call.body.toJson()};
    // Encoding keeps line breaks and other special characters in a token from breaking up the
    // header.
    if (!call.token.empty())
        request.headers.push_back("Authorization: Bearer " + engine::percentEncode(call.token));
    // Passing the backend as owner ties the answer to its lifetime; the handler is kept by the
    // callback until then.
    engine::Runtime::current().http().send(
        *this, request, [handler = std::move(handler)](const engine::HttpResponse& response) {
            handler(interpret(response));
        });
}

} // namespace orbivane
