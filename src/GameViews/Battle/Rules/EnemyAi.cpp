/*
 * Drives the selected unit through one action at a time. start() schedules decide(), which tries
 * the special weapons in a fixed order and then falls back to attacking or moving; the first
 * choice that acts ends the decision. Shots and walks mark the board at once and are carried out a
 * step later through afterStep, while detonations fire immediately. Every method reads the unit
 * from the battle's selection, so one must be selected throughout. A watchdog ends the activation
 * if a decision leads nowhere.
 */
#include "GameViews/Battle/Rules/EnemyAi.hpp"

#include "Engine/Core/Runtime.hpp"
#include "GameModel/Globals.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

constexpr int telepathyPeriod = 4;
constexpr double cautiousBehavior = 2;

bool isUnitTileWith(const TileUnit& unit, WeaponEffect effect) {
    return unit.owner == Side::unittiles && unit.specialWeaponForOption(effect);
}

} // namespace

TileUnit& EnemyAi::actor() const {
    return *_battle.selectedUnit;
}

void EnemyAi::start() {
    const TileUnit& unit = actor();
    // A selftesla tile sits out odd turns and may fire on even ones.
    const bool isRecharging = isUnitTileWith(unit, WeaponEffect::selftesla) && _battle.turns % 2;
    if (isRecharging || (unit.isTrubaTile() && !unit.isAboutToBurst()))
        return endActivation();
    _battle.stage.hideActionMenu();
    afterStep([this] { decide(); });
}

void EnemyAi::decide() {
    if (_battle.gameIsPaused)
        return;
    TileUnit& unit = actor();
    // A gray with several standard weapons alternates them: slot 2 on turns 0, 2, 4 and slot 1 on
    // turns 1, 3, 5. This must precede the choices below, which measure range with the current
    // weapon.
    if (unit.isMomGray() && unit.countOfWeaponStandart() > 1)
        unit.tileWeapon = unit.standardSlot(_battle.turns % 2 == 0 ? 2 : 1);

    // Armed before any choice is made, because afterStep and detonate cancel it once something is
    // really under way. Armed later, it would outlive the action it was meant to guard.
    _watchdog = _plans.after(_battle.rules.ai.watchdog, [this] {
        ++_watchdogRescues;
        endActivation();
    });
    if (!blastAsUnitTile() && !blowSelfUp() && !takeOverHero() && !takeAim())
        attackOrMove();
}

// Special weapons

bool EnemyAi::blastAsUnitTile() {
    using enum WeaponEffect;
    const auto has = [this](WeaponEffect effect) { return isUnitTileWith(actor(), effect); };
    return (has(selftesla) || has(cloud) || has(radiation)) && detonate(1);
}

bool EnemyAi::blowSelfUp() {
    TileUnit& unit = actor();
    const int bomb = unit.usableSpecial(WeaponEffect::selfbomb);
    if (!bomb || unit.hpPercent() >= _battle.rules.ai.selfBombPercent)
        return false;

    // Entries of area 1 are left out, so the count covers the surroundings of the blast and not
    // its centre. Everything that is not a player's unit counts as a loss, squares included. If
    // two victims are required, two victims and two others set off the bomb, but two victims and
    // three others do not.
    int victims = 0;
    int others = 0;
    for (const auto& [object, area] :
         blastAround(_battle.board, unit, *unit.specialSlot(bomb)->weapon, unit.position)) {
        const TileUnit* caught = object->asUnit();
        if (area > 1)
            ++(caught && caught->owner == Side::me ? victims : others);
    }
    return victims >= _battle.rules.ai.selfBombVictims && others <= victims && detonate(bomb);
}

// Due on turns 4, 8, 12 and so on, but not on turn 0. An army of one is spared, and the reverse
// search picks the last suited unit in the list.
bool EnemyAi::takeOverHero() {
    const bool isDue = _battle.turns > 0 && _battle.turns % telepathyPeriod == 0;
    const int special = actor().usableSpecial(WeaponEffect::telepat);
    const Board::Units army = _battle.board.livingUnits(Side::me);
    const auto hero = std::find_if(army.rbegin(), army.rend(), std::mem_fn(&TileUnit::isSpacesuit));
    if (!_battle.rules.ai.usesTelepat || !isDue || !special || army.size() < 2 ||
        hero == army.rend())
        return false;
    // The weapon is switched before aiming, since the preparation of the attack reads the current
    // weapon.
    actor().tileWeapon = actor().specialSlot(special);
    aimAndFire(**hero);
    return true;
}

