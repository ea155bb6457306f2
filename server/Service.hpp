/// The account service on the network. Bodies are JSON; a refusal is a 4xx with an `error` text.
///
///     POST    /1/SpaceUsers         {login, pas, gameData}  ->  {objectId, token}
///     POST    /1/SpaceUsers/query   {login, pas}            ->  the account with a token, or {}
///     GET     /1/SpaceUsers/ID                              ->  {objectId, login, gameData}
///     PUT     /1/SpaceUsers/ID      {gameData}              (added to what the account holds)
///     DELETE  /1/SpaceUsers/ID
///
/// Every request carries X-Application-Id and X-Rest-Key; the last three also need the header
/// "Authorization: Bearer TOKEN".
///
/// It holds against what anyone on a network can send: a slow or silent client holds no worker
/// (see `Gate`), wrong passwords make the next try wait (`LoginThrottle`, answered with 429 and
/// Retry-After), password hashes take turns (`HashingTurns`, answered with 503 when too many
/// wait), an unknown login waits for a turn as a wrong password does and is answered as late, by
/// a timer rather than a hash, and a household opens only a few accounts at once
/// (`AccountOpenings`). When the database cannot be written, through nobody's request, the answer
/// is 503 with Retry-After.
#pragma once

#include "BuildSettings.hpp"
#include "server/AccountOpenings.hpp"
#include "server/AccountStore.hpp"
#include "server/HashingTurns.hpp"
#include "server/LoginThrottle.hpp"

namespace orbivane::accounts {

class Gate;
class Router;
struct Arrival;
struct Departure;

struct ServiceOptions {
    std::string database = "accounts.sqlite";
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 8330;
    /// With both, the service speaks TLS. PEM files.
    std::string certificate = {};
    std::string privateKey = {};
    std::string applicationId = settings::applicationId;
    std::string restKey = settings::restKey;
};

class Service {
public:
    /// Opens the database and the port. Throws `std::runtime_error` when it cannot.
    explicit Service(ServiceOptions options);
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service();

    /// What a game must be given as the service's address.
    std::string address() const;

    /// Answers requests until the process ends.
    void run();

private:
    void addRoutes();
    Departure answer(const Arrival& arrival) const;

    ServiceOptions _options;
    AccountStore _store;
    LoginThrottle _throttle;
    HashingTurns _hashing;
    AccountOpenings _openings;
    std::unique_ptr<Router> _router;
    std::unique_ptr<Gate> _gate;
};

} // namespace orbivane::accounts
