/*
 * Turns saves and the game's own data into live objects and back, refusing a save whose shape
 * would lose progress. At the start the ship is read first, then the galaxy, and both are put in
 * place together. After that, updateGalaxy moves the game from place to place: entering a planet
 * system saves the planets left behind and builds the new ones, and entering a planet picks its
 * sites. The save methods write whatever is current at that moment, so a system's planets must be
 * saved before they are replaced.
 */
#include "GameModel/ManagerObjects.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/Globals.hpp"
#include "GameModel/SaveFiles.hpp"
#include "Utils/FileStore.hpp"

#include <algorithm>
#include <stdexcept>

namespace orbivane {
namespace {

/// A save holds one ship and one galaxy, each under this key.
constexpr std::string_view onlyKey = "1";
constexpr std::string_view shipCopyPreference = "ship";

bool isId(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A ship's envelope looks like {"currentId": "1", "ships": {"1": content}}; currentOf undoes this.
Record envelope(const std::string& group, Record content) {
    return Record::map({{"currentId", onlyKey},
                        {group, Record::map({{std::string(onlyKey), std::move(content)}})}});
}

/// The record that an envelope's "currentId" names, or null when that is not a sound one.
const Record* currentOf(const Record& envelope, std::string_view group) {
    // A missing "currentId" looks up the empty key. The object found must have an id of digits,
    // while its "params" may be absent but not of another kind than a map.
    const Record& current = envelope[group][envelope["currentId"].textOr("")];
    const bool isSound = envelope[group].has(onlyKey) && isId(current["id"].textOr("")) &&
                         (current["params"].isMap() || current["params"].isNull());
    // The pointer leads into the envelope, so the envelope must outlive its use.
    return isSound ? &current : nullptr;
}

// For the data a new game starts from, where there is nothing further to fall back on. Null
// becomes an exception; anything else passes through unchanged.
template <typename T>
std::shared_ptr<T> required(std::shared_ptr<T> object) {
    if (!object)
        throw std::runtime_error("the game's data files are missing or damaged");
    return object;
}

/// A hold that is not a map of lists of objects would load as an empty one, and be saved so.
bool hasSoundHold(const Record& ship) {
    const Record& lists = ship["params"]["capacity"]["modules"]["stock"]["params"]["capacity"];
    const auto isObject = [](const Record& object) { return object["id"].isText(); };
    // An empty map passes, since a hold may be empty; a missing one fails.
    return lists.isMap() && std::ranges::all_of(lists.items(), [&](const auto& list) {
               return list.second.isList() && std::ranges::all_of(list.second.elements(), isObject);
           });
}

/// Whether the parts under `capacity`, and theirs in turn, are objects with a state of their own.
/// One that is not would load as new, and be saved so over what the player had achieved.
bool hasSoundParts(const Record& object) {
    // Calls back into hasSoundParts, so one bad part at any depth makes the whole object unsound.
    // A part with no "capacity" of its own ends the descent.
    const auto isSoundPart = [](const auto& part) {
        return part.second["params"].isMap() && hasSoundParts(part.second);
    };
    const Record& groups = object["params"]["capacity"];
    // Lists are a module's held objects, which may well have no state.
    return (groups.isNull() || groups.isMap()) &&
           std::ranges::all_of(groups.items(), [&](const auto& group) {
               return group.second.isList() ||
                      (group.second.isMap() &&
                       std::ranges::all_of(group.second.items(), isSoundPart));
           });
}

// Stricter than hasSoundParts at the top: here "capacity" must be present, as it holds the
// planets' states. An empty map is accepted.
bool isSoundPlanetSystem(const Record& save) {
    return save["capacity"].isMap() &&
           std::ranges::all_of(save["capacity"].items(), [](const auto& planet) {
               return planet.second["params"].isMap() && hasSoundParts(planet.second);
           });
}

// A site is closed once its researched value is not 0. Stations are passed over whatever their
// sites say, and an empty set of planets counts as researched.
bool areAllResearched(const ById<GameSpaceBodyPlanet>& planets) {
    const auto isClosed = [](const auto& site) {
        return site.second->currentValue(features::researched) != 0;
    };
    return std::ranges::all_of(planets, [&isClosed](const auto& entry) {
        const GameSpaceBodyPlanet& planet = *entry.second;
        return isStationView(planet.viewParams().view) ||
               (std::ranges::all_of(planet.pomps(), isClosed) &&
                std::ranges::all_of(planet.holes(), isClosed));
    });
}

// States are keyed by planet id under "capacity", the shape that isSoundPlanetSystem checks on
// reading.
Record planetSystemSave(const std::string& id, const ById<GameSpaceBodyPlanet>& planets) {
    Record states = Record::map();
    for (const auto& [planetId, planet] : planets)
        states.set(planetId, planet->dataForSave());
    return Record::map({{"id", id}, {"capacity", std::move(states)}});
}

} // namespace

ById<GameSpaceBodyPlanet> ManagerObjects::planetSystemData(const std::string& planetSystemId) {
    // The id becomes part of a file name, so it must be digits and name a system of the loaded
    // galaxy. Anything else gives no planets and touches no file.
    if (!isId(planetSystemId) || !_galaxy.planetSystems.contains(planetSystemId))
        return {};
    const std::string fileName = saveFiles::planetSystem(planetSystemId);
    const Record saved = _saves.loadObject(fileName, isSoundPlanetSystem);
    auto planets = ObjectFactory::planetSystemData(*_galaxy.galaxy, planetSystemId, saved);
    // The comparison is between what was read and what the planets just built would save; a
    // difference shows what the building left out.
    _saves.keepIfLoadedInPart(fileName, saved, planetSystemSave(planetSystemId, planets));
    return planets;
}

// Called for the effects of loading alone: the planets built here are dropped. Systems without a
// save are skipped.
void ManagerObjects::checkPlanetSystemSaves() {
    for (const auto& [id, system] : _galaxy.planetSystems)
        if (engine::files().exists(engine::Directory::documents, saveFiles::planetSystem(id)))
            planetSystemData(id);
}

// The current system is worked out afresh, as its sites can change under the player. Others are
// answered from _isResearched, which is filled here on first need or by enterPlanetSystem when the
// system is left.
bool ManagerObjects::isPlanetSystemResearched(const std::string& planetSystemId) {
    if (_galaxy.planetSystem && _galaxy.planetSystem->id() == planetSystemId)
        return areAllResearched(_galaxy.planets);
    if (!_isResearched.contains(planetSystemId))
        _isResearched[planetSystemId] = areAllResearched(planetSystemData(planetSystemId));
    return _isResearched[planetSystemId];
}

std::shared_ptr<GameShip> ManagerObjects::gameShips() {
    std::shared_ptr<GameShip> ship;
    // Runs all the parts in one go, for callers that cannot spread the work.
    loadShips(ship).finish();
    return ship;
}

// The coroutine keeps a reference to `loaded` and sets it in its last part, so that variable must
// outlive the work and stays untouched until then.
engine::PartedWork ManagerObjects::loadShips(std::shared_ptr<GameShip>& loaded) {
    // Built first, so that a broken installation is never taken for a damaged save.
    const auto start = required(shipOf(loadResource("initData/StartShips_v3.json")));
    // Reading, building and checking a long game's hold take some milliseconds each.
    const std::optional<Record> save = _saves.findObject(saveFiles::ships);
    co_await engine::PartedWork::pause;
    // A save that is there but is no map, or yields no ship, leaves null here and is set aside
    // below. With no save at all, nothing is set aside.
    std::shared_ptr<GameShip> ship = save && save->isMap() ? shipOf(*save) : nullptr;
    co_await engine::PartedWork::pause;
    if (ship)
        _saves.keepIfLoadedInPart(saveFiles::ships, *save, envelope("ships", ship->saveData()));
    else if (save)
        _saves.setAside(saveFiles::ships);
    // The copy is tried both when the save is missing and when it was refused. It may be older
    // than the save, because saveShip does not refresh it every time.
    if (!ship)
        ship = shipOf(decodeRecord(preference(shipCopyPreference).value_or(""), FileForm::plain));
    loaded = ship ? ship : start;
}

std::shared_ptr<GameGalaxy> ManagerObjects::loadGalaxy() {
    const auto start = required(galaxyOf(loadResource("initData/StartGalaxy.json")));
    std::shared_ptr<GameGalaxy> galaxy;
    // The check builds the galaxy itself and keeps it in the outer variable, so a good save is
    // built once. Answering false refuses the save, and the galaxy of a new game is used.
    _saves.loadObject(saveFiles::galaxy, [&](const Record& save) {
        galaxy = galaxyOf(save);
        if (galaxy)
            _saves.keepIfLoadedInPart(saveFiles::galaxy, save,
                                      envelope("galaxy", galaxy->saveData()));
        return galaxy != nullptr;
    });
    return galaxy ? galaxy : start;
}

engine::PartedWork ManagerObjects::startGame() {
    std::shared_ptr<GameShip> ship;
    // Passes on each pause of the inner work, so that the caller gets control between its parts
    // too. The ship lives in this coroutine's frame, which outlasts the inner one.
    for (engine::PartedWork loading = loadShips(ship); loading.next();)
        co_await engine::PartedWork::pause;
    co_await engine::PartedWork::pause;
    const auto galaxy = loadGalaxy();
    // The game is there only from the part that starts the rest of it: an account's answer that
    // came in between would change a ship whose events are not loaded yet.
    co_await engine::PartedWork::pause;
    _ship = std::move(ship);
    // These answers belong to the galaxy that was loaded before.
    _isResearched.clear();
    _galaxy = {.galaxy = galaxy, .planetSystems = galaxy->planetSystems()};
    loadGalaxyTexts();
}

std::shared_ptr<GameShip> ManagerObjects::shipOf(const Record& envelope) {
    const Record* saved = currentOf(envelope, "ships");
    if (!saved || !hasSoundParts(*saved) || !hasSoundHold(*saved))
        return nullptr;
    const auto ship = gameShip(*saved);
    // A ship that can be built but has no hero is refused like a damaged one, and loadShips goes
    // on to its next source.
    return ship && ship->hero() ? ship : nullptr;
}

std::shared_ptr<GameGalaxy> ManagerObjects::galaxyOf(const Record& envelope) {
    const Record* saved = currentOf(envelope, "galaxy");
    return saved && hasSoundParts(*saved) ? gameGalaxy(*saved) : nullptr;
}

// The old ship is shared and may live on elsewhere, so its timers are stopped by hand. Null is
// accepted and leaves the game without a ship.
void ManagerObjects::replaceShip(std::shared_ptr<GameShip> ship) {
    if (_ship)
        _ship->stopTimers();
    _ship = std::move(ship);
}

void ManagerObjects::saveShip() {
    if (!_ship)
        return;
    const Record save = envelope("ships", _ship->saveData());
    // The copy is renewed only while the hold has spacesuits; otherwise the last one written
    // stays, ready for loadShips to fall back on.
    if (!_ship->stock().objects(ResourceTypes::stock::spacesuits).empty())
        setPreference(shipCopyPreference, save.toJson());
    _saves.saveObject(saveFiles::ships, save);
    if (GLOBALS().debugMode)
        _saves.saveObject(saveFiles::shipsInPlain, save, FileForm::plain);
}

void ManagerObjects::saveGalaxy() {
    if (_galaxy.galaxy)
        _saves.saveObject(saveFiles::galaxy, envelope("galaxy", _galaxy.galaxy->saveData()));
}

void ManagerObjects::savePlanetSystem() {
    if (!_galaxy.planetSystem)
        return;
    // The file is chosen by the current system and filled from _galaxy.planets, so the two must
    // belong together when this is called.
    const std::string& id = _galaxy.planetSystem->id();
    _saves.saveObject(saveFiles::planetSystem(id), planetSystemSave(id, _galaxy.planets));
}

void ManagerObjects::removeGameData() {
    replaceShip(nullptr);
    _galaxy = {};
    // Assigns a fresh factory to the base part alone, dropping what it had gathered for this game;
    // the members of this class are reset separately.
    ObjectFactory::operator=(ObjectFactory());
    setPreference(shipCopyPreference, "");
    _saves.removeFile(saveFiles::ships);
    _saves.removeFile(saveFiles::galaxy);
    // _galaxy is already empty, so the files are found by counting from 1 to the number of
    // systems.
    for (int id = 1; id <= GameGalaxy::countOfPlanetSystems(); ++id)
        _saves.removeFile(saveFiles::planetSystem(std::to_string(id)));
}

// A copy: the caller hands in the position that the answer replaces.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
SpacePosition ManagerObjects::updateGalaxy(SpacePosition position) {
    // The system goes first, because the planet is looked up among the planets that this step
    // loads.
    enterPlanetSystem(findById(_galaxy.planetSystems, position.planetSystemId.value_or("")));
    enterPlanet(findById(_galaxy.planets, position.planetId.value_or("")), position);
    if (!_galaxy.planetSystem)
        return {};
    // With planet "9" unknown in system "2", the answer is system "2" alone: the planet and its
    // sites are dropped. An unknown system gives an empty position.
    return _galaxy.planet ? position : SpacePosition{.planetSystemId = position.planetSystemId};
}

void ManagerObjects::enterPlanetSystem(std::shared_ptr<GameSpaceBodyPlanetSystem> system) {
    // Moving within one system keeps its live planets; building them again would lose changes not
    // yet saved.
    if (system == _galaxy.planetSystem)
        return;
    // The planets that are left behind will be built anew from their save.
    savePlanetSystem();
    // Must come before the planets are replaced, as it reads those of the system being left.
    if (_galaxy.planetSystem)
        _isResearched[_galaxy.planetSystem->id()] = areAllResearched(_galaxy.planets);
    _galaxy.planets = system ? planetSystemData(system->id()) : ById<GameSpaceBodyPlanet>();
    _galaxy.planetSystem = std::move(system);
    loadGalaxyTexts();
}

void ManagerObjects::enterPlanet(std::shared_ptr<GameSpaceBodyPlanet> planet,
                                 const SpacePosition& position) {
    // Sites are shown when the position has holeIds, even an empty set of them; without it both
    // maps are cleared.
    const bool showsSites = planet && position.holeIds;
    _galaxy.holes = showsSites ? planet->holes() : ById<GameSpaceBodyPlanetHole>();
    _galaxy.pomps = showsSites ? planet->pomps() : ById<GameSpaceBodyPlanetPomp>();
    // One holeId serves both kinds of site: it is looked up among the holes and the pomps, and a
    // kind that lacks it gets null.
    _galaxy.hole = findById(_galaxy.holes, position.holeId.value_or(""));
    _galaxy.pomp = findById(_galaxy.pomps, position.holeId.value_or(""));
    _galaxy.planetType =
        planet ? _galaxy.galaxy->planetTypeForId(planet->viewParams().view) : nullptr;
    // Moved last, since the lines above still read the planet.
    _galaxy.planet = std::move(planet);
}

void ManagerObjects::loadGalaxyTexts() {
    if (!_galaxy.galaxy)
        return;
    const auto& system = _galaxy.planetSystem;
    _galaxy.locales = {.galaxy = loadGalaxyLocales("Galaxy"),
                       .planetSystem = system ? loadGalaxyLocales("PlanetSystem_" + system->id())
                                              : TextTable()};
}

} // namespace orbivane
