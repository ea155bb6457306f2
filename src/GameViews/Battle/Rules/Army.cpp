/*
 * Fills the board with the player's army, the enemies and the unit tiles. The muster functions
 * pick units from the hold and enlist them, returning them without creating views. The others pass
 * one section of the battle's record to deploy, with a builder that makes or finds each unit; a
 * null from it leaves the entry out. The player's army must be on the board before createEnemies
 * runs, since the hero's double is modelled on its first unit.
 */
#include "GameViews/Battle/Rules/Army.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameModuleStock.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/BattleRecord.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

namespace stock = ResourceTypes::stock;

// The order here is the order in which troops are enlisted.
constexpr ResourceType troopLists[] = {stock::soldiers, stock::workers, stock::partners};
constexpr ResourceType healthOptions[] = {features::armor, features::life};

constexpr std::string_view flyingSoldiers[] = {"4", "29", "30", "32", "33"};
constexpr std::string_view flyingSuits[] = {"12", "13"};
/// Lent for a battle in the air to a captain who has nobody that flies.
constexpr const char* standInId = "4";

constexpr int lastEasySystem = 6;
constexpr int lastSystem = 12;
constexpr int percentPerSystem = 10;
constexpr int percentPerVisit = 10;
constexpr int mostPercentByVisits = 200;

constexpr int tileGrowthPerSystem = 3;
constexpr std::string_view teslaTileId = "3";
constexpr int teslaGrowthPerSystem = 2;

using Builder = std::function<std::shared_ptr<GameUnit>(const ObjectData&, std::string_view kind)>;

std::shared_ptr<GameUnit> buildUnit(const ObjectData& entry, std::string_view kind) {
    return GameModel::instance().objects.build<GameUnit>(entry, kind);
}

/// Appends a list of the hold, ordered by id; only those of `ids` when any are given.
void takeFromHold(List<GameUnit>& chosen, ResourceType list,
                  std::span<const std::string_view> ids = {}) {
    // This list is a local one, so moving units out of it below does not empty the hold.
    List<GameUnit> units = hold().objectsAs<GameUnit>(list);
    std::ranges::stable_sort(
        units, [](const auto& a, const auto& b) { return engine::numericLess(a->id(), b->id()); });
    for (auto& unit : units) {
        if (ids.empty() || std::ranges::count(ids, unit->id()) > 0)
            chosen.push_back(std::move(unit));
    }
}

List<GameUnit> troopsInHold() {
    List<GameUnit> troops;
    for (const ResourceType list : troopLists)
        takeFromHold(troops, list);
    return troops;
}

List<GameUnit> fliersInHold() {
    List<GameUnit> fliers;
    takeFromHold(fliers, stock::soldiers, flyingSoldiers);
    takeFromHold(fliers, stock::spacesuits, flyingSuits);
    if (fliers.empty()) {
        if (auto standIn = buildUnit({.id = standInId}, stock::soldiers.name()))
            fliers.push_back(std::move(standIn));
    }
    return fliers;
}

// The board owns the new tile units; the returned pointers only refer to them, in the order of the
// list given.
Board::Units enlist(Battle& battle, const List<GameUnit>& units) {
    Board::Units enlisted;
    for (const auto& unit : units)
        enlisted.push_back(
            &battle.board.add(std::make_unique<TileUnit>(Side::me, unit, battle.rules)));
    return enlisted;
}

/// Puts one side of the record on the board.
void deploy(Battle& battle, std::string_view key, Side side, const Builder& build) {
    for (const auto& [kind, entries] : battle.params()[key].items()) {
        for (const Record& record : entries.elements()) {
            const ObjectData entry = ObjectData::fromRecord(record);
            // An entry whose position is missing or unreadable is passed over before anything is
            // built for it.
            const bool isOnBoard =
                Position::fromText(entry.params["position"].textOr("")).has_value();
            const auto unit = isOnBoard ? build(entry, kind) : nullptr;
            if (!unit)
                continue;
            TileUnit& fighter =
                battle.board.add(std::make_unique<TileUnit>(side, unit, battle.rules));
            restoreUnit(fighter, entry.params);
            // A unit restored as dead has already been added to the board, but gets no view.
            if (fighter.died)
                continue;
            battle.stage.createUnitView(fighter);
            if (!fighter.currentTilesDamageData.empty())
                battle.stage.selectUnitForTilesDamageData(fighter);
        }
    }
}

std::shared_ptr<GameUnit> findInHold(const std::string& uniqId) {
    for (const ResourceType list :
         {stock::soldiers, stock::workers, stock::partners, stock::spacesuits}) {
        if (const auto object = hold().findObject(uniqId, list))
            return object->as<GameUnit>();
    }
    return nullptr;
}

int countOfVisitsPlanetSystem() {
    const GalaxyObjects* galaxy = GameModel::instance().getGalaxy();
    if (!galaxy || !galaxy->planetSystem)
        return 1;
    // Never below 1, so that the share by visits in scaledEnemyValue starts at 100 percent and
    // cannot weaken an enemy.
    return std::max(1, roundToInt(galaxy->planetSystem->currentValue(features::visits)));
}

template <typename Change>
void changeHealth(GameUnit& unit, Change change) {
    // Reads the current value but writes the base one, and skips an option that the unit does not
    // have.
    for (const ResourceType type : healthOptions) {
        if (unit.getCurrentObjectForOption(type))
            unit.setBaseValueForOption(change(unit.currentValue(type)), type);
    }
}

