/// The five things that a game can ask of the service, apart from how they travel.
#pragma once

#include "Engine/Core/Record.hpp"
#include "server/AccountOpenings.hpp"
#include "server/AccountStore.hpp"
#include "server/HashingTurns.hpp"
#include "server/LoginThrottle.hpp"

#include <chrono>

namespace orbivane::accounts {

/// Thrown for a request that is not carried out; the text is for the player.
struct Refusal {
    int status;
    std::string error;
    /// When the request may be tried again; none when waiting would change nothing.
    std::chrono::seconds retryAfter = {};
};

struct Request {
    /// From the path; empty where it names none.
    std::string objectId;
    std::string token;
    std::string body;
    /// Where it came from.
    std::string address;
};

/// What every request is answered with: the accounts, and the guards of the passwords and of the
/// disk.
struct Desk {
    AccountStore& store;
    LoginThrottle& throttle;
    HashingTurns& hashing;
    AccountOpenings& openings;
};

/// The answer, and the moment before which it must not leave: an answer held back by a timer costs
/// the service nothing while its time tells no more than another's.
struct Reply {
    engine::Record body;
    std::chrono::steady_clock::time_point notBefore = {};
};

Reply createAccount(Desk& desk, const Request& request);
Reply findAccount(Desk& desk, const Request& request);

// These need the account's token
Reply getAccount(Desk& desk, const Request& request);
Reply updateAccount(Desk& desk, const Request& request);
Reply deleteAccount(Desk& desk, const Request& request);

} // namespace orbivane::accounts
