/*
 * Runs the ship's stay on the ground and the flight through the blockade. The constructor picks
 * the ground to show and tells whether this is the blockade; after a landing, `didEndLanding`
 * opens the quest's dialog, and its answers come back through `handleAnswer` to
 * `followTransition`. From there a shop, battle or run opens at once, while a return to the map
 * goes through `onLaunch`, with a callback that opens the next screen after the launch.
 * `_gameEvent` ties the steps together: the blockade keeps its progress in that event's data,
 * under `conversationId` and `fullBattles`.
 */
#include "GameViews/Space/ShuttleLandingViewModel.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/OreCollection.hpp"

namespace orbivane::space {
namespace {

struct BlockadeStep {
    std::string_view from;
    std::string_view next;
    /// Where a captain who tries to slip past gets half of the time.
    std::string_view slippedPast = {};
};
// From 8 the run goes on to 2, or to 5 when the captain slips past; from 5 to 3 or 6; from 6 to 4.
// Rows without a third value leave nothing to chance. 2, 3 and 4 have no row of their own, so
// `currentBlockadaEvent` leaves such a conversation as it is.
constexpr BlockadeStep blockadeSteps[] = {
    {"", "2", "5"}, {"1", "2", "5"}, {"8", "2", "5"}, {"5", "3", "6"}, {"6_", "6"}, {"6", "4"},
};

/// A dialog that follows the shuttle up to the map.
struct PartingWords {
    std::string_view key;
    std::string_view dialogId;
    std::string_view conversationId;
};
constexpr PartingWords partingWords[] = {
    {"landReturnToOrbitDialog_37", "39", "1"},
    {"landReturnToOrbitDialog_45_23", "45", "23"},
    {"landReturnToOrbitDialog_45_29", "45", "29"},
};

// Null means that none of the keys is present, and `followTransition` then goes on to its later
// branches.
std::shared_ptr<GameEvent> partingDialog(const TransitionData& transition) {
    for (const PartingWords& words : partingWords)
        if (transition.has(words.key))
            return questEvent(words.dialogId, words.conversationId);
    return nullptr;
}

} // namespace

ShuttleLandingViewModel::ShuttleLandingViewModel(const ViewData& params)
    : _gameEvent(params.gameEvent) {
    // Leaves before the galaxy is asked for, so `_hole` stays null and `takeOffFromPlanet` has
    // nothing to close.
    if (_gameEvent && _gameEvent->params().has("asteroid")) {
        _planetType = asteroidType();
        return;
    }
    GameModel& model = GameModel::instance();
    // A game that has just been resumed has not loaded its place yet.
    if (!model.getGalaxy()->planetSystem)
        model.updateGalaxy();
    _hole = model.getGalaxy()->hole;
    _planetType = model.getGalaxy()->planetType;

    _infiniteLanding = _gameEvent && dialogIdOf(*_gameEvent) == dialogs::blockade;
    // Once `fullBattles` is true it stays so, and a later "random" cannot turn it back. Until then
    // each entry decides anew: with "random" it becomes false, which opens the toss in
    // `currentBlockadaEvent`; without it, true.
    if (_infiniteLanding && !_gameEvent->data()["fullBattles"].isTrue()) {
        const bool triesToSlipPast = params.transitionData && params.transitionData->has("random");
        _gameEvent->data().set("fullBattles", !triesToSlipPast);
    }
}

// Needs `_gameEvent`, which is set whenever `isBlockade` is true.
std::shared_ptr<GameEvent> ShuttleLandingViewModel::currentBlockadaEvent() {
    Record& data = _gameEvent->data();
    const std::string reached = data["conversationId"].toText().value_or("");
    const auto* const step = std::ranges::find(blockadeSteps, reached, &BlockadeStep::from);
    if (step != std::end(blockadeSteps)) {
        // The toss comes last, so a number is drawn only where the row has a way past and
        // `fullBattles` is not set.
        const bool slips = !step->slippedPast.empty() && !data["fullBattles"].isTrue() &&
                           engine::random().between(1, 2) == 2;
        data.set("conversationId", slips ? step->slippedPast : step->next);
    }
    // One event serves all the steps of the run, so it is marked unfinished again before it is
    // listed for the next dialog.
    _gameEvent->setFinished(false);
    return listed(_gameEvent);
}

void ShuttleLandingViewModel::didEndLanding(bool hasJustLanded) {
    GameModel& model = GameModel::instance();
    if (hasJustLanded) {
        // No report means no damage to show, and the hook is then left alone.
        if (const auto report = model.damages.implementDamage(DamageType::galaxyLanding))
            callIfSet(onLandingDamage, *report);
        model.hero()->incCurrentValueForOption(1, missions::doneLanded);
    }
    if (_gameEvent)
        gameModelShowView(requestFor(_gameEvent));
}

void ShuttleLandingViewModel::takeOffFromPlanet() {
    if (!_hole)
        return;
    GameModel& model = GameModel::instance();
    // The place that this hole has, against which a further landing is tried out. If that would
    // still lead to something, the site stays open and its count is not touched.
    const SpacePosition place = model.events.space.movedBy(_hole->idData());
    if (isPlanetWithBattleAndRunner(place) || landingOutcome(place, *_hole))
        return;
    _hole->incCurrentValueForOption(1, features::researched);
    model.savePlanetSystem();
}

void ShuttleLandingViewModel::handleAnswer(const ViewAnswer& answer) {
    if (answer.fromView == views::dialog && answer.transitionData && answer.gameEvent)
        followTransition(*answer.transitionData, *answer.gameEvent);
}

// Of several keys in one transition, the first that is tested here wins.
void ShuttleLandingViewModel::followTransition(const TransitionData& transition,
                                               const GameEvent& quest) {
    // The flag tells `didFallIdle` that the silence which follows comes from a closed shop and not
    // from a finished visit.
    if (transition.kind == TransitionKind::shop) {
        _isShopping = true;
        gameModelShowView(shopRequest(transition.selectedShopDetail()));
    } else if (hasAny(transition, {"finish", "landReturnToOrbit", "spaceRobberDeviation",
                                   "landReturnToOrbitDialog_23", "landReturnToOrbitDialog_15"})) {
        returnToOrbit();
    } else if (auto dialog = partingDialog(transition)) {
        returnToOrbit(std::move(dialog));
    } else if (hasAny(transition, {"landBattleLand", "spaceBattleRobber"})) {
        // A dialog that yields no battle opens nothing here.
        if (const auto battle = battleFromDialog(quest))
            gameModelShowView(requestFor(listed(battle)));
    } else if (transition.has("landRunnerLand")) {
        startOreRun();
    } else if (transition.kind == TransitionKind::asteroid) {
        showDialog(noWorkerQuest());
    } else if (transition.has("dialogDied")) {
        callIfSet(onDeath);
    } else if (transition.has("continueToEarth")) {
        if (_infiniteLanding)
            callIfSet(onContinueToEarth);
    } else if (transition.has("landReturnToOrbitAndEvent")) {
        launchIntoBattle(transition);
    }
}

void ShuttleLandingViewModel::didFallIdle() {
    // The flag is cleared as it is read, so one visit to the shop reopens the ore site's dialog
    // once. If that dialog then closes without a next step, the following call launches the ship.
    const bool hasShopped = std::exchange(_isShopping, false);
    if (!hasShopped || !_gameEvent || dialogIdOf(*_gameEvent) != dialogs::oreSite)
        return returnToOrbit();
    _gameEvent->data().set("conversationId", "1");
    showDialog(_gameEvent);
}

void ShuttleLandingViewModel::startOreRun() const {
    if (!bestWorker())
        return showDialog(noWorkerQuest());
    // The quest's parameters go into a new map for the run; without a quest the run gets an empty
    // one.
    const Record params = Record::map().merge(_gameEvent ? _gameEvent->params() : Record());
    const auto run = GameEvent::create(EventType::runner, Record::map({{"params", params}}));
    gameModelShowView({.view = views::runner, .data = {.gameEvent = run}});
}

void ShuttleLandingViewModel::returnToOrbit(std::shared_ptr<GameEvent> event) {
    // The event is listed when the callback runs, after the launch, whereas `launchIntoBattle`
    // lists its battle before it. The callback holds `this`, so the model must outlive the launch.
    callIfSet(onLaunch, Callback([this, event = std::move(event)] {
                  gameModelShowView({.view = views::space,
                                     .data = {.gameEvent = event ? listed(event) : nullptr}});
              }));
}

void ShuttleLandingViewModel::launchIntoBattle(const TransitionData& transition) {
    const auto battle = namedBattle(transition);
    // Without a battle the ship still has to leave, so it returns to the map with no event.
    if (!battle)
        return returnToOrbit();
    listed(battle);
    callIfSet(onLaunch, Callback([this, battle] { gameModelShowView(requestFor(battle)); }));
}

} // namespace orbivane::space
