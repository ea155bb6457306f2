/*
 * Keeps a constant table with one entry for each kind of unit and finds entries in it by class
 * key. An entry carries the numbers, paths and window rows in which its kind differs from the
 * others. Art paths and rig settings are derived from the entry on request, so the table itself
 * holds no state that changes.
 */
#include "BusinessLayer/BaseObjects/BaseUnits/UnitKind.hpp"

#include "Engine/Core/Numbers.hpp"

namespace orbivane {

namespace {

using namespace ResourceTypes::features;
namespace stock = ResourceTypes::stock;
namespace units = ResourceTypes::units;

// These row lists must live as long as the program, since the table entries hold only spans onto
// them.
constexpr ResourceType alienRows[] = {damage,   accuracy, armor,       life,
                                      response, speed,    shootsCount, attackDistance};
constexpr ResourceType creatureRows[] = {speed,       response,       accuracy, damage,
                                         shootsCount, attackDistance, armor,    life};
constexpr ResourceType soldierRows[] = {damage, accuracy,    armor,         response,
                                        speed,  shootsCount, attackDistance};
constexpr ResourceType workerRows[] = {damage,   armor, capacity,    accuracy,
                                       response, speed, shootsCount, attackDistance};
constexpr ResourceType personRows[] = {intellect, response, accuracy, life};
// Every suit carries a first-aid kit as its second weapon, which the shop shows as well.
constexpr ResourceType spacesuitRows[] = {damage, hill, armor, speed, shootsCount, attackDistance};

// For kinds whose rigs are all in the newer format, whatever the folder's number.
constexpr bool always(double) {
    return true;
}

constexpr float lowCreatureScale = 0.17f;

// Fields that an entry leaves out take the defaults of UnitKind: beasts and flora, for example,
// name no hasNewerRig, so none of their rigs counts as newer. The fields must be given in the
// order of their declaration. Two entries share the text prefix "beast", so a prefix cannot
// identify a kind; unitType does.
constexpr UnitKind kinds[] = {
    {.unitType = ResourceTypes::apartments::persons,
     .dataPath = "Units/Persons_v3",
     .textPrefix = "person",
     .infoOptions = personRows},
    {.unitType = stock::workers,
     .dataPath = "Units/Workers_v3",
     .textPrefix = "worker",
     .infoOptions = workerRows},
    {.unitType = stock::soldiers,
     .dataPath = "Units/Soldiers_v3",
     .textPrefix = "soldier",
     .infoOptions = soldierRows,
     .hasNewerRig = [](double folder) { return folder == 4 || folder >= 26; }},
    {.unitType = stock::spacesuits,
     .dataPath = "Units/Spacesuits_v3",
     .textPrefix = "spacesuite",
     .infoOptions = spacesuitRows,
     .hasNewerRig = [](double folder) { return folder == 5 || folder == 8 || folder >= 11; }},
    {.unitType = units::gray,
     .dataPath = "Units/Gray_v3",
     .textPrefix = "gray",
     .infoOptions = alienRows,
     .listsOnlyDefinedHealth = true,
     .hasNewerRig = [](double folder) { return folder >= 28; }},
    {.unitType = units::bears,
     .dataPath = "Units/Bears",
     .textPrefix = "bears",
     .infoOptions = alienRows,
     .listsOnlyDefinedHealth = true,
     .hasNewerRig = always},
    {.unitType = units::anubis,
     .dataPath = "Units/Anubis",
     .textPrefix = "anubis",
     .infoOptions = alienRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true,
     .hasNewerRig = always},
    {.unitType = units::beast,
     .dataPath = "Units/Beast_v3",
     .textPrefix = "beast",
     .infoOptions = creatureRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true},
    {.unitType = units::flora,
     .dataPath = "Units/Flora_v3",
     .textPrefix = "flora",
     .infoOptions = creatureRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true},
    {.unitType = units::tiles,
     .dataPath = "Units/Tiles",
     .textPrefix = "beast",
     .infoOptions = creatureRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true,
     .hasNewerRig = always},
    {.unitType = units::iglun,
     .dataPath = "Units/Iglun",
     .textPrefix = "iglun",
     .infoOptions = creatureRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true,
     .hasNewerRig = always},
    {.unitType = units::polzun,
     .dataPath = "Units/Polzun",
     .textPrefix = "polzun",
     .infoOptions = creatureRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true,
     .hasNewerRig = always,
     .pace = RigPace::polzun,
     .converterRigScale = lowCreatureScale},
    {.unitType = units::hodun,
     .dataPath = "Units/Hodun",
     .textPrefix = "hodun",
     .infoOptions = creatureRows,
     .listsOnlyDefinedHealth = true,
     .isCreature = true,
     .hasNewerRig = always,
     .converterRigScale = lowCreatureScale},
};

} // namespace

// Takes the caller's settings by value and returns them with the file name and pace replaced. The
// other settings pass through unchanged, except for the rig version where the folder has a newer
// rig.
RigData UnitKind::rigData(const std::string& folder, RigData settings) const {
    settings.fileName = artPath() + folder + "/";
    settings.pace = pace;
    // A folder whose name is not a number counts as 0, which is newer only for the kinds that use
    // always(). For soldiers, folders "4" and "26" get the newer version, while "5" keeps the
    // version that the caller passed in.
    if (hasNewerRig(engine::parseNumber(folder).value_or(0)))
        settings.rigVersion = newerRigVersion;
    return settings;
}

std::string UnitKind::artPath() const {
    return "GameResources/units/" + std::string(unitType.name()) + "/";
}

// The span views the static table, so pointers and references to its entries stay valid for the
// whole run.
std::span<const UnitKind> unitKinds() {
    return kinds;
}

// Compares the key with the name of each unitType in turn. The result points into the static
// table: the caller must check it for null and must not delete it.
const UnitKind* findUnitKind(std::string_view classKey) {
    for (const UnitKind& kind : kinds) {
        if (kind.unitType.name() == classKey)
            return &kind;
    }
    return nullptr;
}

} // namespace orbivane
