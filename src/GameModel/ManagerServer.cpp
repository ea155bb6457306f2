/*
 * Keeps the key of the player's account, sends the ship's model and units to the service, and
 * merges what comes back into the game. A log-in or registration stores the key first, then takes
 * over the account's data. Silent requests go through whileKeyHolds, which drops late answers and
 * handles a refused key. Two timers hold work back: one for a better ship until the player is back
 * aboard, one for an update that met a busy service. While a ship change waits, sending waits too.
 */
#include "GameModel/ManagerServer.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "Engine/Text/Fonts.hpp"
#include "GameModel/Account/AccountGameData.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/SaveFiles.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane {
namespace {

constexpr const char* objectIdPreference = "objectId";
constexpr ViewName groundScenes[] = {views::battle, views::startBattle, views::shuttleLanding,
                                     views::runner};

bool isSoundSave(const Record& save) {
    return save["objectId"].isText();
}

// Compared as numbers: "10" is better than "9", which text order would reverse. An equal id is no
// better.
bool isBetterShip(const std::string& id, const GameShip& ship) {
    return engine::parseNumber(id) > engine::parseNumber(ship.id());
}

/// When a busy service names no wait, or one too short to let it recover.
constexpr Seconds shortestUpdateRetry = 5s;
/// A longer wait is a service that is down for good; the next purchase or log-in sends anyway.
constexpr Seconds longestUpdateRetry = 15min;

// Gives a wait only for a busy service. No wait named, or 2 s, becomes 5 s (5000 ms); exactly 15
// min is still kept, 16 min gives none.
std::optional<Millis> updateRetryAfter(const BackendAnswer& answer) {
    if (answer.trouble != AccountTrouble::busy)
        return std::nullopt;
    const Seconds wait = std::max(answer.retryAfter.value_or(0s), shortestUpdateRetry);
    if (wait > longestUpdateRetry)
        return std::nullopt;
    return std::chrono::duration_cast<Millis>(wait);
}

} // namespace

ManagerServer::ManagerServer(GameModel& model) : _model(model) {
    const Record saved = model.saves.loadObject(saveFiles::user, isSoundSave);
    _key = {saved["objectId"].textOr(""), saved["token"].textOr("")};
    _login = saved["login"].textOr("");
    // Used when the save gave no id. The preference holds the id without a token, so the player
    // counts as registered and the form can be offered.
    if (const auto id = preference(objectIdPreference); !isUserRegistered() && id && id->size() > 1)
        _key.objectId = *id;
}

std::string ManagerServer::shownLogin() const {
    return engine::Engine::current().fonts().drawable(userLogin());
}

void ManagerServer::doRegistration(const std::string& login, const std::string& pas,
                                   FinishBlock finishBlock) {
    // An ignored call does not run its finishBlock, so a screen must not wait for it.
    if (login.empty() || pas.empty() || _isAwaitingAnswer)
        return;
    const FinishBlock finish = awaitAnswer(std::move(finishBlock));
    _backend.findAccount(login, pas, [=, this](const BackendAnswer& found) {
        // Success with no data means that no such account exists, and the same login and password
        // then make one. The finish block passes on to that request.
        if (found.success && found.data.empty())
            return createAccount(login, pas, finish);
        const AccountResult result = enter(login, found);
        // What was bought while the account was out of reach reaches it now.
        if (result.success)
            doUpdateGameData();
        finish(result);
    });
}

void ManagerServer::removeAccount(FinishBlock finishBlock) {
    if (_isAwaitingAnswer)
        return;
    const FinishBlock finish = awaitAnswer(std::move(finishBlock));
    _backend.clearRemoteRequest(_key, [this, finish](const BackendAnswer& answer) {
        // The key was needed for the request, so it is dropped only now, before the result is
        // looked at.
        _key = {};
        _login.clear();
        setPreference(objectIdPreference, std::nullopt);
        _model.saves.removeFile(saveFiles::user);
        _updateRetry.cancel();
        // An account that the service no longer has is as gone as one that it deletes now.
        if (answer.trouble == AccountTrouble::unknownAccount)
            finish({.success = true});
        else
            finish(AccountResult::of(answer));
    });
}

void ManagerServer::doLogin() {
    if (isLoggedIn() && _model.getShip())
        _backend.findAccount(_key, whileKeyHolds([this](const BackendAnswer& found) {
                                 if (!found.success)
                                     return;
                                 // Merged before sending, so that the update also carries units
                                 // that the account has just added.
                                 processGameData(found.data["gameData"]);
                                 doUpdateGameData();
                             }));
}

void ManagerServer::doUpdateGameData() {
    sendGameData(true);
}

