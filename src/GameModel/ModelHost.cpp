/*
 * Hands the requests of live objects to the part of the one GameModel that owns the matter, such
 * as its resources, clock, events or result signals. Of its own it keeps just the tracked timers
 * and the delayed calls, which go on after the request that started them, so `endGame` has to drop
 * both.
 */
#include "GameModel/ModelHost.hpp"

#include "GameModel/GameModel.hpp"
#include "GameModel/Panels.hpp"

namespace orbivane {

void ModelHost::endGame() {
    timers.cleanTimed();
    // Delayed calls hang on this owner, not on the objects that asked for them, so ending its
    // lifetime is what drops them. The owner itself stays and serves the next game.
    _delayedCalls.renewLifetime();
}

ObjectFactory& ModelHost::factory() {
    return _model.objects;
}

Record ModelHost::loadDataFile(const std::string& dataPath) {
    return loadResource("initData/" + dataPath + ".json");
}

std::shared_ptr<GameUnitPerson> ModelHost::hero() {
    return _model.hero();
}

std::optional<double> ModelHost::mainResourceAmount(ResourceType type) {
    const Resource* held = _model.mainResourceWithType(type);
    return held ? std::optional(held->getValue()) : std::nullopt;
}

void ModelHost::changeMainResources(const Resources& amounts, bool isShop) {
    _model.incMainResources(amounts, {.isShop = isShop});
}

Resources ModelHost::earnShownLater(const Resources& amounts) {
    // Answers what was really added, which can be less than `amounts` when room runs out. That
    // answer, not the amounts asked for, is what belongs in `showOnPanel` later.
    return _model.incMainResources(amounts, {.isShop = true, .showsLater = true}).resultAdded;
}

void ModelHost::showOnPanel(const Resources& added) {
    _model.showOnPanel(added);
}

void ModelHost::refreshMainResource(ResourceType type) {
    _model.updateGamePanelValues(true, {&type, 1});
}

void ModelHost::addToEventTimers(Owner& owner, Callback tick) {
    _model.times.addToEventTimers(owner, std::move(tick));
}

void ModelHost::startTrackedTimer(Owner& owner, Millis period, Callback tick) {
    // The timer runs on its owner and is listed in `timers` as well, so it ends with the owner or
    // with the game, whichever comes first.
    timers.add(owner.every(period, std::move(tick)));
}

void ModelHost::performLater(Millis delay, Callback action) {
    _delayedCalls.after(delay, std::move(action));
}

int ModelHost::minutesFromLastSession() {
    // Not a plain read: the call also marks the time as paid. If the unpaid time began 600 s ago,
    // this answers 10, and a second call straight after it answers 0.
    return _model.times.minutesFromLastSession();
}

std::int64_t ModelHost::now() {
    return _model.times.ostime();
}

EventList ModelHost::events() {
    return _model.events.events();
}

void ModelHost::finishEvent(const std::shared_ptr<GameEvent>& event) {
    _model.events.finishEvent(event);
}

void ModelHost::deleteEventAndSave(const std::shared_ptr<GameEvent>& event) {
    _model.events.deleteEventAndSave(event);
}

void ModelHost::notifyButtons(const GameEvent& event, const GameEvent& subEvent) {
    const bool isPresent =
        event.type() == EventType::mailPresent || event.type() == EventType::moneyBoxPresent;
    if (isPresent && GLOBALS().sidemenu)
        GLOBALS().sidemenu->notifyButton(presentsButton, !subEvent.checked());
}

void ModelHost::implementFlightHunger() {
    // The damage is dealt by the condition itself; the report only decides whether there is a
    // toast to show.
    if (const auto report = _model.damages.implementDamage(DamageType::personFly))
        _model.results.showBattleResult.emit(report->toast());
}

std::vector<BattleSite> ModelHost::getBattleEventsForPlanetSystem(const std::string& id) {
    std::vector<BattleSite> sites;
    for (const Record& place : _model.events.getBattleEventsForPlanetSystem(id))
        sites.push_back(
            {.planetId = place["planetId"].textOr(""), .holeId = place["holeId"].textOr("")});
    return sites;
}

std::shared_ptr<GameSpaceBodyPlanet> ModelHost::loadedPlanet(const std::string& id) {
    const GalaxyObjects* galaxy = _model.getGalaxy();
    return galaxy ? findById(galaxy->planets, id) : nullptr;
}

void ModelHost::saveShip() {
    _model.saveShip();
}

void ModelHost::savePlanetSystem() {
    _model.savePlanetSystem();
}

void ModelHost::showBattleResult(const std::string& title) {
    _model.results.showBattleResult.emit({.title = title});
}

void ModelHost::showResourceResult(const std::string& title, const Resources& resources) {
    _model.results.showResourceResult.emit({.title = title, .resources = resources});
}

void ModelHost::showAchievement(const std::string& text) {
    _model.results.showAchievement.emit({.text = text});
}

} // namespace orbivane
