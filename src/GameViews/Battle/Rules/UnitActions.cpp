/*
 * Carries out one activation of the selected unit, from the marks and menu it is offered to the
 * walk or shot that follows. selectUnit() opens the activation, then either starts the AI or lays
 * out moves and targets, and tap() turns those marks into moveTo() or fire(). Walking and firing
 * lock the controls, run on through callbacks and come back in afterWalk() and afterAttack(). The
 * methods share the battle's selected unit, its marks and the unit's turn flags, so actor() may
 * name another unit once the turn order has moved on.
 */
#include "GameViews/Battle/Rules/UnitActions.hpp"

#include "Engine/Core/Runtime.hpp"
#include "GameModel/Globals.hpp"
#include "GameViews/Battle/Rules/Attack.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Effects.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"
#include "Utils/Locales.hpp"
#include "Utils/audio.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

// A unit without a weapon in hand holds nothing, so the null test has to come before the id is
// read.
bool holds(const TileUnit& unit, std::string_view weaponId) {
    return unit.tileWeapon != nullptr && unit.getCurrentWeapon()->id() == weaponId;
}

bool isSelfBlastArmed(const TileUnit& unit) {
    return unit.tileWeapon != nullptr && unit.getCurrentWeapon()->info().prepareSelf;
}

} // namespace

// Needs a selected unit, since the pointer is followed untested. It is read anew at each call, so
// a method that must stay with one unit keeps the reference.
TileUnit& UnitActions::actor() const {
    return *_battle.selectedUnit;
}

// Selection

void UnitActions::selectUnit(TileUnit& unit, std::optional<int> weaponIndex) {
    if (_battle.gameFinished)
        return;
    // The AI is halted before the activation changes hands, and started again below only if the
    // unit is not steered.
    _battle.ai.stop();
    _battle.turnOrder.activate(unit);
    // Slots are numbered from 1 here, as in openingWeapon().
    unit.tileWeapon = unit.standardSlot(weaponIndex.value_or(openingWeapon(unit)));
    if (_battle.gameType == GameType::robberMode)
        _battle.robbery.handTool(unit);
    // While the ship's phase is open the menu belongs to the ship's combatant, and the unit gets
    // no tint, marks or AI start.
    if (_battle.ship.isPhaseOpen())
        return _battle.stage.showActionMenuForUnit({*_battle.ship.combatant()});

    _battle.stage.setColorForObject(Tint::selected, unit);
    if (!_battle.isSteered(unit))
        return _battle.ai.start();

    playSound(sounds::battle::tapUnit);
    if (holds(unit, weaponClass::bomber) || unit.isBlastingIglun()) {
        offerSelfBlast();
    } else {
        offerMoves();
        offerTargets();
    }
}

int UnitActions::openingWeapon(TileUnit& unit) const {
    const TileWeapon* first = unit.standardSlot(1);
    if (!first || !isMending(*first->weapon) || !_battle.isSteered(unit))
        return 1;
    // A mender with nobody to heal opens with the mode that has work, such as its shield.
    int number = 0;
    // The first slot with a target wins. If slot 1 finds nobody and slot 2 does, the answer is 2;
    // if none finds any, it falls back to 1.
    for (const TileWeapon& slot : unit.tileWeaponStandarts) {
        ++number;
        if (!findTargets(_battle.board, unit, *slot.weapon).empty())
            return number;
    }
    return 1;
}

void UnitActions::offerMoves() {
    if (!actor().movedThisTurn)
        _battle.marks.set(reachableSquares(_battle.board, actor()),
                          &TileMarks::selectedForMovement);
}

void UnitActions::offerTargets() {
    const std::vector<bool> canShoot = weaponsCanShoots();
    // A guided unit has no wait button to get out of a dead end with.
    if (_battle.gameType == GameType::studyMode && actor().movedThisTurn &&
        std::ranges::count(canShoot, true) == 0)
        return _battle.turnOrder.unselectUnit();
    // Reached also after a walk, when no moves are on offer any more but the unit may still shoot.
    _battle.marks.markTargets(actor());
    _battle.stage.showActionMenuForUnit({actor(), canShoot, weaponsReachUnits()});
}