void ManagerServer::sendGameData(bool mayRetry) {
    // Sent now, the old ship would replace the better one that the account is about to deliver.
    if (_shipChange.active()) {
        // Looks again every second until the ship change is done, and keeps the right to one
        // retry.
        after(1s, [this, mayRetry] { sendGameData(mayRetry); });
        return;
    }
    if (!isLoggedIn())
        return;
    // What goes now is newer than what waits.
    _updateRetry.cancel();
    _backend.updateAccountGameData(
        _key, configGameData(), whileKeyHolds([this, mayRetry](const BackendAnswer& answer) {
            // The repeat is sent with false, so a service that is still busy then is not asked a
            // third time.
            if (const auto wait = updateRetryAfter(answer); wait && mayRetry)
                _updateRetry = after(*wait, [this] { sendGameData(false); });
        }));
}

Record ManagerServer::configGameData() const {
    const auto ship = _model.getShip();
    return (ship ? AccountGameData::of(*ship) : AccountGameData()).toRecord();
}

void ManagerServer::processGameData(const Record& gameData) {
    if (!_model.getShip())
        return;
    const auto data = AccountGameData::fromRecord(gameData);
    if (data.shipId)
        takeShipWhenBack(*data.shipId);
    // The ship is saved only if some unit was in fact missing.
    if (_model.addMissingUnits(data.units))
        _model.saveShip();
}

void ManagerServer::noteScreen(const PanelRequest& request) {
    // Other screens leave the handle as it is, so a ground scene still counts when a further
    // screen opens over it.
    if (std::ranges::count(groundScenes, request.view) > 0)
        _groundScene = request.scene;
}

// Raises the flag at once, before the request goes out. It is lowered before the caller's block
// runs, so that block may begin another request.
ManagerServer::FinishBlock ManagerServer::awaitAnswer(FinishBlock finishBlock) {
    _isAwaitingAnswer = true;
    return [this, finishBlock = std::move(finishBlock)](const AccountResult& result) {
        _isAwaitingAnswer = false;
        callIfSet(finishBlock, result);
    };
}

void ManagerServer::createAccount(const std::string& login, const std::string& pas,
                                  FinishBlock finish) {
    _backend.createAccount(login, pas, configGameData(),
                           [this, login, finish = std::move(finish)](const BackendAnswer& made) {
                               AccountResult result = enter(login, made);
                               // Here the service holds back new accounts, not guesses.
                               if (result.trouble == AccountTrouble::tooManyTries)
                                   result.trouble = AccountTrouble::tooManyAccounts;
                               finish(result);
                           });
}

AccountResult ManagerServer::enter(const std::string& login, const BackendAnswer& answer) {
    // The key decides, not the success flag: an answer that claims success but lacks the id or the
    // token is reported as an unreachable service.
    const AccountKey key{answer.data["objectId"].textOr(""), answer.data["token"].textOr("")};
    if (key.objectId.empty() || key.token.empty())
        return answer.success
                   ? AccountResult{.error = "network error", .trouble = AccountTrouble::unreachable}
                   : AccountResult::of(answer);
    rememberAccount(key, login);
    processGameData(answer.data["gameData"]);
    return {.success = true};
}

// The id goes to the preference as well, the token to the save file alone. Both arguments are
// copies, so the current members may be passed in.
void ManagerServer::rememberAccount(AccountKey key, std::string login) {
    _key = std::move(key);
    _login = std::move(login);
    setPreference(objectIdPreference, _key.objectId);
    const Record save =
        Record::map({{"objectId", _key.objectId}, {"login", _login}, {"token", _key.token}});
    _model.saves.saveObject(saveFiles::user, save, FileForm::ciphered, engine::Access::ownerOnly);
}

/// An answer about an account that the player has left meanwhile is dropped.
AccountBackend::Handler ManagerServer::whileKeyHolds(AccountBackend::Handler handler) {
    // The token is copied when the request is made. After a new log-in or a removal the current
    // one differs, and the old answer does nothing. A refusal empties it, so a second refusal of
    // the same key is dropped too.
    return [this, handler = std::move(handler), token = _key.token](const BackendAnswer& answer) {
        if (token != _key.token)
            return;
        if (answer.isKeyRefused())
            forgetToken();
        else
            callIfSet(handler, answer);
    };
}

/// Told once: without a token no further silent request goes, until the player logs in again.
void ManagerServer::forgetToken() {
    _updateRetry.cancel();
    // Id and login are kept and saved without the token, so the next start also finds an account
    // that needs its password.
    rememberAccount({.objectId = _key.objectId}, _login);
    engine::native().showAlert({.title = LOC("account.lapsed.title"),
                                .message = LOC("account.lapsed", shownLogin()),
                                .buttons = {LOC("saves.kept.ok")}});
}

bool ManagerServer::isAwayFromShip() const {
    return _groundScene || _model.events.activeEvent();
}

void ManagerServer::takeShipWhenBack(const std::string& shipId) {
    // At most one change waits, and the latest answer replaces an earlier one.
    _shipChange.cancel();
    const auto ship = _model.getShip();
    // Checked again on each round, since the player may have got an equal or better ship while
    // this one waited.
    if (!ship || !isBetterShip(shipId, *ship))
        return;
    if (isAwayFromShip())
        _shipChange = after(1s, [this, shipId] { takeShipWhenBack(shipId); });
    else
        _model.changeShip(shipId);
}

} // namespace orbivane
