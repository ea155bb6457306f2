/*
 * Checks units, ships and the ship that a new game starts with. checkUnits runs through the unit
 * classes and lets checkUnit pick the rules by kind: heroes take a path of their own, while the
 * rest are fighters with extras. checkShips covers the modules and weapons of each ship and then
 * the start ship. Weapons are held as references, so the helpers weaponClass and weaponType look
 * them up in the catalogue whenever a rule needs their data.
 */
#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/catalogue/Definitions.hpp"

#include <set>

namespace bake {

namespace {

namespace types = orbivane::ResourceTypes;

/// Sol opens to this many visited systems, and a counter stops at its last level.
constexpr int systemsBeforeTheLast = 10;
// Ids 1 to 7 must exist. Further ships are allowed and are checked like these.
constexpr int shipCount = 7;

/// Saved weapons find their entry again by id and type, so no pair may repeat.
void checkWeaponList(const Subject& weapons) {
    std::set<std::pair<std::string, std::string>> seen;
    for (const Subject& weapon : weapons.children()) {
        checkReference(weapon, "weapons");
        // emplace answers false if the pair is already in the set. The same id with another typeId
        // is a different weapon and passes.
        weapon.expect(seen.emplace(weapon["id"].text(), weapon["typeId"].text()).second,
                      "repeats an earlier weapon");
        if (const Subject damage = weapon["params"]["features"]["damage"])
            checkDamageRange(damage);
    }
}

// The entry shared by all types of the referenced weapon; absent if the id leads nowhere.
Subject weaponClass(const Subject& reference) {
    return objectsOfClass(reference, "weapons")[reference["id"].text()];
}

// The block of the exact type. It is absent if either id or typeId is wrong, which callers use to
// skip a broken reference.
Subject weaponType(const Subject& reference) {
    return weaponClass(reference)["types"][reference["typeId"].text()];
}

void checkFighter(const Subject& unit) {
    const Subject options = unit["features"];
    options.expect(options["armor"] || options["life"], "needs armor or life");
    options.expectKeys({"speed"});
    unit["weaponsStandart"].expectFilledList();
    checkWeaponList(unit["weaponsStandart"]);
    checkWeaponList(unit["weaponsSpecial"]);
    for (const Subject& weapon : unit["weaponsStandart"].children()) {
        // checkWeaponList has already reported a broken reference, so it is not reported a second
        // time here.
        if (weaponType(weapon)) {
            // Damage is read from the type block but accuracy from the entry, as the item checks
            // refuse accuracy on a type.
            weapon.expect(weaponType(weapon)["features"]["damage"] &&
                              weaponClass(weapon)["info"]["accuracy"],
                          "must be a weapon with damage and an accuracy list");
        }
    }
}

/// What the shop and the converter read of the player's own robots and suits.
void checkOwnable(const Subject& unit) {
    unit.expectKeys({"price"});
    unit["features"].expectKeys({"armor", "medal"});
    unit["convertation"]["medals"].expectAboveZero();
    unit["convertation"]["repairResources"].expectKeys({"energy", "metals", "minerals"});
}

void checkWorker(const Subject& worker) {
    worker["containersStandart"].expectFilledList();
    for (const Subject& container : worker["containersStandart"].children())
        checkReference(container, "containers");
}

void checkHazard(const Subject& hazard) {
    // Only the first special weapon decides the hazard's effect.
    const Subject blast = hazard["weaponsSpecial"].at(0);
    const std::string effect = weaponType(blast)["info"]["deliveredData"]["option"].text();
    blast.expect(effect == "radiation" || effect == "cloud" || effect == "selftesla",
                 "must deliver radiation, cloud or selftesla");
    // Tiles and beasts must not share an id: a tile "4" is refused as soon as a beast "4" exists.
    hazard.expect(!objectsOfClass(hazard, "beast")[hazard.key()],
                  "would share its name with the beast of the same id");
}

/// The quarters list a mission by its own name; its banner names what was achieved.
void needMissionTexts(const Subject& mission) {
    Checker& check = mission.checker();
    check.needText(mission.field(), "missions." + mission.key());
    for (const Subject& title : mission["titles"].children())
        check.needText(title.field(), "missions." + title.text());
}

/// Answers the count of the mission's last level.
double checkMission(const Subject& mission) {
    // Counts must rise strictly from level to level. Values {"2": 1, "3": 5, "4": 10} pass and
    // answer 10; a mission without values answers 0.
    checkNamedAfter(mission, types::missions::types);
    needMissionTexts(mission);
    double reached = 0;
    for (std::size_t index = 0; index < mission["values"]->size(); ++index) {
        // Level 1 has no count of its own, so index 0 stands for level "2", and three values must
        // be "2", "3" and "4".
        const std::string level = std::to_string(index + 2);
        const Subject count = mission["values"][level];
        // Stops at the first gap, since the levels after it could not be compared with their
        // predecessor.
        if (!count.expect(bool(count), "is missing: levels run from 2 without gaps"))
            break;
        count.expect(count->numberOr(0) > reached, "must be above the level before it");
        // A count that is not a number leaves the earlier one standing for the next comparison.
        reached = count->numberOr(reached);
        // A level without a title of its own falls back on the default, which must then be a text.
        if (!mission["titles"][level])
            mission["titles"]["default"].expectText();
    }
    return reached;
}

void checkHero(const Subject& hero) {
    const Subject options = hero["features"];
    options.expectKeys({"life", "intellect", "response", "accuracy", "speed", "shootsCount",
                        "insurance", "lifeTime", "medal", "updatemedal"});
    // A hero must not have these at all, whatever their value.
    for (const char* name : {"armor", "food", "energy", "metals"})
        options[name].expect(!options[name], "would stand in for the suits' and the quarters' own");
    for (const Subject& mission : hero["missions"].children())
        checkMission(mission);
    const Subject visits = hero["missions"]["visitPlanetSystems"];
    // Uses the answered count of the last level. A missing mission answers 0 and fails, which the
    // loop over existing missions would not notice.
    visits.expect(checkMission(visits) >= systemsBeforeTheLast,
                  "stops counting before the last system opens");
}

void checkUnit(const Subject& unit, std::string_view kind) {
    checkDefinition(unit, updatesOfClass(unit, kind));
    // Heroes leave here, so the weapon and fighter rules below do not apply to them.
    if (kind == "persons")
        return checkHero(unit);
    checkFighter(unit);
    // Suits need no accuracy or response, but they do need a second standard weapon.
    if (kind != "spacesuits")
        unit["features"].expectKeys({"accuracy", "response"});
    else
        unit["weaponsStandart"].at(1).expect(unit["weaponsStandart"]->size() > 1,
                                             "is missing: a suit's second weapon heals");
    if (kind == "soldiers" || kind == "workers" || kind == "spacesuits")
        checkOwnable(unit);
    if (kind == "workers")
        checkWorker(unit);
    if (kind == "tiles")
        checkHazard(unit);
}

void checkModules(const Subject& modules) {
    // Modules have no updates of their own class; they share the file-wide ones of the ships.
    const Subject updates = updatesOfClass(modules, "ships");
    for (const char* kind : {"stock", "jumper", "apartments", "converter", "bolids"}) {
        checkDefinition(modules[kind], updates);
        modules[kind]["features"]["armor"].expectAboveZero();
    }
    modules["jumper"]["features"]["generate"].expectAboveZero();
    modules["bolids"]["features"]["landing"].expectPresent();

    // One upgrade raises all three caps.
    const int holdLevels = extraLevels(modules["stock"], updates, "metals");
    // The stock's metals set the number: if they have 4 extra levels, the jumper's energy and the
    // apartments' food need 4 too.
    for (const auto& [kind, cap] :
         {std::pair{"stock", "metals"}, {"jumper", "energy"}, {"apartments", "food"}}) {
        modules[kind]["features"][cap].expectAboveZero();
        modules[kind]["updates"]["features"][cap].expect(
            extraLevels(modules[kind], updates, cap) == holdLevels,
            "must have as many levels as the stock's metals");
    }
}

// The order of the list is fixed: the gun at 0, then repair at 1, aiming at 2 and control at 3.
void checkShipWeapons(const Subject& weapons) {
    checkWeaponList(weapons);
    if (const Subject gun = weaponType(weapons.at(0)))
        gun["features"].expectKeys({"damage", "energy", "consumption"});
    std::size_t index = 1;
    for (const std::string button : {"repair", "aiming", "control"}) {
        const Subject weapon = weapons.at(index++);
        const Subject own = weaponType(weapon)["viewParams"];
        // The type's viewParams replace the entry's as a whole. A type that has viewParams without
        // an image does not borrow the entry's image.
        const Subject look = own ? own : weaponClass(weapon)["viewParams"];
        weapon.expect(look["image"].text() == button, "must be a weapon with the image " + button);
    }
}

void checkStartShip(const Subject& start) {
    // The start file names its ship by currentId, and that entry is itself a reference into the
    // catalogue.
    const Subject ship = start["ships"][start["currentId"].text()];
    checkReference(ship, "ships");
    const Subject modules = ship["params"]["capacity"]["modules"];
    for (const Subject& module : modules.children())
        checkReferencesByClass(module["params"]["capacity"]);
    // At least one person must be aboard from the start.
    modules["apartments"]["params"]["capacity"]["persons"].expectFilledList();
}

} // namespace

void checkUnits(const Subject& content) {
    for (const orbivane::ResourceType kind : types::units::types) {
        const Subject units = objectsOfClass(content, kind.name());
        // A class that is missing would otherwise pass, as it has no units to check.
        units.expectPresent();
        for (const Subject& unit : units.children())
            checkUnit(unit, kind.name());
    }
    // A new game hands these out.
    objectsOfClass(content, "soldiers").expectKeys({"1", "2", "3", "4"});
    objectsOfClass(content, "workers").expectKeys({"1"});
    objectsOfClass(content, "spacesuits").expectKeys({"1"});
}

void checkShips(const Subject& content) {
    const Subject ships = objectsOfClass(content, "ships");
    // The loop over children below sees only ships that exist, so missing ids are caught here
    // first.
    for (int id = 1; id <= shipCount; ++id)
        ships[std::to_string(id)].expectPresent();
    for (const Subject& ship : ships.children()) {
        checkDefinition(ship, updatesOfClass(content, "ships"));
        checkModules(ship["capacity"]);
        checkShipWeapons(ship["weaponsStandart"]);
    }
    checkStartShip(content.inFile("StartShips_v3"));
}

} // namespace bake
