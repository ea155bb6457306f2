/*
 * Decides which unit or square a weapon may be aimed at, and what a blast catches.
 * checkCanSelectForAttack judges a single square, and findTargets applies it to each position in
 * reach. blastAround has a looser test of its own, since a blast may hit friends that could not be
 * chosen as targets. A result points at an object of the board, and null means that there is
 * nothing to hit.
 */
#include "GameViews/Battle/Rules/Targeting.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

// Each kind of mending counts only for its own part: a unit with full armour and lost life is no
// target for a weapon that mends armour alone.
bool needsMending(const TileUnit& unit, const WeaponOptions& options) {
    const Hp hp = unit.getHp();
    const Hp most = unit.maxHp();
    return (options.canHillArmor && hp.armor() < most.armor()) ||
           (options.canHillLife && hp.life() < most.life());
}

// A weapon that harms armour alone cannot be aimed at a unit whose armour is already 0, even if it
// has life left.
bool isVulnerable(const TileUnit& unit, const WeaponOptions& options) {
    const Hp hp = unit.getHp();
    return (options.canDestroyArmor && hp.armor() > 0) || (options.canDestroyLife && hp.life() > 0);
}

/// Enemies shoot the pipe when it would burst among the player's units alone, and any other
/// unit-tile in revenge.
bool isWorthShooting(const Board& board, const TileUnit& unitTile) {
    std::vector<Side> around;
    for (const Position position : positionsInRange(unitTile.position, 1)) {
        const TileUnit* other = board.otherUnitInTile(position);
        if (other && other != &unitTile)
            around.push_back(other->owner);
    }
    if (around.empty())
        return false;
    // The pipe needs at least one neighbour, and none of them may be an enemy.
    if (unitTile.isTrubaTile())
        return std::ranges::count(around, Side::enemy) == 0;

    // Other unit-tiles do not count as neighbours here. With nobody else around, the unit-tile is
    // a fair target.
    std::erase(around, Side::unittiles);
    if (around.empty())
        return true;
    const BoardObject* struck = unitTile.attackStatistic.defender;
    const TileUnit* victim = struck ? struck->asUnit() : nullptr;
    // Just the first remaining neighbour, in the order of positionsInRange, is looked at. Revenge
    // needs it to be an enemy and the unit-tile's recorded defender to be an enemy unit as well.
    return around.front() == Side::enemy && victim != nullptr && victim->owner == Side::enemy;
}

bool mayAttackUnit(const Board& board, const Combatant& attacker, const TileUnit& target,
                   const WeaponOptions& options) {
    if (const auto effect = options.specialOption) {
        // An effect that the target already bears is not given a second time.
        if (target.hasTileDamageDataOption(*effect) ||
            (effect == WeaponEffect::paralyzed && target.isMomGray()))
            return false;
    }
    if (attacker.owner == Side::enemy && target.is(ResourceTypes::units::tiles))
        return isWorthShooting(board, target);
    return true;
}

bool isAimedAtUnitsOnly(const GameWeapon& weapon) {
    return weapon.id() == weaponClass::shipRocket || weapon.id() == weaponClass::shipControl;
}

BoardObject* caughtInBlast(const Board& board, const Combatant& attacker, const GameWeapon& weapon,
                           Position position) {
    // A unit shields its square: when one stands there the square is not struck, even if the unit
    // itself is spared.
    if (TileUnit* unit = board.otherUnitInTile(position)) {
        const bool isFoe = areHostile(attacker.owner, unit->owner) && unit->getHp().total() > 0;
        return weapon.friendlyFire() || isFoe ? unit : nullptr;
    }
    TileData& tile = board.tileAtPosition(position);
    return tile.isDestroyable() && !weapon.info().excludeAttackTileData ? &tile : nullptr;
}

} // namespace

BoardObject* checkCanSelectForAttack(const Board& board, const Combatant& attacker,
                                     const GameWeapon& weapon, Position position) {
    const WeaponOptions options = weapon.weaponOptions();
    TileData& tile = board.tileAtPosition(position);
    TileUnit* unit = board.otherUnitInTile(position);

    // Mending is settled first because it looks for the attacker's own side, which the hostility
    // test further down would reject.
    if (isMending(weapon))
        return unit && unit->owner == attacker.owner && needsMending(*unit, options) ? unit
                                                                                     : nullptr;
    // Such a weapon is aimed at the square and not at a unit, so whoever stands there is ignored.
    if (options.canCheckResponse)
        return tile.tileType->isRobbable() ? &tile : nullptr;
    if (!unit) {
        // Squares have armour but no life, so a weapon that harms life alone cannot break them.
        const bool canBreak = options.canDestroyArmor && !isAimedAtUnitsOnly(weapon);
        return canBreak && tile.isDestroyable() ? &tile : nullptr;
    }
    // The beam takes units of Side::enemy alone; unit-tiles are excluded even where they are
    // hostile.
    if (weapon.id() == weaponClass::shipControl && unit->owner != Side::enemy)
        return nullptr;
    const bool isExposed = areHostile(attacker.owner, unit->owner) &&
                           isVulnerable(*unit, options) &&
                           !unit->hasTileDamageDataOption(WeaponEffect::invisible);
    return isExposed && mayAttackUnit(board, attacker, *unit, options) ? unit : nullptr;
}

std::vector<BoardObject*> findTargets(const Board& board, const Combatant& attacker,
                                      const GameWeapon& weapon, std::optional<int> range) {
    std::vector<BoardObject*> targets;
    for (const Position position :
         positionsInRange(attacker.position, range.value_or(weapon.attackDistance()))) {
        if (BoardObject* target = checkCanSelectForAttack(board, attacker, weapon, position))
            targets.push_back(target);
    }
    return targets;
}

std::vector<BlastEntry> blastAround(const Board& board, const Combatant& attacker,
                                    const GameWeapon& weapon, Position centre) {
    // The ship's rockets fly one to each target, and have no blast.
    const int radius = weapon.id() == weaponClass::shipRocket ? 0 : weapon.attackArea() - 1;
    std::vector<BlastEntry> blast;
    for (const Position position : positionsInRange(centre, radius)) {
        // The stored distance starts at 1, so an object on the centre gets 1 and one on an
        // adjacent square gets 2.
        if (BoardObject* object = caughtInBlast(board, attacker, weapon, position))
            blast.push_back({object, distanceBetween(position, centre) + 1});
    }
    return blast;
}

} // namespace orbivane::battle
