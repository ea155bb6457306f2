/*
 * Shows the shop's account card: a log-in form, or the account with its support and removal
 * buttons. setItem chooses between the two by asking the server, and runs again after an answer so
 * that the card follows the server's state. Log-in and removal both go through request, which lets
 * one run at a time, shows the activity indicator and calls back only if the card still exists.
 * The helpers ahead of the class turn a failure into text and decide whether the form keeps what
 * was typed.
 */
#include "GameViews/Shop/Cards.hpp"

#include "Engine/Native/Native.hpp"
#include "Engine/Widgets/TextField.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/Links.hpp"
#include "GameUi/gameui.hpp"
#include "Utils/Support.hpp"

#include <cmath>

namespace orbivane::shop {
namespace {

constexpr float headingY = 90;
constexpr float loginY = 200;
constexpr float passwordY = 270;
constexpr float fieldHeight = 48;
constexpr float buttonY = 380;
constexpr float removeY = 465;
/// After this the player gets the game back, although the request goes on.
constexpr Millis longestWait = 30s;

ManagerServer& server() {
    return GameModel::instance().server;
}

/// Under a minute in seconds, under an hour in minutes, and else in hours; never less than asked.
std::string waitText(Seconds wait) {
    constexpr double minute = 60;
    constexpr double hour = 60 * minute;
    // Rounded up twice, first to whole seconds and then to whole units. 0 gives 1 second, 59.2
    // becomes 60 and so gives 1 minute, 61 gives 2 minutes, and 3601 gives 2 hours.
    const double seconds = std::max(1.0, std::ceil(wait.count()));
    const auto count = [](double units, const char* unitKey) {
        return std::to_string(static_cast<long>(std::ceil(units))) + " " + LOC(unitKey);
    };
    if (seconds < minute)
        return count(seconds, "main.time.sec");
    if (seconds < hour)
        return count(seconds / minute, "main.time.min");
    return count(seconds / hour, "main.time.hour");
}

/// The reason's text for a failure that waiting or the network will mend, else none.
std::optional<std::string> passingTroubleKey(AccountTrouble trouble) {
    switch (trouble) {
    case AccountTrouble::busy:
        return "account.busy";
    case AccountTrouble::tooManyTries:
        return "account.tooManyTries";
    case AccountTrouble::tooManyAccounts:
        return "account.tooManyAccounts";
    // An unreachable server ends up here too, so both callers test for it themselves.
    default:
        return std::nullopt;
    }
}

/// What the player reads after a log-in that failed, in his own language where the game knows why.
std::string signInFailureText(const AccountResult& result) {
    if (result.trouble == AccountTrouble::unreachable)
        return LOC("account.unreachable");
    // A passing trouble gets its reason and then the wait, if the server named one, or else a
    // plain request to try later.
    if (const auto key = passingTroubleKey(result.trouble))
        return LOC(*key) + " " +
               (result.retryAfter ? LOC("account.tryAgainIn", waitText(*result.retryAfter))
                                  : LOC("account.tryAgainLater"));
    // Other failures are told in the words that came with the result. If there are none, showError
    // stays silent.
    return result.error;
}

/// Typed again, the same login and password may well pass: the form keeps them.
bool isWorthRetyping(const AccountResult& result) {
    return result.trouble == AccountTrouble::unreachable ||
           passingTroubleKey(result.trouble).has_value();
}

void showError(const std::string& message) {
    if (!message.empty())
        engine::native().showAlert({.title = "Error", .message = message, .buttons = {"OK"}});
}

// One card with two faces, of which setItem shows one. The fields and the confirm button are made
// by showForm and removed by the next clear, so the methods that read them belong to the time when
// the form is up.
class AccountCard : public Group {
public:
    explicit AccountCard(Record viewParams) : _viewParams(std::move(viewParams)) {
        // An alert is narrower than the card, and would leave the ends of its lines showing.
        engine::native().changed.connect(
            *this, [this] { isVisible = engine::native().currentAlert() == nullptr; });
        setItem();
    }

private:
    // Starts from an empty card each time, so whatever was typed is lost. Callers that want to
    // keep the player's entries must not call it.
    void setItem() {
        clear();
        if (server().isLoggedIn())
            showAccount();
        else
            showForm();
    }

    void addTitle(const std::string& text) {
        ui::createText({.group = this,
                        .text = ui::upper(text),
                        .y = headingY,
                        .width = cardWidth - 70,
                        .size = 22,
                        .color = pColor::green,
                        .text_align = TextAlign::center,
                        .maxHeight = 130});
    }

    void showAccount() {
        // The shop entry names the text, and the login is filled into it.
        addTitle(LOC(_viewParams["boughtTitle"].textOr(""), server().shownLogin()));
        ui::createImageRect({.group = this,
                             .image = ui::interfaceImage("shop/registration"),
                             .y = 230,
                             .width = 150,
                             .height = 150});
        // Decides the caption, the icon and the action together: players with the language "ru"
        // are led to the social page, and others write a mail that already holds their login.
        const bool hasCommunity = localesLanguage() == "ru";
        gameui::createDefaultButton(
            {.group = this,
             .name = "support",
             .y = buttonY,
             .width = 500,
             .height = 90,
             .caption = {.text = LOC(hasCommunity ? "options.support.community"
                                                  : "options.support.mail")},
             .iconParams = {.icon = hasCommunity ? "" : "icon-mail", .tint = pColor::black},
             .onpress = [hasCommunity] {
                 if (hasCommunity)
                     gameui::openLink(addresses::socialPage());
                 else
                     writeToSupport("login " + server().userLogin());
             }});
        ui::createButton({.group = this,
                          .name = "removeAccount",
                          .y = removeY,
                          .width = 300,
                          .height = 50,
                          .caption = {.text = LOC("registration.removeall"), .size = 20},
                          .onpress = [this] { removeAccount(); }});
    }