void UnitActions::offerSelfBlast() {
    TileUnit& unit = actor();
    // armSelfBlast() works as a toggle on the weapon in hand. Going back to the first standard
    // weapon makes the call below arm the blast, even if it was armed before a walk.
    unit.tileWeapon = unit.standardSlot(1);
    const TileWeapon* slot = unit.specialSlot(1);
    // Read before onActionSpec(), because a weapon that skips the turn ends the activation there,
    // and actor() may then be the next unit.
    const bool endsActivation = slot != nullptr && slot->weapon->info().onActionSkipTurn;
    const bool isArmed = onActionSpec(1);
    if (endsActivation)
        return;
    // Arming clears all marks, so the moves are laid out after it. The unit can thus still walk
    // with the blast armed.
    offerMoves();
    if (isArmed)
        _battle.stage.showActionMenuForUnit({unit});
    else
        offerTargets();
}

std::vector<bool> UnitActions::weaponsCanShoots() const {
    const TileUnit& unit = actor();
    const auto hasTarget = [&](const TileWeapon& slot) {
        return !findTargets(_battle.board, unit, *slot.weapon).empty();
    };
    // A tool in hand replaces the standard weapons, so the list has a single entry; otherwise it
    // has one per standard slot, in slot order.
    if (unit.tileWeapon == &unit.toolSlot)
        return {hasTarget(unit.toolSlot)};
    std::vector<bool> canShoot;
    for (const TileWeapon& slot : unit.tileWeaponStandarts)
        canShoot.push_back(hasTarget(slot));
    return canShoot;
}

std::vector<bool> UnitActions::weaponsReachUnits() const {
    const TileUnit& unit = actor();
    std::vector<bool> reaches;
    for (const TileWeapon& slot : unit.tileWeaponStandarts)
        reaches.push_back(std::ranges::any_of(
            findTargets(_battle.board, unit, *slot.weapon), [&](const BoardObject* target) {
                // Targets that are not units give null and do not count. A weapon that can only
                // hit an object is true in weaponsCanShoots() and false here, while a mending one
                // counts units of either side.
                const TileUnit* other = target->asUnit();
                return other && (isMending(*slot.weapon) || other->owner == Side::enemy);
            }));
    return reaches;
}

// The player's orders

void UnitActions::tap(Position position) {
    TileData& tile = _battle.board.tileAtPosition(position);
    BoardObject& object = _battle.board.objectAt(position);
    if (!tile.marks.isTarget()) {
        // A marked square is walked to only if nothing but the unit itself stands on it. Its own
        // square counts, which lets a path end where the unit already is.
        if (tile.marks.selectedForMovement && (&object == &tile || &object == &actor()))
            moveTo(position);
    } else if (_battle.gameType == GameType::robberMode) {
        _battle.robbery.rob(tile);
    } else if (object.preparedForAttack) {
        // The second tap on the same target: the first one prepared it below.
        fire(object);
    } else {
        // The earlier preview is taken back first, so that a tap on another target moves the
        // preview instead of adding one.
        _battle.marks.unMarkPreparedForAttack();
        _battle.marks.doPrepareForAttack(actor(), object);
    }
}

bool UnitActions::onActionAttack(int index) {
    TileUnit& unit = actor();
    if (!unit.standardSlot(index))
        return false;
    // An armed jump is dropped whichever way the button goes, so that the next walk is an ordinary
    // one.
    endEffect(_battle, unit, WeaponEffect::teleport);
    // The same button works as a toggle: with targets shown it removes them, and pressed again it
    // finds none and selects the weapon anew.
    if (unit.tileWeapon == unit.standardSlot(index) && _battle.marks.anyTarget()) {
        _battle.marks.clearTargets();
        return false;
    }
    _battle.marks.clearAll();
    selectUnit(unit, index);
    return true;
}

void UnitActions::wait() {
    TileUnit& unit = actor();
    // The exchange gives the old value. On the first wait that is false and the unit keeps its
    // move; on the second it is true and the move is given up.
    if (std::exchange(unit.waitedTurn, true))
        unit.movedThisTurn = true;
    _battle.turnOrder.unselectUnit();
}

// Special weapons

