/*
 * Keeps a unit's timed effects in order of arrival, so the front entry is the oldest and the one
 * that ages. Additions and removals pass through addEffect and endEffect, which also notify the
 * stage; ageing and releasing a takeover build on endEffect. The radiation half changes squares
 * first, and later wounds whoever stands on them.
 */
#include "GameViews/Battle/Rules/Effects.hpp"

#include "GameViews/Battle/Rules/Battle.hpp"

#include <algorithm>

namespace orbivane::battle {

void addEffect(Battle& battle, TileUnit& unit, const DeliveredData& effect) {
    unit.currentTilesDamageData.push_back({effect});
    battle.stage.selectUnitForTilesDamageData(unit);
}

bool endEffect(Battle& battle, TileUnit& unit, WeaponEffect option) {
    auto& effects = unit.currentTilesDamageData;
    const auto found = std::ranges::find(effects, option, &TileDamageData::option);
    if (found == effects.end())
        return false;
    effects.erase(found);
    if (!unit.died)
        battle.stage.selectUnitForTilesDamageData(unit);
    return true;
}

void ageEffects(Battle& battle, TileUnit& unit) {
    if (unit.currentTilesDamageData.empty())
        return;
    TileDamageData& oldest = unit.currentTilesDamageData.front();
    ++oldest.turnsInActive;
    // Searching by option still removes this very entry, since the front is the first match. The
    // reference is dead once endEffect has erased it.
    if (!oldest.isActive())
        endEffect(battle, unit, oldest.option());
}

bool isTakenOver(const TileUnit& unit) {
    return unit.hasTileDamageDataOption(WeaponEffect::telepat) ||
           unit.hasTileDamageDataOption(WeaponEffect::control);
}

void releaseTakeover(Battle& battle, TileUnit& unit) {
    if (!battle.rules.hasExoticWeapons)
        return;
    if (endEffect(battle, unit, WeaponEffect::telepat))
        unit.owner = Side::me;
    if (endEffect(battle, unit, WeaponEffect::control))
        unit.owner = Side::enemy;
}

void spreadRadiation(Battle& battle, Position centre) {
    for (const Position position : positionsInRange(centre, 1)) {
        TileData& tile = battle.board.tileAtPosition(position);
        if (tile.tileType == &grassTile()) {
            tile.tileType = &radiationTile();
            battle.stage.updateTileTypeInfo(tile, true);
        }
    }
}

void irradiate(Battle& battle, TileUnit& unit) {
    if (unit.died ||
        battle.board.tileAtPosition(unit.position).tileType->group != TileGroup::damage)
        return;
    // With a dose of 3, armour 2 drops to 1, life 10 to 7, and a part already at 0 stays there
    // instead of being lifted to 1.
    const auto lowered = [dose = planetSystemNumber()](int value) {
        return value > 0 ? std::max(value - dose, 1) : value;
    };
    const Hp hp = unit.getHp();
    unit.setHp({lowered(hp.armor()), lowered(hp.life())});
    battle.stage.updateHp(unit);
}

} // namespace orbivane::battle
