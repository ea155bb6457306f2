/*
 * Plays the game in a loop: wait until the game takes input, do one thing that suits the screen on
 * top, then count it. Each pass reads the screen anew, and the voyage, the dialogs and the battles
 * are handed to their own code. The player's log gathers the results and is printed whether the
 * campaign ends well or with a `Failure`. A restless player also restarts the game between
 * actions.
 */
#include "drive/campaign/Campaign.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "drive/Fight.hpp"
#include "drive/Miner.hpp"
#include "drive/campaign/Answers.hpp"
#include "drive/campaign/Pilot.hpp"
#include "drive/campaign/Voyage.hpp"

#include <fmt/core.h>

namespace orbivane::drive {
namespace campaign {
namespace {

/// No system takes this many: the player is going round in circles.
constexpr int actionsInSystemAtMost = 4000;
constexpr int missesInRowAtMost = 12;
constexpr int fewestActionsInLaunch = 4;
constexpr int mostActionsInLaunch = 12;
/// So that a restless player is interrupted in the middle of battles too.
constexpr int restlessBattleTouches = 25;
constexpr Millis glance = 200ms;

class Campaign {
public:
    Campaign(Session& session, const CampaignOptions& options)
        : _session(session), _options(options), _player(session, options) {}

    void play() {
        while (!isOver()) {
            if (!waitForControl())
                continue;
            actOrMiss();
            // Checked before the action is counted, since counting would open a log page for the
            // system beyond the last.
            if (isBeyondLastSystem())
                break;
            if (_player.log.countAction() > actionsInSystemAtMost)
                throw Failure("the campaign gets nowhere");
            if (_options.isRestless)
                restartNowAndThen();
        }
    }

    void printLog() { _player.log.print(); }

private:
    // Empty also while scenes change, so that nothing is pressed on a screen that is leaving.
    static ViewName view() {
        const gameui::Screen* top = gameui::topScreen();
        return top && !engine::Engine::current().scenes().isChanging() ? top->viewName() : "";
    }

    bool isOver() const { return view() == views::finishComics || isBeyondLastSystem(); }

    bool isBeyondLastSystem() const { return systemNumber() > _options.lastSystem; }

    /// False when the game plays on by itself, and was left to for a moment.
    bool waitForControl() {
        // The map counts only at rest: during a flight or under a lock a press has to wait.
        const auto isMine = [] {
            return !view().empty() && view() != views::shuttleLanding && view() != views::newGame &&
                   (view() != views::space || isMapAtRest());
        };
        if (isMine())
            return true;
        if (!_session.runUntil(isMine))
            throw Failure("the game stands still");
        // Time has passed, so the caller starts its round again and checks anew whether the
        // campaign is over.
        _session.run(glance);
        return false;
    }

    void actOrMiss() {
        try {
            act();
            _missesInRow = 0;
        } catch (const Miss& miss) {
            _player.note(miss.what());
            // Twelve misses in a row are borne and the thirteenth is thrown on; one action without
            // a miss starts the count afresh.
            if (++_missesInRow > missesInRowAtMost)
                throw;
        }
    }

    void act() {
        // After a restart a comic is closed instead of paged through, by way of the last branch.
        const ViewName shown = view();
        if (shown == views::space)
            _voyage.takeStep();
        else if (shown == views::dialog)
            answerDialog(_player);
        else if (shown == views::battle || shown == views::startBattle)
            fight();
        else if (shown == views::runner)
            mineUntilInterrupted(_session);
        else if (shown == views::menu)
            _player.press(findControls("resume").empty() ? "newGame" : "resume");
        else if (shown == views::startComics || (shown == views::comics && !_hasRestarted))
            _player.press("next");
        else if (shown == views::died)
            _player.press("resume");
        else if (shown == views::shipInside)
            _player.press("galaxy");
        else
            _player.press("close");
    }

    void fight() {
        if (gameui::topScreen()->find("result") != nullptr)
            return _player.press("close");
        const auto event =
            view() == views::battle ? gameui::topScreen()->params().gameEvent : nullptr;
        // Taken before the battle, because an event that was finished already must not be booked
        // again. One still unfinished afterwards, as when the touches run out, is not booked
        // either.
        const bool wasOver = event && event->finished();
        const bool isDuel = event && event->params()["enemies"].has("spacesuits");
        playBattle(_session,
                   _options.isRestless ? std::optional(restlessBattleTouches) : std::nullopt);
        _session.run(glance);
        if (!event || wasOver || !event->finished())
            return;
        _player.noteBattle(!event->data()["finishedNotSuccess"].isTrue() && !isDefeatShown());
        // The captain's double grows with him, and no droid can help.
        _player.isOutgunned &= !isDuel;
    }

    // The count falls only while a restart is possible. It begins at 0, so the first such action
    // brings a restart at once; a drawn 4 then brings the next one after four more.
    void restartNowAndThen() {
        // The tutorial is not saved, and begins again at every launch.
        if (!game().getShip() || systemNumber() == 0 || isOver() || --_actionsLeft > 0)
            return;
        _actionsLeft = _session.dice().between(fewestActionsInLaunch, mostActionsInLaunch);
        _hasRestarted = true;
        const bool isKilled = _session.dice().between(0, 1) == 1;
        _player.note(isKilled ? "pulls the plug" : "closes the game");
        _session.restart(isKilled);
    }

    Session& _session;
    CampaignOptions _options;
    Player _player;
    // Declared after `_player`, from which it is built: members are initialised in this order.
    Voyage _voyage{_player};
    int _missesInRow = 0;
    int _actionsLeft = 0;
    bool _hasRestarted = false;
};

} // namespace
} // namespace campaign

void playCampaign(Session& session, const CampaignOptions& options) {
    campaign::Campaign campaign(session, options);
    try {
        campaign.play();
    } catch (const Failure&) {
        campaign.printLog();
        throw;
    }
    campaign.printLog();
}

} // namespace orbivane::drive
