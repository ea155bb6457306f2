/// The game's vocabulary: every kind of thing and quantity that data files and rules can name.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orbivane {

/// How one kind of screen pictures a type.
struct DisplayRecord {
    std::string icon = {};
    /// The name of a colour of `pColor`; empty leaves the icon as it is drawn.
    std::string tint = {};
    /// Follows every number of the type.
    std::string postFix = {};

    /// The icon's image file.
    std::string iconPath() const;
};

/// One word of the vocabulary. Cheap to copy; made without arguments, it is "no type".
class ResourceType {
public:
    constexpr ResourceType() = default;
    constexpr ResourceType(std::string_view parentType, std::string_view name)
        : _parentType(parentType), _name(name) {}

    constexpr std::string_view parentType() const { return _parentType; }
    constexpr std::string_view name() const { return _name; }
    constexpr explicit operator bool() const { return !_name.empty(); }
    // clang-tidy mistakes the zero that a defaulted comparison compares with for a pointer.
    constexpr auto
    operator<=>(const ResourceType&) const = default; // NOLINT(modernize-use-nullptr)

    /// The interface text of "<category>.<name>"; empty without a type.
    std::string title() const;

    // Display records. Every feature has the first three, the main resources all four.
    std::optional<DisplayRecord> infoView() const;
    std::optional<DisplayRecord> priceView() const;
    std::optional<DisplayRecord> converterView() const;
    std::optional<DisplayRecord> resourcePanelView() const;

    /// Whether live objects raise a negative value of this type to 0.
    bool onlyPositive() const;
    /// For a rank, the number of medals from which it holds.
    int medals() const;
    /// For a mission, its place on the missions page.
    int sortIndex() const;

private:
    std::string_view _parentType;
    std::string_view _name;
};