bool UnitActions::onActionSpec(int index) {
    TileWeapon* slot = actor().specialSlot(index);
    if (!slot || _battle.isBusy())
        return false;
    // The jump is switched off before the kind of weapon is known. armTeleport() therefore has to
    // be told that it was on, or a second press would arm it again.
    const bool wasTeleporting = endEffect(_battle, actor(), WeaponEffect::teleport);
    const WeaponInfo& info = slot->weapon->info();
    // The order decides for a weapon with several of these flags: skipping the turn comes before
    // the self blast, and that before the teleport. Whatever has none of them is aimed.
    if (info.onActionSkipTurn) {
        useOnSelf(*slot);
        return true;
    }
    if (info.prepareSelf)
        return armSelfBlast(*slot);
    return info.preparedForMovement ? armTeleport(*slot, wasTeleporting) : armAimed(*slot);
}

void UnitActions::useOnSelf(TileWeapon& slot) {
    ++slot.activatedCount;
    if (const auto& effect = slot.weapon->deliveredData())
        addEffect(_battle, actor(), *effect);
    actor().movedThisTurn = true;
    _battle.ship.incTileUnitShipPowerPercent();
    // Has to come last: it may select the next unit, and actor() above must still be the one that
    // used the weapon.
    _battle.turnOrder.unselectUnit();
}

bool UnitActions::armSelfBlast(TileWeapon& slot) {
    TileUnit& unit = actor();
    _battle.marks.clearAll();
    // A second press puts the first standard weapon back in hand and offers the walk again, since
    // the marks have just been cleared.
    if (unit.tileWeapon == &slot) {
        unit.tileWeapon = unit.standardSlot(1);
        offerMoves();
        return false;
    }
    unit.tileWeapon = &slot;
    // The unit becomes its own target and is prepared at once, so a single tap on it fires.
    _battle.marks.set(unit.position, &TileMarks::selectedForAttack);
    _battle.marks.doPrepareForAttack(unit, unit);
    return true;
}

bool UnitActions::armTeleport(TileWeapon& slot, bool wasArmed) {
    TileUnit& unit = actor();
    _battle.marks.clearAll();
    std::vector<Position> free = positionsInRange({}, boardWidth);
    std::erase_if(free, [&](Position position) { return !_battle.board.canEnter(unit, position); });
    // A second press, or a press after the unit has moved, arms nothing. offerMoves() then
    // restores the walking marks, or lays none if the move is spent.
    if (wasArmed || unit.movedThisTurn) {
        offerMoves();
        return false;
    }
    // Walled in: the jump is spent, and so is the round.
    if (free.empty()) {
        unit.movedThisTurn = true;
        _battle.turnOrder.unselectUnit();
        return true;
    }
    _battle.marks.set(free, &TileMarks::selectedForMovement);
    // The effect is what makes moveTo() jump. The use is not counted here but in walk(), so
    // switching the jump off again costs nothing.
    addEffect(_battle, unit,
              slot.weapon->deliveredData().value_or(DeliveredData{WeaponEffect::teleport}));
    return true;
}

bool UnitActions::armAimed(TileWeapon& slot) {
    TileUnit& unit = actor();
    // Must be worked out before the marks are cleared, as it depends on targets being shown.
    const bool wasArmed = unit.tileWeapon == &slot && _battle.marks.anyTarget();
    _battle.marks.clearAll();
    if (wasArmed) {
        // Without an index this returns to the opening weapon and its offers.
        selectUnit(unit);
        return false;
    }
    unit.tileWeapon = &slot;
    // After its attack the unit may still take the weapon in hand, but gets no targets to tap.
    if (!unit.attackedThisTurn)
        _battle.marks.markTargets(unit);
    return true;
}

// Walking

void UnitActions::moveTo(Position position) {
    TileUnit& unit = actor();
    const bool teleports = unit.hasTileDamageDataOption(WeaponEffect::teleport);
    // A jump is a path of one square. Where no route is found the path is empty, and the walk
    // finishes at once without a step.
    walk(teleports ? Path{position}
                   : calculateMovementPath(_battle.board, unit, position).value_or(Path()),
         [this] { afterWalk(); });
}

void UnitActions::walk(Path path, Callback done) {
    TileUnit& unit = actor();
    // Set before the first step, so the move counts as spent even for an empty path.
    unit.movedThisTurn = true;
    unit.bIsInAction = true;
    _battle.marks.clearAll();
    // The route stays marked while the unit walks, and loses its marks square by square as the
    // steps finish.
    _battle.marks.set(path, &TileMarks::selectedForMovement);
    _battle.stage.lockControls(true);

    // moveTo() has already chosen the path by this effect, so it can end here. Its return value
    // tells whether this walk uses up the jump.
    const bool teleports = endEffect(_battle, unit, WeaponEffect::teleport);
    TileWeapon* teleport = unit.specialSlot(unit.specialWeaponForOption(WeaponEffect::teleport));
    if (teleports && teleport)
        ++teleport->activatedCount;
    // An isPolzun() unit jumps too, but adds nothing to the teleport's count.
    popStepAndAnimate(std::move(path), teleports || unit.isPolzun(), std::move(done));
}

