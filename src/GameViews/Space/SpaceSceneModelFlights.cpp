/*
 * Carries the ship from a paid trip to its arrival. A trip that is neither grounded nor too dear
 * becomes a timed fly event in the model's list, and the scene hears of it through callbacks. The
 * destination is written into the event's results and read back from there, so that a flight
 * already in the list can be followed as well as a new one. Arrival refreshes the galaxy before
 * the scene is told; the encounter near a planet is asked for separately.
 */
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Space/SpaceSceneModel.hpp"

namespace orbivane::space {
namespace {

constexpr double leastHull = 5;
constexpr std::string_view lastSystem = "12";
constexpr int patrolMissPercent = 50;

/// A flight that is marked as finished leaves the list without arriving.
void dropRunningFlight() {
    if (const auto flight = GameModel::instance().events.flyEvent()) {
        // Let go of the callbacks before the mark, so that a dropped flight does not report to the
        // scene.
        flight->unfollow();
        flight->setFinished();
        flight->deleteEventAndSave();
    }
}

} // namespace

// More than a query: it opens the dialog that explains the refusal. Food is looked at first, so a
// ship short of both shows only the food dialog. A hull of 5 still flies and 4.9 does not, even if
// no breakdown event matches.
bool SpaceSceneModel::isGamePausedByComaOrWear() const {
    GameModel& model = GameModel::instance();
    if (model.mainResourceAmount(features::food) <= 0) {
        showShortageDialog(features::food, Record::map({{"trainings", "no"}}));
        return true;
    }
    if (model.getShip()->stock().currentValue(features::armor) >= leastHull)
        return false;
    if (auto notice = check(EventType::breakdown, Record::map({{"moduleType", "stock"}})))
        showDialog(std::move(notice));
    return true;
}

void SpaceSceneModel::doFly(const Resources& tripPrice, const GameSpaceBody& target) {
    if (isGamePausedByComaOrWear() || !pay(tripPrice, Record::map({{"jump", "yes"}})))
        return;
    GameModel& model = GameModel::instance();
    dropRunningFlight();

    const SpacePosition destination = positionAt(target);
    const bool isJump = !destination.planetId;
    const bool leavesASystem = isJump && galaxy().planetSystem;
    // Damage comes before saveShip(), so that it is saved with the ship.
    rollForCrash(tripPrice);
    model.saveShip();
    if (isJump)
        model.events.space = {};
    // Looked up before the new flight joins the list, but shown only after the flight has started.
    const auto encounter = check(EventType::fly, destination.toRecord());
    model.events.addEvent(makeSpaceEvent(tripPrice, destination));
    checkForActiveProgressEvent();

    if (encounter && encounter->type() == EventType::saleShop && leavesASystem)
        gameModelShowView({.view = views::saleShop, .isModal = true});
    else if (encounter && encounter->type() == EventType::quest)
        play(encounter);
}

void SpaceSceneModel::rollForCrash(const Resources& tripPrice) {
    const Resource* risk = findResource(tripPrice, features::crash);
    // With a risk of 30, a roll of 29 does damage and a roll of 30 does not.
    if (!risk || engine::random().between(1, 100) >= risk->getValue())
        return;
    if (const auto report = GameModel::instance().damages.implementDamage(DamageType::galaxyFly))
        callIfSet(onFlightDamage, *report);
}

std::shared_ptr<GameEvent> SpaceSceneModel::makeSpaceEvent(const Resources& tripPrice,
                                                           const SpacePosition& target) {
    const GalaxyObjects& here = galaxy();
    auto flight = GameEvent::create(EventType::fly);
    Record& data = flight->data();
    data.edit("results").set("space", target.toRecord());
    if (here.planetSystem)
        data.set("planetSystemId", here.planetSystem->id());
    if (here.planet && _currentView != SubView::galaxy)
        data.set("planetId", here.planet->id());
    flight->setDuration(roundToInt(amountOf(tripPrice, features::seconds)));
    return flight;
}

bool SpaceSceneModel::isFlying() {
    const auto flight = GameModel::instance().events.flyEvent();
    return flight && !flight->finished();
}

void SpaceSceneModel::checkForActiveProgressEvent() {
    if (!isFlying())
        return;
    const auto flight = GameModel::instance().events.flyEvent();
    const SpacePosition target = SpacePosition::fromRecord(flight->results()["space"]);
    flight->follow(*this, {.start = [this, target] { callIfSet(onFlightStart, target); },
                           .progress =
                               [this](EventProgress progress) {
                                   callIfSet(onFlightProgress, progress.leftSeconds);
                               },
                           .finish =
                               [this] {
                                   // The listener reads the galaxy, so it has to be up to date by
                                   // then.
                                   GameModel::instance().updateGalaxy();
                                   callIfSet(onFlightFinish);
                               }});
    flight->start();
}

void SpaceSceneModel::doEndFlyToPlanet() {
    const ManagerEvents& events = GameModel::instance().events;
    if (events.space.planetSystemId != lastSystem || !hasLandingCrew())
        return;
    const auto match = events.checkCircs(EventType::endFlyToPlanet,
                                         Record::map({{"planetId", events.space.planetId}}));
    if (!match)
        return;
    // Only the patrol of this system is left to chance: a roll of 50 skips it, 51 plays it.
    // Another match plays without a roll.
    const bool isPatrol =
        match->initParams->planetSystemKey == lastSystem && match->dialogId() == dialogs::patrol;
    if (!isPatrol || engine::random().between(1, 100) > patrolMissPercent)
        play(eventFor(*match));
}

} // namespace orbivane::space