    void showForm() {
        addTitle(LOC(_viewParams["title"].textOr("")));
        _login = &add<engine::TextField>({.y = loginY,
                                          .height = fieldHeight,
                                          .placeholder = "  " + LOC("registration.login"),
                                          .onSubmit = [this] { submitLogin(); },
                                          .onEdit = [this] { updateConfirm(); },
                                          .name = "login"});
        _password = &add<engine::TextField>({.y = passwordY,
                                             .height = fieldHeight,
                                             .placeholder = "  " + LOC("registration.pass"),
                                             .isSecure = true,
                                             .onSubmit = [this] { submitPassword(); },
                                             .onEdit = [this] { updateConfirm(); },
                                             .name = "password"});
        // An account that asks for its password again keeps its login.
        if (server().isUserRegistered())
            _login->setText(server().typedLogin());
        // Starts disabled even where the login is filled in, since the password is still to be
        // typed.
        _confirm =
            &gameui::createPriceButton({.group = this,
                                        .name = "confirm",
                                        .y = buttonY,
                                        .w = 360,
                                        .h = 80,
                                        .caption = {.text = LOC("menu.resumeGame"), .size = 30},
                                        .iconParams = {.icon = "icon-save", .tint = pColor::black},
                                        .enabled = false,
                                        .onPress = [this] { send(); }});
    }

    // Both entries need a size of at least 2: "a" is refused and "ab" passes. The button and send
    // share this test, so the return key can't send what the button would refuse.
    bool isComplete() const { return _login->text().size() > 1 && _password->text().size() > 1; }

    /// On a computer the player types and then clicks: the button may not wait for a return key.
    void updateConfirm() {
        if (_confirm)
            _confirm->enabled(isComplete());
    }

    // The return key moves on to the password, but stays in the login field while that is empty.
    void submitLogin() {
        if (!_login->text().empty())
            _password->takeKeyboard();
        _confirm->enabled(isComplete());
    }

    // The return key here counts as a press of the button. With too short an entry it only puts
    // the keyboard away, because send checks again.
    void submitPassword() {
        if (!_password->text().empty())
            _password->releaseKeyboard();
        _confirm->enabled(isComplete());
        send();
    }

    void send() {
        if (!isComplete())
            return;
        // The first function runs at once, inside request, while the fields are sure to be there.
        // The second waits for the answer.
        request(
            [this](auto finish) {
                server().doRegistration(_login->text(), _password->text(), finish);
            },
            [this](const AccountResult& result) {
                if (!result.success)
                    showError(signInFailureText(result));
                // After a passing failure the form stays as it was typed. Otherwise the card is
                // built anew, and shows the account if the server now counts the player as logged
                // in.
                if (!isWorthRetyping(result))
                    setItem();
            });
    }

    void removeAccount() {
        // Needs nothing of the card to start. Success and failure both end in setItem; a failure
        // shows its message first.
        request([](auto finish) { server().removeAccount(finish); },
                [this](const AccountResult& result) {
                    if (!result.success)
                        showError(LOC("account.removedHereOnly"));
                    setItem();
                });
    }

    /// The indicator belongs to the request, which may outlast this card; `answered` only comes
    /// while the card is there.
    void request(const std::function<void(ManagerServer::FinishBlock)>& start,
                 std::function<void(const AccountResult&)> answered) {
        // One request at a time, for log-in and removal alike: a press during another request is
        // dropped without a message.
        if (server().isAwaitingAnswer())
            return;
        // The indicator and its timer are set up before start, so that even an answer given at
        // once finds both and can end them.
        engine::native().setActivityIndicator(true);
        // The timer is made through the server and uses nothing of the card, so the indicator goes
        // out after 30 s even if the card has been closed. It doesn't end the request, and a later
        // answer is still handled.
        Timer guard =
            server().after(longestWait, [] { engine::native().setActivityIndicator(false); });
        start([guard, card = Handle(*this),
               answered = std::move(answered)](const AccountResult& result) mutable {
            guard.cancel();
            engine::native().setActivityIndicator(false);
            // answered holds a bare pointer to the card, so it may run only while the handle is
            // still good. The timer and the indicator are dealt with before this test, as they
            // must end either way.
            if (card)
                answered(result);
        });
    }

    Record _viewParams;
    engine::TextField* _login = nullptr;
    engine::TextField* _password = nullptr;
    ui::Button* _confirm = nullptr;
};

} // namespace

// Adds nothing if the entry's first object is not a map. The card takes its own copy of the
// parameters and doesn't depend on the entry afterwards.
void loadRegistrationItemView(Group& card, ShopDetailViewModel&, const ShopEntry& entry) {
    // The device keeps one account, so further records would only repeat the first.
    if (const Record& record = entry.item["objects"].at(0); record.isMap())
        card.add<AccountCard>(record["viewParams"]);
}

} // namespace orbivane::shop
