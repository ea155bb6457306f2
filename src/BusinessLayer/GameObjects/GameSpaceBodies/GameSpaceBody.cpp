/*
 * Keeps what the player has done at each place of the map: counters on systems, planets and sites,
 * and the ore left in holes. Raising the `visits` counter of a system or planet has side effects,
 * which go through the current ObjectHost: the first visit is credited to the hero's missions, and
 * a system also brings on hunger or renews its battle sites. The save methods of holes and planets
 * write what their constructors read back.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "BusinessLayer/GameObjects/SaveLists.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {

namespace {

constexpr const char* nowhere = "-1";
/// A crew with less food than this goes without on its first arrival in a system.
constexpr double arrivalMeal = 5;

// Adds 1 to the hero's own counter for the mission; without a hero the visit goes uncounted.
void countFirstVisit(ResourceType mission) {
    if (const auto hero = ObjectHost::current().hero())
        hero->incCurrentValueForOption(1, mission);
}

double totalOf(const OreAmounts& ore) {
    double total = 0;
    for (const auto& [kind, pieces] : ore) {
        for (const auto& [typeId, amount] : pieces)
            total += amount;
    }
    return total;
}

} // namespace

GameSpaceBody::GameSpaceBody(const DefinitionData& data, const Record& currentParams,
                             std::initializer_list<ResourceType> counters)
    : GameObject(std::make_unique<BaseSpaceBody>(data, counters), currentParams) {}

const BodyTitles& GameSpaceBody::titleData() const {
    return static_cast<const BaseSpaceBody&>(baseObject()).titleData();
}

std::string GameSpaceBody::name() const {
    return titleData().name.empty() ? id() : titleData().name;
}

// Planet systems

GameSpaceBodyPlanetSystem::GameSpaceBodyPlanetSystem(const DefinitionData& data,
                                                     const Record& currentParams)
    : GameSpaceBody(data, currentParams, {features::visits}) {}

// A trip to a system leaves planet and hole behind, so their keys are cleared. A planet's version
// omits `planetSystemId`, and a site's sets only `holeId`.
Record GameSpaceBodyPlanetSystem::idData() const {
    return Record::map({{"planetSystemId", id()},
                        {"planetId", nowhere},
                        {"holeIds", nowhere},
                        {"holeId", nowhere}});
}

bool GameSpaceBodyPlanetSystem::incCurrentValueForOption(double delta, ResourceType type) {
    const bool wasRaised = GameSpaceBody::incCurrentValueForOption(delta, type);
    if (type != features::visits)
        return wasRaised;

    ObjectHost& host = ObjectHost::current();
    // The counter has already been raised, so 1 means that this was the first visit. Going from 0
    // to 1 counts for the mission and, with 5 or more food, brings on the hunger; with 4 it does
    // not. Going from 1 to 2 renews the battles instead.
    if (currentValue(type) == 1) {
        countFirstVisit(missions::visitPlanetSystems);
        if (host.mainResourceAmount(features::food).value_or(0) >= arrivalMeal)
            host.implementFlightHunger();
    } else if (currentValue(type) > 1) {
        renewBattleSites();
    }
    return wasRaised;
}

// A planet that the host has not loaded is skipped. The next visit to a reset planet brings its
// counter from 0 to 1, which its own method takes for a first visit. The save comes once, after
// the loop, even when there was no battle.
void GameSpaceBodyPlanetSystem::renewBattleSites() {
    ObjectHost& host = ObjectHost::current();
    for (const BattleSite& battle : host.getBattleEventsForPlanetSystem(id())) {
        const auto planet = host.loadedPlanet(battle.planetId);
        if (!planet)
            continue;
        planet->setCurrentValueForOption(0, features::visits);
        if (const auto site = planet->site(battle.holeId))
            site->resetProgress();
    }
    host.savePlanetSystem();
}

// Surface sites

Record GameSpaceBodySite::idData() const {
    return Record::map({{"holeId", id()}});
}

void GameSpaceBodySite::resetProgress() {
    for (ResourceType counter : {features::researched, features::visits, features::hasBolide})
        setCurrentValueForOption(0, counter);
}

GameSpaceBodyPlanetPomp::GameSpaceBodyPlanetPomp(const DefinitionData& data,
                                                 const Record& currentParams)
    : GameSpaceBodySite(data, currentParams, {features::visits, features::researched}) {}

GameSpaceBodyPlanetHole::GameSpaceBodyPlanetHole(const DefinitionData& data,
                                                 const Record& currentParams,
                                                 const OreAmounts& fullOre)
    : GameSpaceBodySite(data, currentParams,
                        {features::visits, features::researched, features::hasBolide}),
      _fullOre(fullOre), _currentResourceOptions(fullOre) {
    // Saved amounts replace the full ones piece by piece. Where the full ore has 5, a saved 3
    // gives 3, a saved -2 gives 0 and a missing entry leaves 5. Saved kinds and types that the
    // full ore lacks are ignored.
    const Record& saved = currentParams["currentResourceOptions"];
    for (auto& [kind, pieces] : _currentResourceOptions) {
        for (auto& [typeId, amount] : pieces)
            amount = std::max(0.0, saved[kind.name()][typeId].numberOr(amount));
    }
}

void GameSpaceBodyPlanetHole::takeOre(ResourceType kind, const std::string& typeId) {
    const auto pieces = _currentResourceOptions.find(kind);
    // Checked before the `[]` below, which would add an entry for an unknown type.
    if (pieces == _currentResourceOptions.end() || !pieces->second.contains(typeId))
        return;
    double& amount = pieces->second[typeId];
    amount = std::max(0.0, amount - 1);
}

int GameSpaceBodyPlanetHole::resourceFullness() const {
    const double left = totalOf(_currentResourceOptions);
    const double full = totalOf(_fullOre);
    if (left <= 0 || full <= 0)
        return 1;
    // Rounding up keeps a nearly empty hole above 0: 1 piece of 300 gives 1, and 7 of 30 give 24.
    // An empty hole gives 1 as well, so the result cannot tell whether ore is left. The cap
    // matters when a save holds more than the full amount, which the constructor accepts.
    return int(std::min(100.0, std::ceil(100 * left / full)));
}

Record GameSpaceBodyPlanetHole::dataForSave() const {
    Record record = GameSpaceBodySite::dataForSave();
    // Amounts of 0 are written too, since the constructor would take a missing entry for a full
    // one.
    for (const auto& [kind, pieces] : _currentResourceOptions) {
        Record& saved = record.edit("params").edit("currentResourceOptions").edit(kind.name());
        for (const auto& [typeId, amount] : pieces)
            saved.set(typeId, amount);
    }
    return record;
}

// Planets

GameSpaceBodyPlanet::GameSpaceBodyPlanet(const DefinitionData& data, const Record& currentParams,
                                         const OreAmounts& holeOre)
    : GameSpaceBody(data, currentParams, {features::visits}) {
    const Record& saved = currentParams["capacity"];
    // Pomps win when the data has both lists. The definitions lie directly in the params, but the
    // saved sites lie under `capacity`.
    if (data.params.has("pomps")) {
        _siteKind = ResourceTypes::planet::pomps;
        _pomps = buildBodies<GameSpaceBodyPlanetPomp>(data.params["pomps"], saved["pomps"],
                                                      data.updates);
    } else if (data.params.has("holes")) {
        _siteKind = ResourceTypes::planet::holes;
        _holes = buildBodies<GameSpaceBodyPlanetHole>(data.params["holes"], saved["holes"],
                                                      data.updates, holeOre);
    }
}

std::shared_ptr<GameSpaceBodyPlanetHole> GameSpaceBodyPlanet::hole(const std::string& id) const {
    return findById(_holes, id);
}

std::shared_ptr<GameSpaceBodyPlanetPomp> GameSpaceBodyPlanet::pomp(const std::string& id) const {
    return findById(_pomps, id);
}

std::shared_ptr<GameSpaceBodySite> GameSpaceBodyPlanet::site(const std::string& id) const {
    if (hasPomps())
        return pomp(id);
    // A planet without sites ends up here too, and its empty list gives null.
    return hole(id);
}

bool GameSpaceBodyPlanet::isLandingAvaliablel() const {
    return isStationView(viewParams().view) || hasHoles() || hasPomps();
}

Record GameSpaceBodyPlanet::idData() const {
    return Record::map({{"planetId", id()}, {"holeIds", nowhere}, {"holeId", nowhere}});
}

bool GameSpaceBodyPlanet::incCurrentValueForOption(double delta, ResourceType type) {
    const bool wasRaised = GameSpaceBody::incCurrentValueForOption(delta, type);
    if (type == features::visits && currentValue(type) == 1)
        countFirstVisit(missions::visitPlanets);
    return wasRaised;
}

Record GameSpaceBodyPlanet::dataForSave() const {
    Record record = GameSpaceBody::dataForSave();
    if (_siteKind) {
        record.edit("params")
            .edit("capacity")
            .set(_siteKind.name(), hasHoles() ? saveRecordsOf(_holes) : saveRecordsOf(_pomps));
    }
    return record;
}

} // namespace orbivane
