/*
 * Carries one hit from the damage calculation to its consequences. dealDamage turns away hits on
 * the dead or in a settled battle, then passes the rest on to hitUnit or hitSquare. Health and
 * death flags change at once, whereas the caller's callback waits for the stage's animation. A
 * unit's effects get the first say and may replace the calculated damage altogether. Counters,
 * kill credit and the polzun's feeding are worked out from the health really lost.
 */
#include "GameViews/Battle/Rules/Impact.hpp"

#include "GameModel/ImmortalUnits.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Damage.hpp"
#include "GameViews/Battle/Rules/Effects.hpp"
#include "GameViews/Battle/Rules/Loot.hpp"
#include "Utils/Locales.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

// Squares

void finishDestruction(Battle& battle, TileData& tile, Side destroyer) {
    const TileType& type = *tile.tileType;
    // Destruction by a side hostile to the player still changes the square, but brings neither
    // mission progress nor loot.
    if (!areHostile(destroyer, Side::me)) {
        const bool isContainer = type.group == TileGroup::kontainer;
        battle.count(isContainer ? missions::collectContainers : missions::killingMountains);
        if (isContainer)
            collectContainer(type);
    }
    tile.tileType = findTileType(type.changeTo);
    battle.stage.updateTileTypeInfo(tile, false);
}

void hitSquare(Battle& battle, TileData& tile, const DamageRecord& damage, Side attacker,
               Callback done) {
    if (damage.hp.kHpArmor)
        tile.kHpArmor = std::max(*damage.hp.kHpArmor, 0);
    // Asked after the armour has been lowered: a square that still counts as destroyable has
    // withstood the hit and only plays its damage.
    if (tile.isDestroyable())
        return battle.stage.doDamageToObject({tile}, battle.once(std::move(done)));

    battle.marks.clearSquare(tile.position);
    // Set before the animation starts, so dealDamage ignores further hits on the square in the
    // meantime. The loot and the new tile type wait for the animation's end.
    tile.died = true;
    battle.stage.doDamageToObject({.attackedObject = tile, .willKilled = true},
                                  battle.once([&battle, &tile, attacker, done] {
                                      finishDestruction(battle, tile, attacker);
                                      done();
                                  }));
}

// Units

void switchSide(TileUnit& unit, Side side) {
    // Clearing both flags lets the unit move and attack for its new side, even if it had already
    // done so this turn.
    unit.owner = side;
    unit.repeatedAttack = true;
    unit.movedThisTurn = unit.attackedThisTurn = false;
}

/// Answers whether the unit's effects settle the hit, in place of its damage.
bool applyEffects(const BattleRules& rules, TileUnit& unit, const Hp& left) {
    using enum WeaponEffect;
    if (rules.hasExoticWeapons) {
        // Looks at every effect the unit bears, not just the one that has come with this hit.
        if (std::ranges::any_of(unit.currentTilesDamageData, isHarmlessToBearer,
                                &TileDamageData::option))
            return true;
        if (isTakenOver(unit)) {
            switchSide(unit, unit.hasTileDamageDataOption(telepat) ? Side::enemy : Side::me);
            return true;
        }
    }
    const bool bursts = rules.hasExoticWeapons && unit.hasTileDamageDataOption(radiation);
    if (!bursts && !unit.hasTileDamageDataOption(selfbomb))
        return false;
    // The calculated health serves here only to show which parts are present. A unit with life 7
    // and no armour value ends with life 0 and armour still unset, while a truba gets 0 for both.
    const auto zeroed = [&](std::optional<int> part) {
        return part || unit.isTrubaTile() ? std::optional(0) : std::nullopt;
    };
    unit.setHp({zeroed(left.kHpArmor), zeroed(left.kHpLife)});
    return true;
}

void takeHit(Battle& battle, TileUnit& unit, const DamageRecord& damage) {
    if (damage.kHpSpecial) {
        // The effect must be on the unit before applyEffects runs, since that method reads the
        // unit's list and not the damage record.
        addEffect(battle, unit, *damage.kHpSpecial);
        if (applyEffects(battle.rules, unit, damage.hp))
            return;
    }
    Hp left = damage.hp;
    // Ordinary damage leaves a truba at least 1 point of armour: a result of -5 becomes 1. Its
    // armour reaches 0 through the effects above.
    if (unit.isTrubaTile() && left.kHpArmor)
        left.kHpArmor = std::max(*left.kHpArmor, 1);
    unit.setHp(left);
}

// Losses are negative amounts, and gains are left out. Armour falling from 10 to 4 gives -6; life
// rising from 3 to 5 gives no entry.
Resources lossesBetween(Hp before, Hp after) {
    Resources losses;
    if (after.armor() < before.armor())
        losses.emplace_back(features::armor, after.armor() - before.armor());
    if (after.life() < before.life())
        losses.emplace_back(features::life, after.life() - before.life());
    return losses;
}

/// A polzun feeds on half of what it takes.
void drain(Battle& battle, TileUnit& polzun, double loss) {
    const Hp hp = polzun.getHp();
    if (polzun.died || !hp.kHpLife)
        return;
    // A loss of 8 offers 4 points of life, but a polzun at 18 of 20 gains just 2. At full life the
    // gain is 0 and no alert appears.
    const int gain = std::min(roundToInt(loss / 2), polzun.maxHp().life() - hp.life());
    if (gain <= 0)
        return;
    battle.stage.showBattleResultAlert(
        polzun, {.title = LOC("converter.got") + ":", .resources = {{features::life, gain}}});
    polzun.setHp({.kHpLife = hp.life() + gain});
    battle.stage.updateHp(polzun);
}

