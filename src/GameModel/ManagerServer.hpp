/// The player's optional account, which carries the ship and the immortal units to another device.
#pragma once

#include "GameModel/Account/AccountBackend.hpp"
#include "GameModel/Navigation.hpp"

namespace orbivane {

class GameModel;

struct AccountResult {
    bool success = false;
    /// The service's words; empty after a success.
    std::string error = {};
    /// Why it failed, for the player to be told in his own language.
    AccountTrouble trouble = AccountTrouble::none;
    std::optional<Seconds> retryAfter = {};

    static AccountResult of(const BackendAnswer& answer) {
        return {answer.success, answer.error, answer.trouble, answer.retryAfter};
    }
};

class ManagerServer : public Owner {
public:
    /// Wrap one that uses a screen in its `whileAlive`: the answer may outlast the screen.
    using FinishBlock = std::function<void(const AccountResult&)>;

    explicit ManagerServer(GameModel& model);

    BackendSettings& settings() { return _backend.settings; }

    // The remembered account
    bool isUserRegistered() const { return !_key.objectId.empty(); }
    /// Registered, with a token that the service has not refused. Otherwise offer the log-in form.
    bool isLoggedIn() const { return isUserRegistered() && !_key.token.empty(); }
    /// The login, else the account's id, else the empty text.
    std::string userLogin() const { return _login.empty() ? _key.objectId : _login; }
    /// The same as the player may be shown it.
    std::string shownLogin() const;
    /// The login as it was typed, for the form when the account asks for its password again.
    const std::string& typedLogin() const { return _login; }

    // The player's requests. While one awaits its answer, another is ignored.
    bool isAwaitingAnswer() const { return _isAwaitingAnswer; }
    /// Logs in to the account of that login, or makes it.
    void doRegistration(const std::string& login, const std::string& pas, FinishBlock finishBlock);
    /// Forgets the account on this device whatever the service answers. The result is a success
    /// only when no account is left on the service either.
    void removeAccount(FinishBlock finishBlock);

    // Silent requests, which do nothing unless logged in
    /// Fetches the account and adds to the game what it lacks.
    void doLogin();
    /// Sends the ship's model and the immortal units; for after a purchase and a log-in. A busy
    /// service gets them once more, after the wait that it asks for.
    void doUpdateGameData();

    Record configGameData() const;
    /// Only ever adds: a better ship, and units that the hold lacks.
    void processGameData(const Record& gameData);

    /// Told of each screen, so that the ship is not replaced under a battle, landing or ore run.
    void noteScreen(const PanelRequest& request);

private:
    FinishBlock awaitAnswer(FinishBlock finishBlock);
    void createAccount(const std::string& login, const std::string& pas, FinishBlock finish);
    void sendGameData(bool mayRetry);
    AccountResult enter(const std::string& login, const BackendAnswer& answer);
    void rememberAccount(AccountKey key, std::string login);
    AccountBackend::Handler whileKeyHolds(AccountBackend::Handler handler);
    void forgetToken();
    bool isAwayFromShip() const;
    void takeShipWhenBack(const std::string& shipId);

    GameModel& _model;
    AccountBackend _backend;
    AccountKey _key;
    std::string _login;
    bool _isAwaitingAnswer = false;
    ScreenHandle _groundScene;
    Timer _shipChange;
    /// At most one update waits to be sent again.
    Timer _updateRetry;
};

} // namespace orbivane
