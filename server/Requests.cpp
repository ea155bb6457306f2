#include "server/Requests.hpp"

#include "server/Credentials.hpp"
#include "server/GameData.hpp"
#include "server/Households.hpp"

#include <fmt/core.h>

#include <optional>

namespace orbivane::accounts {
namespace {

using engine::Record;

constexpr int badRequest = 400;
constexpr int unauthorized = 401;
constexpr int notFound = 404;
constexpr int conflict = 409;
constexpr int tooLarge = 413;
constexpr int tooManyTries = 429;
constexpr int busy = 503;

constexpr std::size_t shortestText = 2;
constexpr std::size_t longestText = 1024;
/// Far more than a player can own, and still an answer that a device reads at once.
constexpr std::size_t largestGameData = 32 << 10;

Record parseBody(const Request& request) {
    const auto body = Record::parse(request.body);
    if (!body || !body->isMap())
        throw Refusal{badRequest, "the body must be a JSON object"};
    return *body;
}

std::string ofFittingLength(std::string text, std::string_view key) {
    if (text.size() < shortestText || text.size() > longestText)
        throw Refusal{badRequest, fmt::format("{} must be a text of {} to {} bytes", key,
                                              shortestText, longestText)};
    return text;
}

/// The text of a login or password, which a player must be able to read back.
std::string credential(const Record& body, std::string_view key, std::string_view called) {
    std::string text = body[key].textOr("");
    if (const auto flaw = flawIn(text))
        throw Refusal{badRequest, fmt::format("{} {}", called, *flaw)};
    return text;
}

std::string typedLoginOf(const Record& body) {
    return credential(body, "login", "the login");
}

std::string loginOf(const std::string& typed) {
    return ofFittingLength(normalLogin(typed), "login");
}

std::string passwordOf(const Record& body) {
    return ofFittingLength(credential(body, "pas", "the password"), "pas");
}

std::string storable(const Record& gameData) {
    std::string stored = gameData.toJson();
    if (stored.size() > largestGameData)
        throw Refusal{tooLarge, "the account holds too much"};
    return stored;
}

Refusal busyHashing() {
    return {busy, "the service is busy: please try again in a moment", std::chrono::seconds(1)};
}

template <class Hash>
auto inTurn(Desk& desk, const Request& request, const Hash& hash) {
    std::optional<decltype(hash())> result;
    if (!desk.hashing.take(request.address, [&] { result = hash(); }))
        throw busyHashing();
    return *result;
}

std::string inWords(std::chrono::seconds wait) {
    constexpr int secondsShownUpTo = 120;
    if (wait.count() == 1)
        return "a second";
    if (wait.count() <= secondsShownUpTo)
        return fmt::format("{} seconds", wait.count());
    return fmt::format("{} minutes", std::chrono::ceil<std::chrono::minutes>(wait).count());
}

/// A try that the guards of the passwords let through; refused with the wait before the next.
LoginThrottle::Attempt admitted(LoginThrottle::Attempt attempt) {
    if (!attempt.isAdmitted())
        throw Refusal{tooManyTries,
                      fmt::format("{}: try again in {}",
                                  attempt.followsFailures() ? "too many wrong passwords"
                                                            : "too many tries at once",
                                  inWords(attempt.wait())),
                      attempt.wait()};
    return attempt;
}

Account authorize(AccountStore& store, const Request& request) {
    auto account = store.findById(request.objectId);
    if (!account)
        throw Refusal{notFound, "user not found"};
    if (!store.opens(request.token, request.objectId, householdOf(request.address)))
        throw Refusal{unauthorized, "please log in again"};
    return std::move(*account);
}

Record describe(const Account& account) {
    return Record::map({{"objectId", account.objectId},
                        {"login", account.login},
                        {"gameData", Record::parse(account.gameData)}});
}

/// An opening of the household's, given back unless the account is made.
class Opening {
public:
    Opening(AccountOpenings& openings, const std::string& address)
        : _openings(openings), _address(address) {
        if (const auto wait = openings.take(address); wait.count() > 0)
            throw Refusal{
                tooManyTries,
                fmt::format("too many new accounts from here: try again in {}", inWords(wait)),
                wait};
    }
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;
    ~Opening() {
        if (!_isUsed)
            _openings.giveBack(_address);
    }

    void use() { _isUsed = true; }

private:
    AccountOpenings& _openings;
    const std::string& _address;
    bool _isUsed = false;
};

} // namespace

Reply createAccount(Desk& desk, const Request& request) {
    const Record body = parseBody(request);
    const std::string login = loginOf(typedLoginOf(body));
    const std::string password = passwordOf(body);
    const std::string gameData = storable(gameDataOf(body));
    Opening opening(desk.openings, request.address);
    // A login that is taken is told, as a login's answer tells it: it counts against the address
    // as that does.
    LoginThrottle::Attempt attempt = admitted(desk.throttle.admitMaking(login, request.address));
    const PasswordDigest digest =
        inTurn(desk, request, [&] { return PasswordDigest::of(password); });
    const auto id = desk.store.create(login, digest, gameData);
    if (!id) {
        attempt.taken();
        throw Refusal{conflict, "this login is taken"};
    }
    opening.use();
    desk.throttle.forgiveMiss(login, request.address);
    const auto token = desk.store.issueToken(*id, householdOf(request.address));
    if (!token)
        throw Refusal{notFound, "user not found"};
    return {Record::map({{"objectId", *id}, {"token", *token}})};
}

Reply findAccount(Desk& desk, const Request& request) {
    const Record body = parseBody(request);
    const std::string password = passwordOf(body);
    const std::string typed = typedLoginOf(body);
    const std::string login = loginOf(typed);
    const auto account = desk.store.findByLogin(typed);
    const std::string household = householdOf(request.address);
    // An account's own login counts its failures, whichever form opened it.
    LoginThrottle::Attempt attempt = admitted(desk.throttle.admit(
        account ? account->login : login, request.address, LoginThrottle::Clock::now(),
        account && desk.store.hasOpenedFrom(account->objectId, household)));
    if (!account) {
        // It waits for a turn as a wrong password does, and is turned away alike, so that neither
        // tells the two apart; but it runs no hash, which would keep players out, and its answer
        // waits a hash's time on a timer instead.
        if (!desk.hashing.take(request.address, {}))
            throw busyHashing();
        attempt.missed();
        return {Record::map(), std::chrono::steady_clock::now() + desk.hashing.typicalHash()};
    }
    const bool matches = inTurn(desk, request, [&] { return account->password.matches(password); });
    if (!matches) {
        attempt.failed();
        throw Refusal{unauthorized, "wrong password"};
    }
    attempt.passed();
    // Closed meanwhile, from another device: the login has no account now.
    const auto token = desk.store.issueToken(account->objectId, household);
    if (!token)
        return {Record::map()};
    return {describe(*account).set("token", *token)};
}

Reply getAccount(Desk& desk, const Request& request) {
    return {describe(authorize(desk.store, request))};
}

Reply updateAccount(Desk& desk, const Request& request) {
    const Account account = authorize(desk.store, request);
    const Record given = gameDataOf(parseBody(request));
    desk.store.changeGameData(account.objectId, [&given](const std::string& held) {
        return storable(mergedGameData(Record::parse(held).value_or(Record()), given));
    });
    return {Record::map()};
}

Reply deleteAccount(Desk& desk, const Request& request) {
    desk.store.remove(authorize(desk.store, request).objectId);
    return {Record::map()};
}

} // namespace orbivane::accounts
