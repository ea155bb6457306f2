/*
 * Holds the list of game events and the current position in space, and carries events from being
 * added, through their effect, to their removal. finishEvent() applies the effect, marks the event
 * and sweeps the list; some finished events stay until they are checked. The circumstance tables
 * exist from startGame() until removeGameData(), and without them effects, circumstance lookups
 * and saves do nothing. saveEvents() writes the list and the tables' user data together.
 */
#include "GameModel/ManagerEvents.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/Panels.hpp"
#include "GameModel/SaveFiles.hpp"

#include <algorithm>

namespace orbivane {
namespace {

// Finished events of these types outlive the sweep, and so stay in the save, until they are
// checked. Other finished events go at the next sweep.
bool waitsToBeCollected(const GameEvent& event) {
    switch (event.type()) {
    case EventType::mailPresent:
    case EventType::moneyBoxPresent:
    case EventType::demountConverter:
    case EventType::unfreezeConverter:
    case EventType::repairConverter:
        return !event.checked();
    default:
        return false;
    }
}

bool isMapOrAbsent(const Record& record) {
    return record.isMap() || record.isNull();
}

// An event may lack times altogether, but if it has them, both must be valid.
bool isSoundEvent(const Record& event) {
    const Record& times = event["times"];
    const auto isTime = [](const Record& value) { return ManagerTimes::isTime(value.number()); };
    return event["t"].isText() &&
           (times.isNull() || (isTime(times["startTime"]) && isTime(times["progressTime"])));
}

// saveData() writes a key only when it has something to store, so an empty save or one with a
// single key is sound. A save that has content but neither key is refused.
bool isSoundSave(const Record& save) {
    const Record& events = save["events"];
    return (save.empty() || save.has("events") || save.has("storage")) &&
           (events.isList() || events.isNull()) &&
           std::ranges::all_of(events.elements(), isSoundEvent) && isMapOrAbsent(save["storage"]) &&
           isMapOrAbsent(save["storage"]["space"]);
}

/// Before the shop is suggested, the player is reminded of ore that lies unopened in the hold.
std::optional<MatchedCircumstance> containerHint(const Record& circumstances,
                                                 const GameShip& ship) {
    const auto missing = circumstances["resource"].text();
    if ((missing != "minerals" && missing != "metals") ||
        ship.stock().objects(ResourceTypes::stock::containers).empty())
        return std::nullopt;
    // Shaped like a match from the tables, so callers of checkCircs() need not tell the two apart.
    return MatchedCircumstance{
        .eventParams = Record::map({{"t", "quest"}, {"dialogId", "27"}, {"conversationId", "8"}})};
}

} // namespace

EventList ManagerEvents::eventsOfType(EventType type) const {
    // The list is a copy but the events are shared: changing an event changes the stored one,
    // while erasing here leaves the stored list alone.
    EventList found = _events;
    std::erase_if(found, [type](const auto& event) { return event->type() != type; });
    return found;
}

std::shared_ptr<GameEvent> ManagerEvents::flyEvent() const {
    const EventList flights = eventsOfType(EventType::fly);
    // The flight added last wins, whether or not it is finished.
    return flights.empty() ? nullptr : flights.back();
}

std::shared_ptr<GameEvent> ManagerEvents::activeEvent() const {
    for (const auto& event : _events) {
        const EventType type = event->type();
        if ((type == EventType::quest || type == EventType::battle) && !event->finished())
            return event;
    }
    return nullptr;
}

std::shared_ptr<GameEvent> ManagerEvents::addEvent(std::shared_ptr<GameEvent> event) {
    _events.push_back(event);
    saveEvents();
    return event;
}

void ManagerEvents::finishEvent(std::shared_ptr<GameEvent> event) {
    // The effect must not be applied twice, so a repeated call only sweeps the list.
    if (event->finished())
        return checkFinishedEventsAndNotify();
    // The event still counts as unfinished while its effect runs, so a sweep set off by the effect
    // cannot drop it from the list.
    applyEffect(*event);
    event->setFinished();
    const auto origin = InitParams::fromRecord(event->data()["initParams"]);
    // An entry with a count of 3 goes down to 2. A failed event uses nothing up, and an entry
    // without a count is left alone. The change itself saves nothing, hence the forced save below.
    if (origin && origin->count && !event->data()["finishedNotSuccess"].isTrue())
        updateUserCircsEventsWithParams(origin->keys(),
                                        Record::map({{"count", *origin->count - 1}}));
    checkFinishedEventsAndNotify(true);
}

void ManagerEvents::applyEffect(GameEvent& event) {
    if (!_circs)
        return;
    switch (event.type()) {
    case EventType::fly:
    case EventType::landing:
        return arrive(event);
    case EventType::upgrade:
        return _model.doEndUpgradeEvent(event);
    case EventType::upgradeConverter:
        return _model.doEndUpgradeConverterEvent(event);
    case EventType::containerConverter:
        return _model.doEndContainerConverterEvent(event);
    default:
        return;
    }
}

void ManagerEvents::arrive(const GameEvent& trip) {
    if (!trip.results()["space"].isMap())
        return;
    // Set before the galaxy is updated, so that updateGalaxy() runs with the new position in
    // place. Landings end here, with only the position changed.
    space = SpacePosition::fromRecord(trip.results()["space"]);
    if (trip.type() != EventType::fly || !space.planetSystemId)
        return;
    const bool isJump = !space.planetId;
    // A reference to the galaxy's own pointer, not a copy, so that the test after updateGalaxy()
    // sees the system then in place. This needs the galaxy object itself to stay the same one.
    const auto& system = _model.getGalaxy()->planetSystem;
    if (!system || system->id() != space.planetSystemId)
        _model.updateGalaxy();
    if (system && isJump) {
        system->incCurrentValueForOption(1, features::visits);
        _model.saveGalaxy();
        _model.saveShip();
    }
}

void ManagerEvents::checkFinishedEventsAndNotify(bool forceSave) {
    // Has to run before the sweep: once the last arrived present is checked, the button is told to
    // drop its mark, and after the sweep that present would no longer be found.
    markWaitingPresents();
    const auto removed = std::erase_if(_events, [](const auto& event) {
        return event->finished() && !waitsToBeCollected(*event);
    });
    if (removed > 0 || forceSave)
        saveEvents();
}

void ManagerEvents::markWaitingPresents() const {
    EventList arrived = eventsOfType(EventType::mailPresent);
    std::erase_if(arrived, [](const auto& present) { return !present->finished(); });
    if (!arrived.empty() && GLOBALS().sidemenu)
        GLOBALS().sidemenu->notifyButton(
            presentsButton,
            std::ranges::any_of(arrived, [](const auto& present) { return !present->checked(); }));
}

void ManagerEvents::deleteEventAndSave(std::shared_ptr<GameEvent> event) {
    if (std::erase(_events, event) > 0)
        saveEvents();
}

void ManagerEvents::updateEventWithParams(GameEvent& event, const Record& params) {
    event.data().merge(params);
    saveEvents();
}

void ManagerEvents::saveEvents() {
    // Without this, a save after removeGameData() would bring the deleted files back with empty
    // contents.
    if (!_circs)
        return;
    _model.saves.saveObject(saveFiles::events, saveData());
    _model.saves.saveObject(saveFiles::userCircsEvents, _circs->userCircsData());
}

Record ManagerEvents::saveData() const {
    Record save;
    for (const auto& event : _events)
        save.edit("events").push(event->dataForSave());
    if (!space.empty())
        save.edit("storage").set("space", space.toRecord());
    return save;
}

std::optional<MatchedCircumstance> ManagerEvents::checkCircs(EventType type,
                                                             const Record& circumstances) const {
    if (!_circs)
        return std::nullopt;
    // The hint about ore in the hold goes first, and when it applies the tables are not asked.
    if (type == EventType::resources)
        if (auto hint = containerHint(circumstances, *_model.getShip()))
            return hint;
    return _circs->findCircsEvent(eventTypeName(type), circumstances, space.planetSystemId);
}

std::optional<MatchedCircumstance> ManagerEvents::checkCircsForEvent(const GameEvent& event) const {
    // The outer record only shows that the event has circumstances; those to match lie under the
    // same key inside it.
    const Record& circs = event.data()["circs"];
    return circs.isNull() ? std::nullopt : checkCircs(event.type(), circs["circs"]);
}

std::optional<MatchedCircumstance> ManagerEvents::getEventByParams(const NamedEntry& name) const {
    return _circs ? _circs->getEventByParams(name) : std::nullopt;
}

void ManagerEvents::moveTimesBack(std::int64_t seconds) {
    if (seconds <= 0)
        return;
    for (const auto& event : _events)
        event->moveStartBack(seconds);
    saveEvents();
}

// Changes the tables in memory only; they reach the save with the next saveEvents().
void ManagerEvents::updateUserCircsEventsWithParams(const EntryKeys& keys, const Record& data) {
    if (_circs)
        _circs->change(keys, data);
}

std::vector<Record>
ManagerEvents::getBattleEventsForPlanetSystem(const std::string& planetSystemId) {
    if (!_circs)
        return {};
    // Rearming may change the tables, so they are saved before the places are handed back.
    auto places = _circs->rearm(planetSystemId);
    saveEvents();
    return places;
}

// Needs the galaxy to be loaded. The tables come first, because events that end while being
// started need them for their effects and saves. Starting goes over a copy of the list, since a
// finished event is erased from the original meanwhile.
void ManagerEvents::startGame() {
    SaveStore& saves = _model.saves;
    _circs.emplace(
        _model.getGalaxy()->galaxy->id(), loadResource("initData/CircsEvents.json"),
        saves.loadObject(saveFiles::userCircsEvents, CircumstanceTables::isSoundUserData));

    const Record save = saves.loadObject(saveFiles::events, isSoundSave);
    _model.objects.reserveUniqIds(save);
    space = SpacePosition::fromRecord(save["storage"]["space"]);
    _events.clear();
    for (const Record& data : save["events"].elements())
        _events.push_back(GameEvent::newWithData(data));
    // Compared before any event starts, while the list still mirrors the save; events that end
    // below would otherwise look like unread ones.
    saves.keepIfLoadedInPart(saveFiles::events, save, saveData());

    // Those whose time ran out end here and leave the list.
    for (const auto& event : EventList(_events))
        if (!event->finished())
            event->start();
    // Presents that had finished before the save was loaded are not started again, so the button
    // is marked for them here.
    markWaitingPresents();
}

void ManagerEvents::removeGameData() {
    // With the tables gone first, saveEvents() writes nothing more.
    _circs.reset();
    _events.clear();
    space = {};
    _model.saves.removeFile(saveFiles::events);
    _model.saves.removeFile(saveFiles::userCircsEvents);
}

} // namespace orbivane
