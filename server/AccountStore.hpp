/// The accounts and the tokens that open them. Neither a password nor a token is stored as it is.
///
/// Each token remembers when it was last used, and from which household: one unused for half a
/// year lapses, and a household that holds a live token of an account has opened it before.
#pragma once

#include "server/Database.hpp"
#include "server/Secrets.hpp"

#include <functional>
#include <mutex>
#include <optional>

namespace orbivane::accounts {

struct Account {
    std::string objectId;
    std::string login;
    PasswordDigest password;
    /// JSON.
    std::string gameData;
};

class AccountStore {
public:
    /// Logins kept before they were normalised are normalised now, unless that would make one the
    /// same as another's, which then stays as it was.
    explicit AccountStore(const std::string& path);

    /// The new account's id; empty when the login is taken. The login must be normal already.
    std::optional<std::string> create(const std::string& login, const PasswordDigest& password,
                                      const std::string& gameData);
    std::optional<Account> findById(const std::string& objectId);
    /// By the login as the player typed it: a login that stayed as it was opens when typed so, and
    /// every other by its normal form.
    std::optional<Account> findByLogin(const std::string& typed);
    /// Replaces the game data by what `change` makes of them, with no other change in between.
    /// What `change` throws leaves them as they were.
    void changeGameData(const std::string& objectId,
                        const std::function<std::string(const std::string&)>& change);
    void remove(const std::string& objectId);

    /// A further token, for one more device in `household`. The oldest lapse when an account has
    /// too many. None when the account has gone, as when it was closed from another device while
    /// this one logged in.
    std::optional<std::string> issueToken(const std::string& objectId,
                                          const std::string& household);
    /// Whether the token opens the account, used now from `household`. One that has lapsed is
    /// forgotten.
    bool opens(const std::string& token, const std::string& objectId, const std::string& household);
    bool hasOpenedFrom(const std::string& objectId, const std::string& household);

private:
    void normaliseLogins();
    void keepTokenUse();
    std::optional<Account> find(const char* statement, const std::string& value);

    Database _database;
    std::mutex _changingGameData;
};

} // namespace orbivane::accounts
