/// The game's five requests to the account service; server/Service.hpp describes them.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

struct BackendSettings {
    /// Ends in "/1/". Empty for no service: every request then ends in "network error".
    std::string address = {};
    std::string applicationId = {};
    std::string restKey = {};

    /// Those of the build. The variable ORBIVANE_ACCOUNT_URL overrides the address.
    static BackendSettings standard();
};

/// What opens an account without its password.
struct AccountKey {
    std::string objectId = {};
    std::string token = {};
};

/// Why a request failed, so that the player can be told in his own language what to do.
enum class AccountTrouble {
    none,
    /// No whole answer came, or none that the game can read.
    unreachable,
    /// The service cannot take the request now, and will later.
    busy,
    /// Too many tries from here: the service holds this address back for a while.
    tooManyTries,
    /// Too many accounts were opened from here of late.
    tooManyAccounts,
    /// The service no longer takes the token: the account asks for its password again.
    keyLapsed,
    /// The service has no account of that id.
    unknownAccount,
    /// Any other refusal, told in the service's own words.
    refused,
};

struct BackendAnswer {
    bool success = false;
    Record data = {};
    /// Never empty after a failure.
    std::string error = {};
    AccountTrouble trouble = AccountTrouble::none;
    /// How long the service asks the game to wait before it tries again, when it says.
    std::optional<Seconds> retryAfter = {};

    /// The service does not know the key, as opposed to being out of reach.
    bool isKeyRefused() const {
        return trouble == AccountTrouble::keyLapsed || trouble == AccountTrouble::unknownAccount;
    }
};

/// Each answer comes once, in a later step, unless the backend is destroyed first.
class AccountBackend : public Owner {
public:
    using Handler = std::function<void(const BackendAnswer&)>;

    BackendSettings settings = BackendSettings::standard();

    void createAccount(const std::string& login, const std::string& pas, const Record& gameData,
                       Handler handler);
    void findAccount(const std::string& login, const std::string& pas, Handler handler);
    void findAccount(const AccountKey& key, Handler handler);
    void updateAccountGameData(const AccountKey& key, const Record& gameData, Handler handler);
    void clearRemoteRequest(const AccountKey& key, Handler handler);

private:
    struct Call {
        std::string method = {};
        std::string path = {};
        std::string token = {};
        Record body = {};
    };

    void send(const Call& call, Handler handler);
};

} // namespace orbivane
