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

struct BackendAnswer {
    bool success = false;
    Record data = {};
    /// Never empty after a failure.
    std::string error = {};
    /// The service does not know the key, as opposed to being out of reach.
    bool isKeyRefused = false;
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
