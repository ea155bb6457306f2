/*
 * Puts numbers on shots and squares so that the battle player can compare them. A shot starts from
 * the mean previewed damage; mending is then scored by the health it restores, and harm by hit
 * chance, by who takes it and by the blast around the target. Danger is scored apart from this and
 * left to the caller to weigh against the gain. Walking uses a cost map spread outward from the
 * goals over the whole board.
 */
#include "drive/BattleTactics.hpp"

#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Damage.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"

#include <algorithm>

namespace orbivane::drive {

using namespace battle;

namespace {

// What a point of damage is worth, by what takes it; on an enemy it is 1.
constexpr double onFriend = -1.5;
constexpr double onUnitTile = 0.3;
constexpr double onFrozenRock = 0.2;
constexpr double mendingTheBadlyHurt = 1.5;
constexpr double mendingTheScratched = 0.4;

constexpr double rocketDiscount = 0.8;
// On the same scale as a round of enemy fire: after the player's caution of 0.1 it costs a shot 2
// points.
constexpr double radiationDanger = 20;
/// Two sides that keep mending can hold each other for ever, so from this round on it only attacks.
constexpr int allOutRound = 25;

double meanDamage(const Battle& battle, const DamageQuery& query) {
    const AttackPreview preview = previewAttack(battle.rules, query);
    return (preview.low + preview.high) / 2.0;
}

// Certain for anything but a unit shooting at an enemy unit, and also when the shooter is aiming
// or the target is paralyzed. Otherwise accuracy 80 against response 30 gives 0.5.
double hitChance(const Combatant& attacker, const GameWeapon& weapon, int distance,
                 const BoardObject& object) {
    const TileUnit* shooter = attacker.asUnit();
    const TileUnit* target = object.asUnit();
    if (!shooter || !target || target->owner != Side::enemy ||
        shooter->hasTileDamageDataOption(WeaponEffect::aiming) ||
        target->hasTileDamageDataOption(WeaponEffect::paralyzed))
        return 1;
    return std::clamp((shooter->accuracy(weapon, distance) - target->response()) / 100, 0.0, 1.0);
}

// On an enemy the first term uses the full damage, so finishing blows stand out: 30 damage scores
// 30 * 20 / 20 + 20 = 50 against 20 health, but 30 * 30 / 60 + 30 = 45 against 60. Friends count
// negative, and tiles other than frozen rock count nothing. The floor of 1 on health avoids a
// division by zero.
double harmValue(const Combatant& attacker, const BoardObject& object, double damage) {
    const double health = std::max(object.getHp().total(), 1);
    const double taken = std::min(damage, health);
    if (const TileData* tile = object.asTile())
        return tile->tileType->group == TileGroup::freezeMountain ? taken * onFrozenRock : 0;

    const TileUnit& unit = *object.asUnit();
    if (!areHostile(attacker.owner, unit.owner))
        return taken * onFriend;
    if (unit.owner == Side::unittiles)
        return unit.isTrubaTile() ? 0 : taken * onUnitTile;
    // Whoever is nearest to falling comes first.
    return damage * taken / health + taken;
}

// Only health that is really missing counts, so a patient at full health scores 0 and is not
// chosen. Restoring 30 is worth 45 below half health and 12 from there up.
double mendingValue(const Battle& battle, const TileUnit& patient, double amount) {
    if (battle.turns >= allOutRound)
        return 0;
    // Healers alone cannot win, and would only put off the end.
    if (std::ranges::none_of(battle.board.livingUnits(Side::me),
                             [](const TileUnit* unit) { return isArmed(*unit); }))
        return 0;
    const double missing = patient.maxHp().total() - patient.getHp().total();
    return std::min(amount, missing) *
           (patient.hpPercent() < 50 ? mendingTheBadlyHurt : mendingTheScratched);
}

double blastValue(const Battle& battle, const Combatant& attacker, const GameWeapon& weapon,
                  Position centre) {
    double value = 0;
    for (const auto& [object, area] : blastAround(battle.board, attacker, weapon, centre)) {
        // Area 1 is the centre, which shotValue has already counted. The attacker is left out as
        // well, so a unit blasting itself does not weigh its own loss.
        if (area > 1 && object != &attacker)
            value += harmValue(attacker, *object,
                               meanDamage(battle, {attacker, weapon, *object, area, 1}));
    }
    return value;
}

// The price of entering a square, in steps. Impassable is a large number rather than a ban, so
// squares behind an obstacle still get a cost and can be ranked. A unit in the way costs 3 if it
// may move on, but 50 if it cannot move or the battle is in robber mode.
int stepCost(const Battle& battle, const TileUnit& unit, Position position) {
    constexpr int waitingForAnother = 3;
    constexpr int shootingThrough = 4;
    constexpr int impassable = 50;
    const TileData& tile = battle.board.tileAtPosition(position);
    if (!unit.canWalkOverTile(tile))
        return tile.isDestroyable() ? shootingThrough : impassable;
    const TileUnit* other = battle.board.otherUnitInTile(position);
    if (!other || other == &unit)
        return 1;
    const bool staysPut = other->movementRange() == 0 || battle.gameType == GameType::robberMode;
    return staysPut ? impassable : waitingForAnother;
}

} // namespace

double shotValue(const Battle& battle, const Combatant& attacker, const GameWeapon& weapon,
                 Position from, const BoardObject& target) {
    const int distance = distanceBetween(from, target.position);
    const double amount = meanDamage(battle, {attacker, weapon, target, 1, distance});
    // Returns before any harm is weighed; a mending weapon must therefore be given a unit as its
    // target.
    if (isMending(weapon))
        return mendingValue(battle, *target.asUnit(), amount);

    const double value =
        harmValue(attacker, target, amount * hitChance(attacker, weapon, distance, target)) +
        blastValue(battle, attacker, weapon, target.position);
    // A rocket's kills leave no trophy.
    return weapon.id() == weaponClass::rocket ? value * rocketDiscount : value;
}

double selfBlastValue(const Battle& battle, const TileUnit& unit, Position at) {
    return blastValue(battle, unit, *unit.getCurrentWeapon(), at);
}

// Adds up the mean damage of all who could reach the square after moving, taking no account of hit
// chance. With range 3 and movement 2, a foe threatens squares up to 5 away.
double danger(const Battle& battle, Position at) {
    double total = 0;
    for (const TileUnit* foe : battle.board.getUnits()) {
        const GameWeapon* weapon = foe->getCurrentWeapon();
        if (foe->owner == Side::me || !foe->canAct() || !weapon || isMending(*weapon) ||
            !isWithin(weapon->attackDistance() + foe->movementRange(), foe->position, at))
            continue;
        total += weapon->damageRange().value_or(Range()).mean() * foe->numberOfShoots();
    }
    const bool isRadiant = battle.board.tileAtPosition(at).tileType->group == TileGroup::damage;
    return total + (isRadiant ? radiationDanger : 0);
}

// The squares must not be empty, and the first wins a tie. Costs run from the goals outward, so
// one pass serves all squares. A goal itself costs 0, which keeps the enemy standing on it from
// blocking the way.
Position nearestToGoals(const Battle& battle, const TileUnit& unit,
                        const std::vector<Position>& squares, const std::vector<Position>& goals) {
    constexpr int far = 1000;
    std::vector<int> cost(battle.board.tiles().size(), far);
    std::vector<Position> open = goals;
    for (const Position goal : goals)
        cost[indexOf(goal)] = 0;
    // The list grows during the loop, hence the index and the copied position. A square is queued
    // again whenever a cheaper way to it turns up; each step costs at least 1, so this comes to an
    // end.
    for (std::size_t next = 0; next < open.size(); ++next) {
        const Position from = open[next];
        for (const Position to : positionsNextTo(from)) {
            const int viaHere = cost[indexOf(from)] + stepCost(battle, unit, to);
            if (viaHere < cost[indexOf(to)]) {
                cost[indexOf(to)] = viaHere;
                open.push_back(to);
            }
        }
    }
    return std::ranges::min(squares, {}, [&](Position at) { return cost[indexOf(at)]; });
}

// Reach is a square, not a circle: 3 covers an offset of (3, 3) but not (4, 0).
bool isWithin(int reach, Position a, Position b) {
    return std::abs(a.x - b.x) <= reach && std::abs(a.y - b.y) <= reach;
}

// A unit without any weapon is unarmed too.
bool isArmed(const TileUnit& unit) {
    return std::ranges::any_of(unit.tileWeaponStandarts,
                               [](const TileWeapon& slot) { return !isMending(*slot.weapon); });
}

} // namespace orbivane::drive