void UnitActions::popStepAndAnimate(Path path, bool isJump, Callback done) {
    TileUnit& unit = actor();
    // The path is used up, or was empty from the start. If a step has ended the battle, the
    // controls are released but `done` is not called.
    if (path.empty()) {
        unit.bIsInAction = false;
        _battle.stage.lockControls(false);
        if (!_battle.gameFinished)
            done();
        return;
    }
    const Position to = path.front();
    // The rest of the path goes on to the next call. With squares A and B, the first call moves to
    // A, the second to B with the last-step flag set, and the third finishes.
    path.erase(path.begin());
    const StepKind kind = !isJump               ? StepKind::walk
                          : to == unit.position ? StepKind::instant
                                                : StepKind::teleport;
    _battle.stage.moveTileUnitToTileData({unit, to, kind, path.empty()},
                                         _battle.once([=, this, &unit] {
                                             // The position changes only in the step's callback,
                                             // and before irradiate(), which thus works with the
                                             // square just reached. It runs for squares passed
                                             // through as well as the last.
                                             unit.position = to;
                                             _battle.marks.clearSquare(to);
                                             irradiate(_battle, unit);
                                             popStepAndAnimate(path, isJump, done);
                                         }));
}

void UnitActions::afterWalk() {
    TileUnit& unit = actor();
    if (_battle.gameType == GameType::robberMode) {
        unit.resetRound();
        _battle.turnOrder.unselectUnit();
    } else if (holds(unit, weaponClass::bomber) || isSelfBlastArmed(unit)) {
        // The walk has cleared the blast's marks, so it is offered afresh on the new square.
        offerSelfBlast();
    } else {
        offerTargets();
    }
}

// Firing

void UnitActions::fire(BoardObject& target) {
    TileUnit& unit = actor();
    // Shooting also gives up the walk, so a unit that repeats its attack is offered no moves.
    unit.movedThisTurn = true;
    unit.bIsInAction = true;
    // Needs a weapon in hand. The use is counted at launch, not when the attack ends.
    ++unit.tileWeapon->activatedCount;
    endEffect(_battle, unit, WeaponEffect::invisible);
    if (unit.owner == Side::enemy)
        endEffect(_battle, unit, WeaponEffect::defense);
    _battle.marks.clearMovement();
    _battle.stage.lockControls(true);
    launchAttack(_battle, unit, target, [this] { afterAttack(); });
}

void UnitActions::afterAttack() {
    TileUnit& unit = actor();
    unit.bIsInAction = false;
    _battle.stage.lockControls(false);
    if (unit.owner == Side::enemy)
        endEffect(_battle, unit, WeaponEffect::aiming);

    if (!canRepeatAttack()) {
        // Set only when no second attack follows; until then armAimed() goes on marking targets.
        unit.attackedThisTurn = true;
        _battle.ship.incTileUnitShipPowerPercent();
        return _battle.turnOrder.unselectUnit();
    }
    // Blocks a further repeat, as canRepeatAttack() refuses once it is set.
    unit.repeatedAttack = true;
    unit.tileWeapon = unit.standardSlot(1);
    _battle.stage.showBattleResultAlert(unit, {.title = LOC("battle.willRepeatAttack")});
    _battle.marks.clearAll();
    if (_battle.isSteered(unit))
        offerTargets();
    else
        selectUnit(unit);
}

bool UnitActions::canRepeatAttack() {
    const TileUnit& unit = actor();
    // The order matters: checkForMoreUnits() may set the settlement going, so it is asked only if
    // the unit could repeat at all, and the dice are rolled last. With a response of 40 the roll
    // must be below 20; with 2 even a roll of 1 fails.
    return _battle.rules.hasChance && !GLOBALS().videoMode && !unit.died && !unit.repeatedAttack &&
           _battle.turnOrder.checkForMoreUnits() &&
           unit.response() / 2 > engine::random().between(1, 100);
}

} // namespace orbivane::battle
