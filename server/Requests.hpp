/// The five things that a game can ask of the service, apart from how they travel.
#pragma once

#include "Engine/Core/Record.hpp"
#include "server/AccountOpenings.hpp"
#include "server/AccountStore.hpp"
#include "server/HashingTurns.hpp"
#include "server/LoginThrottle.hpp"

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
    /// Matches no password: a login that no account has is checked against it, in a turn of the
    /// hashes like any other, so that neither the answer's time nor a refusal before it tells
    /// which logins exist.
    const PasswordDigest& noAccount;
};

engine::Record createAccount(Desk& desk, const Request& request);
engine::Record findAccount(Desk& desk, const Request& request);

// These need the account's token
engine::Record getAccount(Desk& desk, const Request& request);
engine::Record updateAccount(Desk& desk, const Request& request);
engine::Record deleteAccount(Desk& desk, const Request& request);

} // namespace orbivane::accounts