namespace ResourceTypes {

/// The kinds of module.
namespace ship {
inline constexpr ResourceType stock{"ship", "stock"};
inline constexpr ResourceType jumper{"ship", "jumper"};
inline constexpr ResourceType converter{"ship", "converter"};
inline constexpr ResourceType hangar{"ship", "hangar"};
inline constexpr ResourceType apartments{"ship", "apartments"};
inline constexpr ResourceType bolids{"ship", "bolids"};
inline constexpr ResourceType types[] = {stock, jumper, converter, hangar, apartments, bolids};
} // namespace ship

/// The lists of the hold.
namespace stock {
inline constexpr ResourceType containers{"stock", "containers"};
inline constexpr ResourceType workers{"stock", "workers"};
inline constexpr ResourceType soldiers{"stock", "soldiers"};
inline constexpr ResourceType spacesuits{"stock", "spacesuits"};
inline constexpr ResourceType reagents{"stock", "reagents"};
inline constexpr ResourceType trophies{"stock", "trophies"};
inline constexpr ResourceType elements{"stock", "elements"};
inline constexpr ResourceType freezed{"stock", "freezed"};
inline constexpr ResourceType partners{"stock", "partners"};
inline constexpr ResourceType components{"stock", "components"};
inline constexpr ResourceType types[] = {containers, workers,  soldiers, spacesuits, reagents,
                                         trophies,   elements, freezed,  partners,   components};
} // namespace stock

/// The lists of the crew quarters.
namespace apartments {
inline constexpr ResourceType persons{"apartments", "persons"};
inline constexpr ResourceType partners{"apartments", "partners"};
inline constexpr ResourceType types[] = {persons, partners};
} // namespace apartments

/// The kinds of unit. Droids and spacesuits answer their `stock` type instead.
namespace units {
inline constexpr ResourceType persons{"units", "persons"};
inline constexpr ResourceType workers{"units", "workers"};
inline constexpr ResourceType soldiers{"units", "soldiers"};
inline constexpr ResourceType spacesuits{"units", "spacesuits"};
inline constexpr ResourceType gray{"units", "gray"};
inline constexpr ResourceType beast{"units", "beast"};
inline constexpr ResourceType flora{"units", "flora"};
inline constexpr ResourceType bears{"units", "bears"};
inline constexpr ResourceType tiles{"units", "tiles"};
inline constexpr ResourceType anubis{"units", "anubis"};
inline constexpr ResourceType iglun{"units", "iglun"};
inline constexpr ResourceType polzun{"units", "polzun"};
inline constexpr ResourceType hodun{"units", "hodun"};
inline constexpr ResourceType types[] = {persons, workers, soldiers, spacesuits, gray,
                                         beast,   flora,   bears,    tiles,      anubis,
                                         iglun,   polzun,  hodun};
} // namespace units

/// The kinds of ore.
namespace ore {
inline constexpr ResourceType stones{"ore", "stones"};
inline constexpr ResourceType flora{"ore", "flora"};
inline constexpr ResourceType fauna{"ore", "fauna"};
inline constexpr ResourceType types[] = {stones, flora, fauna};
} // namespace ore

/// The options of objects, the parts of a price and the four main resources.
namespace features {
inline constexpr ResourceType accuracy{"features", "accuracy"};
inline constexpr ResourceType armor{"features", "armor"};
inline constexpr ResourceType attackDistance{"features", "attackDistance"};
inline constexpr ResourceType autorunner{"features", "autorunner"};
inline constexpr ResourceType capacity{"features", "capacity"};
inline constexpr ResourceType consumption{"features", "consumption"};
inline constexpr ResourceType crash{"features", "crash"};
inline constexpr ResourceType crashShip{"features", "crashShip"};
inline constexpr ResourceType damage{"features", "damage"};
inline constexpr ResourceType energy{"features", "energy"};
inline constexpr ResourceType explorers{"features", "explorers"};
inline constexpr ResourceType food{"features", "food"};
inline constexpr ResourceType freeze{"features", "freeze"};
inline constexpr ResourceType fullness{"features", "fullness"};
inline constexpr ResourceType generate{"features", "generate"};
inline constexpr ResourceType hasBolide{"features", "hasBolide"};
inline constexpr ResourceType hill{"features", "hill"};
inline constexpr ResourceType insurance{"features", "insurance"};
inline constexpr ResourceType intellect{"features", "intellect"};
inline constexpr ResourceType landing{"features", "landing"};
inline constexpr ResourceType life{"features", "life"};
inline constexpr ResourceType lifeTime{"features", "lifeTime"};
inline constexpr ResourceType medal{"features", "medal"};
inline constexpr ResourceType metals{"features", "metals"};
inline constexpr ResourceType minerals{"features", "minerals"};
inline constexpr ResourceType researched{"features", "researched"};
inline constexpr ResourceType response{"features", "response"};
inline constexpr ResourceType seconds{"features", "seconds"};
inline constexpr ResourceType shootsCount{"features", "shootsCount"};
inline constexpr ResourceType speed{"features", "speed"};
inline constexpr ResourceType updatemedal{"features", "updatemedal"};
inline constexpr ResourceType visits{"features", "visits"};
inline constexpr ResourceType types[] = {
    accuracy,    armor,     attackDistance, autorunner, capacity,   consumption, crash,
    crashShip,   damage,    energy,         explorers,  food,       freeze,      fullness,
    generate,    hasBolide, hill,           insurance,  intellect,  landing,     life,
    lifeTime,    medal,     metals,         minerals,   researched, response,    seconds,
    shootsCount, speed,     updatemedal,    visits};
} // namespace features

/// The hero's mission counters.
namespace missions {
inline constexpr ResourceType battleMollyShoot{"missions", "battleMollyShoot"};
inline constexpr ResourceType buyItems{"missions", "buyItems"};
inline constexpr ResourceType collectContainers{"missions", "collectContainers"};
inline constexpr ResourceType diedBolids{"missions", "diedBolids"};
inline constexpr ResourceType diedCap{"missions", "diedCap"};
inline constexpr ResourceType diedShahid{"missions", "diedShahid"};
inline constexpr ResourceType diedUnits{"missions", "diedUnits"};
inline constexpr ResourceType doneDemont{"missions", "doneDemont"};
inline constexpr ResourceType doneForces{"missions", "doneForces"};
inline constexpr ResourceType doneLanded{"missions", "doneLanded"};
inline constexpr ResourceType doneUpdates{"missions", "doneUpdates"};
inline constexpr ResourceType finishRunnerHole{"missions", "finishRunnerHole"};
inline constexpr ResourceType finishedQuests{"missions", "finishedQuests"};
inline constexpr ResourceType getComponents{"missions", "getComponents"};
inline constexpr ResourceType getDamage{"missions", "getDamage"};
inline constexpr ResourceType healLife{"missions", "healLife"};
inline constexpr ResourceType killingEnemies{"missions", "killingEnemies"};
inline constexpr ResourceType killingEnemiesCap{"missions", "killingEnemiesCap"};
inline constexpr ResourceType killingGrays{"missions", "killingGrays"};
inline constexpr ResourceType killingGraysRobots{"missions", "killingGraysRobots"};
inline constexpr ResourceType killingHoduns{"missions", "killingHoduns"};
inline constexpr ResourceType killingIgluns{"missions", "killingIgluns"};
inline constexpr ResourceType killingMountains{"missions", "killingMountains"};
inline constexpr ResourceType killingPolzuns{"missions", "killingPolzuns"};
inline constexpr ResourceType killingTurels{"missions", "killingTurels"};
inline constexpr ResourceType openMails{"missions", "openMails"};
inline constexpr ResourceType productEnergy{"missions", "productEnergy"};
inline constexpr ResourceType productFoods{"missions", "productFoods"};
inline constexpr ResourceType productMetals{"missions", "productMetals"};
inline constexpr ResourceType productMinerals{"missions", "productMinerals"};
inline constexpr ResourceType raidTime{"missions", "raidTime"};
inline constexpr ResourceType repairedUnits{"missions", "repairedUnits"};
inline constexpr ResourceType sendDamage{"missions", "sendDamage"};
inline constexpr ResourceType soldSpaceShop{"missions", "soldSpaceShop"};
inline constexpr ResourceType usedConverter{"missions", "usedConverter"};
inline constexpr ResourceType usedEnergy{"missions", "usedEnergy"};
inline constexpr ResourceType usedFoods{"missions", "usedFoods"};
inline constexpr ResourceType usedImplants{"missions", "usedImplants"};
inline constexpr ResourceType usedMetals{"missions", "usedMetals"};
inline constexpr ResourceType usedMinerals{"missions", "usedMinerals"};
inline constexpr ResourceType visitPlanetSystems{"missions", "visitPlanetSystems"};
inline constexpr ResourceType visitPlanets{"missions", "visitPlanets"};
inline constexpr ResourceType winBattles{"missions", "winBattles"};
inline constexpr ResourceType types[] = {
    battleMollyShoot,   buyItems,         collectContainers, diedBolids,     diedCap,
    diedShahid,         diedUnits,        doneDemont,        doneForces,     doneLanded,
    doneUpdates,        finishRunnerHole, finishedQuests,    getComponents,  getDamage,
    healLife,           killingEnemies,   killingEnemiesCap, killingGrays,   killingGraysRobots,
    killingHoduns,      killingIgluns,    killingMountains,  killingPolzuns, killingTurels,
    openMails,          productEnergy,    productFoods,      productMetals,  productMinerals,
    raidTime,           repairedUnits,    sendDamage,        soldSpaceShop,  usedConverter,
    usedEnergy,         usedFoods,        usedImplants,      usedMetals,     usedMinerals,
    visitPlanetSystems, visitPlanets,     winBattles};
} // namespace missions

/// The hero's traits.
namespace characters {
inline constexpr ResourceType activist{"characters", "activist"};
inline constexpr ResourceType altruist{"characters", "altruist"};
inline constexpr ResourceType coward{"characters", "coward"};
inline constexpr ResourceType daredevil{"characters", "daredevil"};
inline constexpr ResourceType downer{"characters", "downer"};
inline constexpr ResourceType good{"characters", "good"};
inline constexpr ResourceType humourist{"characters", "humourist"};
inline constexpr ResourceType lazy{"characters", "lazy"};
inline constexpr ResourceType meanie{"characters", "meanie"};
inline constexpr ResourceType simple{"characters", "simple"};
inline constexpr ResourceType smart{"characters", "smart"};
inline constexpr ResourceType villain{"characters", "villain"};
inline constexpr ResourceType types[] = {activist,  altruist, coward, daredevil, downer, good,
                                         humourist, lazy,     meanie, simple,    smart,  villain};
} // namespace characters

/// The hero's ranks, lowest first.
namespace ranks {
inline constexpr ResourceType recruit{"ranks", "recruit"};
inline constexpr ResourceType hunter{"ranks", "hunter"};
inline constexpr ResourceType bosun{"ranks", "bosun"};
inline constexpr ResourceType midshipman{"ranks", "midshipman"};
inline constexpr ResourceType lieutenant{"ranks", "lieutenant"};
inline constexpr ResourceType captain{"ranks", "captain"};
inline constexpr ResourceType commander{"ranks", "commander"};
inline constexpr ResourceType admiral{"ranks", "admiral"};
inline constexpr ResourceType types[] = {recruit,    hunter,  bosun,     midshipman,
                                         lieutenant, captain, commander, admiral};
} // namespace ranks

/// The kinds of collectable.
namespace elements {
inline constexpr ResourceType anubiscorpse{"elements", "anubiscorpse"};
inline constexpr ResourceType egg{"elements", "egg"};
inline constexpr ResourceType flowers{"elements", "flowers"};
inline constexpr ResourceType types[] = {anubiscorpse, egg, flowers};
} // namespace elements

/// A planet's lists of surface sites.
namespace planet {
inline constexpr ResourceType holes{"planet", "holes"};
inline constexpr ResourceType pomps{"planet", "pomps"};
inline constexpr ResourceType types[] = {holes, pomps};
} // namespace planet

/// Where a dialog's answer leads.
namespace transitions {
inline constexpr ResourceType asteroid{"transitions", "asteroid"};
inline constexpr ResourceType conversation{"transitions", "conversation"};
inline constexpr ResourceType custom{"transitions", "custom"};
inline constexpr ResourceType ship{"transitions", "ship"};
inline constexpr ResourceType shop{"transitions", "shop"};
inline constexpr ResourceType types[] = {asteroid, conversation, custom, ship, shop};
} // namespace transitions

// Unit types that belong to no category.
inline constexpr ResourceType playerShip{"", "ship"};
inline constexpr ResourceType shopship{"", "shopship"};
inline constexpr ResourceType weapon{"", "weapon"};

/// The types of a category in their order; empty for an unknown category.
std::span<const ResourceType> typesOf(std::string_view category);

/// The type of that name in a category, or no type.
ResourceType find(std::string_view category, std::string_view name);

/// The `features` type of that name, or no type.
ResourceType feature(std::string_view name);

} // namespace ResourceTypes

// Short names for the categories that rules use in almost every line.
namespace features = ResourceTypes::features;
namespace missions = ResourceTypes::missions;

} // namespace orbivane