template <typename Change>
void changeDamage(GameWeapon* weapon, Change change) {
    // A missing weapon, or one without a damage range, is left as it is.
    if (const auto damage = weapon ? weapon->damageRange() : std::nullopt)
        weapon->setBaseValueForOption(Value(change(*damage)), features::damage);
}

void scaleEnemy(GameUnit& unit) {
    const int system = planetSystemNumber();
    // On a first visit to an early system both shares would be 100 percent; returning here also
    // keeps the values from being rounded and written back as base values.
    const int visit = countOfVisitsPlanetSystem();
    if (system <= lastEasySystem && visit == 1)
        return;
    const auto scale = [&](double base) -> double { return scaledEnemyValue(base, system, visit); };
    changeHealth(unit, scale);
    changeDamage(unit.weaponStandart().get(), [&](Range damage) {
        return Range{scale(damage.min), scale(damage.max)};
    });
}

void scaleUnitTile(GameUnit& unit) {
    const int step = unit.id() == teslaTileId ? teslaGrowthPerSystem : tileGrowthPerSystem;
    // Nothing is added in system 1. In system 5 most tiles gain 3 * 4 = 12 and the tile with the
    // slower step 2 * 4 = 8.
    const int growth = step * (planetSystemNumber() - 1);
    changeHealth(unit, [&](double base) { return roundHalfUp(base + growth); });
    changeDamage(unit.weaponSpecial().get(), [&](Range damage) {
        // Only the upper end grows: with a growth of 12, damage of 10 to 20 becomes 10 to 32.
        return Range{damage.min, damage.max + growth};
    });
}

/// The hero's double: a suit like that of the player's first unit, as strong as that is now.
std::shared_ptr<GameUnit> buildMirror(const Board& board) {
    const Board::Units army = board.getUnits(Side::me);
    if (army.empty())
        return nullptr;
    const GameUnit& original = *army.front()->unit;
    // The id is looked up among the suits, whatever list the original came from; if nothing can be
    // built, the entry gets no fighter.
    auto mirror = buildUnit({.id = original.id()}, stock::spacesuits.name());
    if (!mirror)
        return nullptr;
    mirror->setBaseValueForOption(original.currentValue(features::armor), features::armor);
    if (const auto weapon = original.weaponStandart()) {
        // Takes over the original's damage range, or keeps the double's own when the original's
        // weapon has none.
        changeDamage(mirror->weaponStandart().get(),
                     [&](Range own) { return weapon->damageRange().value_or(own); });
    }
    return mirror;
}

} // namespace

Board::Units musterArmy(Battle& battle) {
    // Flight is tested first, so it also overrides the rule that the hero fights alone.
    if (battle.place().needsFlight)
        return enlist(battle, fliersInHold());
    const bool isHeroAlone = battle.gameType == GameType::robberMode || battle.isDuel();
    // A lone hero brings the suits without troops; otherwise the suits come after the troops.
    List<GameUnit> army = isHeroAlone ? List<GameUnit>() : troopsInHold();
    takeFromHold(army, stock::spacesuits);
    return enlist(battle, army);
}

Board::Units musterReinforcements(Battle& battle) {
    return enlist(battle, troopsInHold());
}

void restoreArmy(Battle& battle) {
    deploy(battle, "army", Side::me, [&](const ObjectData& entry, std::string_view kind) {
        // Outside the campaign the hold is not consulted: the unit is built from its id alone, and
        // deploy then restores its state from the record.
        if (!battle.rules.isCampaign)
            return buildUnit({.id = entry.id}, kind);
        if (auto own = findInHold(entry.uniqId))
            return own;
        const bool isStandIn =
            battle.place().needsFlight && kind == stock::soldiers.name() && entry.id == standInId;
        return isStandIn ? buildUnit({.id = entry.id, .uniqId = entry.uniqId}, kind) : nullptr;
    });
}

void createEnemies(Battle& battle) {
    deploy(battle, "enemies", Side::enemy, [&](const ObjectData& entry, std::string_view kind) {
        // The double takes nothing from its entry's data at this step, and is neither scaled nor
        // passed to the prepareEnemy hook.
        if (kind == stock::spacesuits.name())
            return buildMirror(battle.board);
        auto unit = buildUnit(entry, kind);
        if (unit && battle.rules.isCampaign)
            scaleEnemy(*unit);
        if (unit)
            callIfSet(battle.hooks.prepareEnemy, *unit);
        return unit;
    });
}

void createUnitTiles(Battle& battle) {
    // Tiles are scaled in every battle, not just in the campaign as enemies are.
    deploy(battle, "unittiles", Side::unittiles,
           [](const ObjectData& entry, std::string_view kind) {
               auto unit = buildUnit(entry, kind);
               if (unit)
                   scaleUnitTile(*unit);
               return unit;
           });
}

int scaledEnemyValue(double base, int planetSystem, int visit) {
    // Depth adds 10 percent a system from 7 to 12, so 110 up to 160; outside that span the share
    // is 100.
    const bool isDeep = planetSystem > lastEasySystem && planetSystem <= lastSystem;
    const int byDepth = 100 + (isDeep ? (planetSystem - lastEasySystem) * percentPerSystem : 0);
    // Each visit after the first adds 10 percent, up to 200 at the eleventh. A base of 50 in
    // system 8 on visit 3 gives 50 * 120 * 120 / 10000 = 72.
    const int byVisits = std::min(100 + (visit - 1) * percentPerVisit, mostPercentByVisits);
    // One division at the end keeps exact halves exact.
    return roundToInt(base * byDepth * byVisits / (100 * 100));
}

} // namespace orbivane::battle