/// One who has missed, and has never been hit, takes the time to aim.
bool EnemyAi::takeAim() {
    const AttackStatistic& past = actor().attackStatistic;
    return !actor().attackedThisTurn && past.defender && !past.hit && !past.attacker &&
           raise(WeaponEffect::aiming);
}

// False means either that no such special is usable or that the action was refused; callers then
// go on to their next option.
bool EnemyAi::raise(WeaponEffect effect) {
    const int special = actor().usableSpecial(effect);
    return special && _battle.actions.onActionSpec(special);
}

// Attacking and moving

void EnemyAi::attackOrMove() {
    // Shooting comes before moving. A unit with targets in reach may still step closer first, and
    // one without any turns to the obstacle it noted on an earlier walk. A unit that has already
    // attacked skips straight to the movement part.
    TileUnit& unit = actor();
    if (!unit.attackedThisTurn) {
        const Targets targets = targetsWithin(unit.attackRange());
        if (!targets.empty())
            return wantsToCloseIn() ? walkTowardTargets() : attack(pick(targets));
        if (breakObstacle())
            return;
    }
    if (unit.movedThisTurn)
        return hideOrEnd();
    const bool isCautious =
        _battle.rules.ai.heedsBehavior && unit.unit->behavior().toNumber() == cautiousBehavior;
    if (isCautious && raise(WeaponEffect::defense))
        return;
    if (unit.movementRange() > 0)
        walkTowardTargets();
    else
        hideOrEnd();
}

bool EnemyAi::wantsToCloseIn() const {
    const TileUnit& unit = actor();
    const AiRules& rules = _battle.rules.ai;
    if (unit.movedThisTurn || unit.movementRange() <= 0)
        return false;
    // With 6 sides, low 1 and high 2, the unit closes in on a third of the rolls. The weapon is
    // dereferenced without a check because attackOrMove asks this after targetsWithin has found
    // someone, which takes a weapon.
    const int die = engine::random().between(1, rules.closeIn.sides);
    return die >= rules.closeIn.low && die <= rules.closeIn.high &&
           (!rules.closesInOnlyToAim || unit.getCurrentWeapon()->isAccuracyDecrementAtDistance());
}

bool EnemyAi::breakObstacle() {
    TileUnit& unit = actor();
    const auto targets = findTargets(_battle.board, unit, *unit.getCurrentWeapon());
    if (!unit.tilePositionForCustomAttack || targets.empty())
        return false;
    // The note is cleared as it is read, so an obstacle gets a single attempt and cannot hold the
    // unit turn after turn.
    const Position obstacle = *std::exchange(unit.tilePositionForCustomAttack, {});
    for (BoardObject* target : targets) {
        if (target->position == obstacle) {
            attack(*target);
            return true;
        }
    }
    // Still out of reach: the walk toward it was all that this round allows.
    endActivation();
    // Answers true although nothing was shot, because the activation is over and attackOrMove must
    // not go on.
    return true;
}

EnemyAi::Targets EnemyAi::targetsWithin(int range) const {
    Targets units;
    if (const GameWeapon* weapon = actor().getCurrentWeapon()) {
        for (BoardObject* target : findTargets(_battle.board, actor(), *weapon, range)) {
            if (TileUnit* unit = target->asUnit())
                units.push_back(unit);
        }
    }
    return units;
}

// Needs at least one target. Preferred ids win in the order of their list, whatever the distance.
// Otherwise the nearest is taken, and health breaks ties: at distance 2, a unit with 12 points is
// chosen over one with 30, but any unit at distance 1 comes before both.
TileUnit& EnemyAi::pick(const Targets& targets) const {
    for (const std::string& id : _battle.rules.ai.preferredTargets) {
        for (TileUnit* target : targets) {
            if (target->unit->id() == id)
                return *target;
        }
    }
    return *std::ranges::min(targets, {}, [this](const TileUnit* target) {
        return std::pair(distanceBetween(actor().position, target->position),
                         target->getHp().total());
    });
}

