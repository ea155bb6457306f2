/*
 * Decides how a game begins or goes on from the main menu, and requests the screen that follows.
 * With nothing saved a new game starts straight away; otherwise a dialog is shown, and its answer
 * returns through answerGiven. Resuming loads the saved game in parts and picks the scene only
 * afterwards, because the choice depends on the state that was loaded.
 */
#include "GameViews/Story/MenuViewModel.hpp"

#include "GameModel/ClosingComic.hpp"
#include "GameModel/GameModel.hpp"

#include <memory>

namespace orbivane::story {
namespace {

constexpr std::string_view blockadeDialog = "48";

// Without an active event the player returns to space, and a battle goes back to the battle view.
// Any other event leads to the landing view when its landing has ended, or when it belongs to
// dialog "48" and has a conversation recorded; the same dialog without one leads to space.
ViewName sceneFor(const GameEvent* active) {
    if (!active)
        return views::space;
    if (active->type() == EventType::battle)
        return views::battle;
    const Record& quest = active->data();
    const bool hasLanded = quest.has("didEndLanding") && quest["didEndLanding"].boolean() != false;
    const bool isInBlockade =
        quest["dialogId"].toText() == blockadeDialog && quest.has("conversationId");
    return hasLanded || isInBlockade ? views::shuttleLanding : views::space;
}

/// The scene that the saved game's active event calls for.
ShowRequest resumedScene() {
    // An owed closing comic comes before any active event.
    if (closingComic::owed())
        return {.view = views::finishComics};
    const auto active = GameModel::instance().events.activeEvent();
    return {.view = sceneFor(active.get()), .data = {.gameEvent = active}};
}

void wipeAndStart() {
    GameModel::instance().removeGameData();
    GameModel::instance().startGame();
}

} // namespace

bool MenuViewModel::canResume() const {
    return !GameModel::instance().isNewGame();
}

bool MenuViewModel::hasManual() const {
    return localesLanguage() == "en" || localesLanguage() == "ru";
}

void MenuViewModel::newGame() {
    if (canResume())
        return showDialog(questEvent("29", "4"));
    wipeAndStart();
    GameModel::instance().addStartingSoldiers();
    showIntro(false);
}

void MenuViewModel::resume() {
    // A long game takes longer to load than a frame lasts, so it loads behind the fade.
    GameModel::instance().startGameInParts();
    // The two callbacks are handed on and outlive this method's locals, so they share the flag
    // through a pointer that each of them holds.
    const auto hasFailed = std::make_shared<bool>(false);
    const auto loadAPart = [hasFailed] {
        try {
            return !GameModel::instance().continueStartingGame();
        } catch (...) {
            *hasFailed = true;
            throw;
        }
    };
    // A load that fails is reported, and the player is back on the menu rather than in a screen
    // without a game.
    const auto choose = [hasFailed] {
        return *hasFailed ? ShowRequest{.view = views::menu} : resumedScene();
    };
    gameModelShowView({.prepare = loadAPart, .choose = choose});
}

void MenuViewModel::showManual() const {
    gameModelShowView({.view = views::books, .isModal = true, .data = {.bookType = "Manual"}});
}

void MenuViewModel::showOptions() const {
    gameModelShowView({.view = views::options, .isModal = true});
}

void MenuViewModel::answerGiven(const TransitionData& transition) {
    // The first key that is found decides, and a transition with none of the three changes
    // nothing.
    if (transition.has("menuGoToHowToPlay")) {
        showManual();
    } else if (transition.has("menuGoToNewGame")) {
        wipeAndStart();
        showIntro(true);
    } else if (transition.has("continueStartNewGame")) {
        GameModel::instance().restoreUnitsForNewgame();
        showIntro(true);
    }
}

void MenuViewModel::showIntro(bool canSkip) const {
    gameModelShowView({.view = views::startComics, .data = {.showCloseButton = canSkip}});
}

} // namespace orbivane::story