ResourceType killCounterOf(const TileUnit& victim) {
    namespace units = ResourceTypes::units;
    // These ids have to be tested before the table, where the general gray entry would otherwise
    // claim them.
    if (victim.isGray({"19", "20", "21"}))
        return missions::killingGraysRobots;
    if (victim.isGray({"28", "29", "30", "31", "32", "39", "40", "41", "42"}))
        return missions::killingTurels;
    static constexpr std::pair<ResourceType, ResourceType> byKind[] = {
        {units::gray, missions::killingGrays},
        {units::iglun, missions::killingIgluns},
        {units::hodun, missions::killingHoduns},
        {units::polzun, missions::killingPolzuns},
    };
    for (const auto& [kind, counter] : byKind) {
        if (victim.is(kind))
            return counter;
    }
    // An empty type tells creditKill that there is no separate counter for this victim.
    return {};
}

/// The kill goes to whoever is selected, also when the ship or a counter attack made it.
void creditKill(Battle& battle, TileUnit& victim) {
    battle.count(missions::killingEnemies);
    if (const ResourceType counter = killCounterOf(victim))
        battle.count(counter);
    const TileUnit* actor = battle.selectedUnit;
    if (!actor)
        return;
    if (actor->isSpacesuit())
        battle.count(missions::killingEnemiesCap);
    const GameWeapon* weapon = actor->getCurrentWeapon();
    // Rocket kills by an immortal unit do not leave this mark on the victim.
    if (weapon && weapon->id() == weaponClass::rocket && !isUnitImmortal(*actor->unit))
        victim.diedByRocket = true;
}

void hitUnit(Battle& battle, TileUnit& unit, const Hit& hit, const DamageRecord& damage,
             std::function<void(bool)> done) {
    // Health is compared before and after, because effects may have replaced the damage in the
    // record.
    const Hp before = unit.getHp();
    takeHit(battle, unit, damage);
    const Hp after = unit.getHp();

    const Resources losses = lossesBetween(before, after);
    // The amounts are negative, so -6 armour and -2 life add up to a loss of 8.
    const double loss = -amountOf(losses, features::armor) - amountOf(losses, features::life);
    TileUnit* shooter = hit.attacker.asUnit();
    if (loss > 0 && shooter && shooter->isPolzun() && battle.rules.hasExoticWeapons)
        drain(battle, *shooter, loss);
    // Read after the hit, so a unit that has just changed sides goes by its new owner. Such a
    // takeover leaves health alone, which makes the loss 0.
    const bool isOwn = unit.owner == Side::me;
    battle.count(isOwn ? missions::getDamage : missions::sendDamage, loss);
    if (isOwn)
        battle.count(missions::healLife, after.life() - before.life());

    // A killing blow shows what it took as any hit does, so that a fall beside a splashed
    // neighbour is not read as the neighbour's figure alone.
    if (!losses.empty()) {
        const std::string title = LOC("batlle.shootHit") + " " + LOC("features.damage") + ":";
        battle.stage.showBattleResultAlert(unit, {.title = title, .resources = losses});
    }
    // Life decides where the unit has it: armour 0 with life 5 survives. Armour decides for units
    // without life.
    const bool isKilled = after.kHpLife ? after.life() == 0 : after.armor() == 0;
    if (isKilled) {
        battle.marks.clearSquare(unit.position);
        // Marked dead before the hook runs, so that whoever listens already finds the unit fallen.
        unit.died = true;
        if (!isOwn)
            creditKill(battle, unit);
        callIfSet(battle.hooks.unitFell, unit);
    }
    const bool isBomber = damage.kHpSpecial && damage.kHpSpecial->option == WeaponEffect::selfbomb;
    battle.stage.doDamageToObject(
        {.attackedObject = unit,
         .willDamage =
             isKilled || shooter != nullptr || hit.weapon.id() != weaponClass::shipControl,
         .willKilled = isKilled,
         .selfBombShoot = isKilled && isBomber,
         .forHill = !isKilled && isMending(hit.weapon)},
        battle.once([done = std::move(done), isKilled] { callIfSet(done, !isKilled); }));
}

} // namespace

void dealDamage(Battle& battle, const Hit& hit, std::function<void(bool)> done) {
    if (hit.target.died || battle.settlement.isSettled())
        return callIfSet(done, false);
    // Objects caught beside the target pass a distance of 1, however far away the shooter stands;
    // the target itself passes none.
    const DamageRecord damage =
        calculateDamage(battle.rules, {hit.attacker, hit.weapon, hit.target, hit.area,
                                       hit.area > 1 ? std::optional(1) : std::nullopt});
    if (TileUnit* unit = hit.target.asUnit())
        return hitUnit(battle, *unit, hit, damage, std::move(done));
    // A square reports false even if it withstands the hit, as the callback's answer concerns
    // surviving units.
    hitSquare(battle, *hit.target.asTile(), damage, hit.attacker.owner,
              [done] { callIfSet(done, false); });
}

// Goes around hitUnit, so there is no kill credit, no loss alert and no unitFell hook.
void destroyUnit(Battle& battle, TileUnit& unit) {
    unit.setHp({0, 0});
    unit.died = true;
    battle.stage.doDamageToObject({.attackedObject = unit, .willKilled = true}, [] {});
}

void emptySquare(Battle& battle, TileData& tile) {
    battle.marks.clearSquare(tile.position);
    tile.died = true;
    tile.tileType = &grassTile();
}

} // namespace orbivane::battle