void EnemyAi::walkTowardTargets() {
    // Looks first at those who could be shot after this turn's walk, then at the whole board. With
    // attack range 3 and movement 2, the first search reaches 5 squares.
    for (const int range : {actor().attackRange() + actor().movementRange(), boardWidth}) {
        const Targets targets = targetsWithin(range);
        if (!targets.empty())
            return approach(pick(targets));
    }
    hideOrEnd();
}

void EnemyAi::approach(TileUnit& target) {
    auto path = pathToward(_battle.board, actor(), target.position);
    if (!path)
        return approachObstacleNear(target);
    if (path->empty())
        return endActivation();
    // The last step is the target's own square, which cannot be entered. If nothing remains, the
    // unit already stands beside the target and attacks.
    path->pop_back();
    if (path->empty())
        attack(target);
    else
        walk(std::move(*path));
}

void EnemyAi::approachObstacleNear(const TileUnit& target) {
    for (const Position position : positionsNextTo(target.position)) {
        if (!_battle.board.tileAtPosition(position).isDestroyable())
            continue;
        auto path = pathToward(_battle.board, actor(), position);
        if (!path)
            continue;
        if (path->size() < 2)
            break;
        path->pop_back();
        // Remembered for breakObstacle, which shoots at this square in a later decision. It is
        // stored only when a walk toward it really begins.
        actor().tilePositionForCustomAttack = position;
        return walk(std::move(*path));
    }
    endActivation();
}

/// One who has been hit hides, as long as somebody else is left to fight.
void EnemyAi::hideOrEnd() {
    const bool wantsToHide =
        actor().attackStatistic.attacker && _battle.board.livingUnits(Side::enemy).size() > 1;
    if (!wantsToHide || !raise(WeaponEffect::invisible))
        endActivation();
}

// Committing

void EnemyAi::attack(BoardObject& target) {
    TileUnit& unit = actor();
    if (!unit.isBlastingIglun() || !_battle.rules.hasExoticWeapons)
        return aimAndFire(target);
    // A blasting iglun does not shoot at the target: it takes its first special and makes itself
    // the centre of the attack.
    unit.tileWeapon = unit.specialSlot(1);
    unit.repeatedAttack = true;
    aimAndFire(unit);
}

void EnemyAi::aimAndFire(BoardObject& target) {
    _battle.marks.set(target.position, &TileMarks::selectedForAttack);
    _battle.marks.doPrepareForAttack(actor(), target);
    // The delay leaves the marks visible before the shot. The target is held by reference, so it
    // must still exist when the step comes.
    afterStep([this, &target] { _battle.actions.fire(target); });
}

bool EnemyAi::detonate(int special) {
    TileUnit& unit = actor();
    // This path does not go through afterStep, so it has to call off the watchdog itself.
    _watchdog.cancel();
    unit.tileWeapon = unit.specialSlot(special);
    _battle.marks.doPrepareForAttack(unit, unit);
    _battle.actions.fire(unit);
    return true;
}

void EnemyAi::walk(Path path) {
    TileUnit& unit = actor();
    // A path of 7 squares with movement 3 is cut to its first 3; a shorter one is left as it is.
    // Selecting the unit again after the walk is what brings the next decision.
    path.resize(std::min<std::size_t>(path.size(), unit.movementRange()));
    _battle.marks.set(path, &TileMarks::selectedForMovement);
    afterStep([this, &unit, path] {
        _battle.actions.walk(path, [this, &unit] { _battle.actions.selectUnit(unit); });
    });
}

void EnemyAi::endActivation() {
    actor().movedThisTurn = true;
    _battle.turnOrder.unselectUnit();
}

void EnemyAi::afterStep(Callback action) {
    const AiRules& rules = _battle.rules.ai;
    // A step is now pending, so the decision counts as successful. The wrapper ties the action to
    // the life of the battle's model.
    _watchdog.cancel();
    _plans.after(rules.stepDelay * (rules.followsBattleSpeed ? GLOBALS().battlespeedk : 1),
                 _battle.model.whileAlive(std::move(action)));
}

} // namespace orbivane::battle
