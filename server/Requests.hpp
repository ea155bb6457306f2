/// The five things that a game can ask of the service, apart from how they travel.
#pragma once

#include "Engine/Core/Record.hpp"
#include "server/AccountStore.hpp"

namespace orbivane::accounts {

/// Thrown for a request that is not carried out; the text is for the player.
struct Refusal {
    int status;
    std::string error;
};

struct Request {
    /// From the path; empty where it names none.
    std::string objectId;
    std::string token;
    std::string body;
};

engine::Record createAccount(AccountStore& store, const Request& request);
engine::Record findAccount(AccountStore& store, const Request& request);

// These need the account's token
engine::Record getAccount(AccountStore& store, const Request& request);
engine::Record updateAccount(AccountStore& store, const Request& request);
engine::Record deleteAccount(AccountStore& store, const Request& request);

} // namespace orbivane::accounts
