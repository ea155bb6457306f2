/*
 * Gives the player's ship one support action for the army at the start of a round, or lets the
 * player pass. startMollyTurn fixes the prices and the repair quote and shows the panel. Repair
 * and aiming are paid for and carried out on the press, while the gun and the control beam first
 * mark targets, and are paid for in fire when a tap confirms one. Whichever way the phase ends,
 * stopMollyTurn closes it before the turn goes back to a unit through the actions or the turn
 * order.
 */
#include "GameViews/Battle/Rules/ShipSupport.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Attack.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Effects.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"
#include "Utils/audio.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

constexpr int repairPerGeneration = 5;
constexpr int leastRepair = 5;
constexpr int mostRepair = 15;

} // namespace

void ShipSupport::join() {
    // With no ship in the model, _ship stays null and startMollyTurn never opens the phase. The
    // private methods that dereference _ship without a test rely on that.
    if (const auto ship = GameModel::instance().getShip())
        _ship = std::make_unique<TileShip>(*ship);
}

// The phase

void ShipSupport::startMollyTurn() {
    if (!_ship || _battle.gameType != GameType::single)
        return;
    const bool isEnemyAlone = _battle.board.livingUnits(Side::enemy).size() == 1;
    _repairQuote = calculateShipRepairWeapon();
    // Prices are kept as negative changes to the player's stock, so a quote of 12 metals is stored
    // as -12 and refusal turns the sign back. Zero means that the help is not on offer: nothing to
    // repair, or one living enemy left.
    _prices = {.repair = -_repairQuote.totalForArmor,
               .aiming = -aimingPrice,
               .control = isEnemyAlone ? 0 : -controlPrice};
    _isPhaseOpen = true;
    _battle.marks.clearAll();
    _battle.stage.showTopPanelView(_prices);
}

void ShipSupport::stopMollyTurn() {
    _battle.marks.clearAll();
    // An aim with the control beam leaves that weapon in tileWeapon, so the gun is put back for
    // the next phase.
    _ship->tileWeapon = _ship->standardSlot(int(ShipWeapon::gun));
    _ship->neighbours.clear();
    _isAiming = _isPhaseOpen = false;
    _battle.stage.hideTopPanelView();
}

void ShipSupport::pass() {
    stopMollyTurn();
    _battle.actions.selectUnit(*_battle.selectedUnit);
}

// The order decides which reason is given: charge is tested before energy, and a zero price before
// the player's stock. An unknown key yields none.
ShipRefusal ShipSupport::refusal(std::string_view key) const {
    const auto isShort = [](ResourceType type, int price) {
        return GameModel::instance().mainResourceAmount(type) < price;
    };
    if (key == "gun") {
        if (!_ship->isCharged())
            return ShipRefusal::charging;
        return isShort(features::energy, _ship->gunPrice()) ? ShipRefusal::notEnough
                                                            : ShipRefusal::none;
    }
    if (key == "repair" && _prices.repair == 0)
        return ShipRefusal::nothingToRepair;
    if (key == "control" && _prices.control == 0)
        return ShipRefusal::lastEnemy;
    const bool isShortOfMetals = (key == "repair" && isShort(features::metals, -_prices.repair)) ||
                                 (key == "aiming" && isShort(features::metals, aimingPrice));
    const bool isShortOfMinerals = key == "control" && isShort(features::minerals, controlPrice);
    return isShortOfMetals || isShortOfMinerals ? ShipRefusal::notEnough : ShipRefusal::none;
}

void ShipSupport::incTileUnitShipPowerPercent() {
    // The charge stops at fullCharge however many attacks follow, and attacks made while another
    // side's unit is selected add nothing.
    if (_ship && _battle.selectedUnit->owner == Side::me)
        _ship->powerPercent =
            std::min(_ship->powerPercent + TileShip::chargePerAttack, TileShip::fullCharge);
}

// Support

bool ShipSupport::selectShipWeapon(std::string_view key) {
    // The press is logged even if it is then refused. Repair and aiming act at once, whereas
    // control merely toggles the aim and costs nothing yet.
    logPress(key);
    if (key == "repair")
        return repair();
    if (key == "aiming")
        return grantAiming();
    return key == "control" && _prices.control != 0 && toggleAim(ShipWeapon::control);
}

RepairQuote ShipSupport::calculateShipRepairWeapon() const {
    RepairQuote quote;
    for (TileUnit* unit : _battle.board.livingUnits(Side::me)) {
        const int missing = unit->maxHp().armor() - unit->getHp().armor();
        if (missing <= 0)
            continue;
        // A unit of generation 2 is offered 10 points, or 7 if just 7 are missing. Without a
        // generation the offer is a random draw between 5 and 15, capped in the same way.
        const auto generation = unit->unit->generation();
        const int value =
            std::min(missing, generation ? roundToInt(repairPerGeneration * *generation)
                                         : engine::random().between(leastRepair, mostRepair));
        // A generation that rounds to no points leaves the unit out, so every item in the quote
        // has something to mend.
        if (value > 0) {
            quote.units.push_back({unit, value});
            quote.totalForArmor += value;
        }
    }
    return quote;
}

bool ShipSupport::repair() {
    const GameWeapon* tool = weapon(ShipWeapon::repair);
    // Nothing dents or mends the army while the phase is open, so the quote still holds.
    const RepairQuote quote = _repairQuote;
    // Payment comes last in the condition, so nothing is charged when the weapon is missing or
    // there is nobody to mend.
    if (!tool || quote.units.empty() || !pay(features::metals, quote.totalForArmor))
        return false;
    countCall();

    _battle.marks.clearAll();
    setInAction(true);
    playSound(sounds::battle::named(tool->soundParams().attackHit));
    // One callback is shared by all the mends and counted by their number. It unlocks the controls
    // and passes, so the round does not go on while units are still being mended.
    const Callback repaired = afterAll(quote.units.size(), [this] {
        setInAction(false);
        pass();
    });
    for (const auto& [unit, value] : quote.units)
        mendUnit(_battle, *unit, *tool, {.kHpArmor = value}, repaired);
    return true;
}

bool ShipSupport::grantAiming() {
    const GameWeapon* tool = weapon(ShipWeapon::aiming);
    // The effect to hand out is checked before the price is taken, because the loop below
    // dereferences it.
    if (!tool || !tool->deliveredData() || !pay(features::metals, aimingPrice))
        return false;
    countCall();
    for (TileUnit* unit : _battle.board.livingUnits(Side::me))
        addEffect(_battle, *unit, *tool->deliveredData());
    pass();
    return true;
}

// The gun and the control beam

bool ShipSupport::selectShipGun() {
    // Only the charge is tested here; the energy is asked for in fire.
    return _ship->isCharged() && toggleAim(ShipWeapon::gun);
}

bool ShipSupport::toggleAim(ShipWeapon number) {
    if (!weapon(number))
        return false;
    _battle.marks.clearAll();
    // The flag flips whichever weapon is asked for, so a press during an aim takes the aim back.
    // The slot is filled only when an aim opens, and targetsOfTap and fire then go by the current
    // weapon.
    _isAiming = !_isAiming;
    if (_isAiming) {
        _ship->tileWeapon = _ship->standardSlot(int(number));
        _battle.stage.showActionMenuForUnit({*_ship});
        _battle.marks.markTargets(*_ship);
    }
    return true;
}

std::vector<BoardObject*> ShipSupport::targetsOfTap(BoardObject& tapped) const {
    const GameWeapon& current = *_ship->getCurrentWeapon();
    // Rockets strike all targets in reach at once, so any of them may be tapped; another weapon
    // strikes just the tapped object.
    if (current.id() == weaponClass::shipRocket)
        return findTargets(_battle.board, *_ship, current);
    return {&tapped};
}

void ShipSupport::tap(Position position) {
    if (!_battle.board.tileAtPosition(position).marks.isTarget())
        return;
    BoardObject& tapped = _battle.board.objectAt(position);
    // The first tap prepares the targets and a second tap on a prepared one fires. A tap on a
    // different, unprepared target moves the preparation there.
    if (tapped.preparedForAttack)
        return fire(tapped);
    _battle.marks.unMarkPreparedForAttack();
    for (BoardObject* target : targetsOfTap(tapped))
        _battle.marks.doPrepareForAttack(*_ship, *target);
}

void ShipSupport::fire(BoardObject& tapped) {
    // Read before the shot because stopMollyTurn puts the gun back in the slot, after which
    // afterShot could no longer tell the two weapons apart.
    const bool isControl = _ship->getCurrentWeapon()->id() == weaponClass::shipControl;
    // A refused payment leaves the aim and the marks as they are, so the player can still take the
    // aim back or pass.
    if (!(isControl ? pay(features::minerals, controlPrice)
                    : pay(features::energy, _ship->gunPrice())))
        return;
    logPress("gun");
    countCall();
    setInAction(true);
    const auto targets = targetsOfTap(tapped);
    const Callback struck =
        afterAll(targets.size(), [this, &tapped, isControl] { afterShot(tapped, isControl); });
    for (BoardObject* target : targets)
        launchAttack(_battle, *_ship, *target, struck);
}

void ShipSupport::afterShot(const BoardObject& target, bool wasControl) {
    setInAction(false);
    stopMollyTurn();
    // The shot may have decided the battle, in which case no further unit is selected.
    if (!_battle.turnOrder.checkForMoreUnits())
        return _battle.turnOrder.closeActivation();
    if (!wasControl)
        _ship->powerPercent = 0;

    // The enemy under control goes ahead of whoever was to open the round.
    TileUnit& actor = *_battle.selectedUnit;
    // If the actor died or the beam took another unit, the turn order chooses again, and its
    // urgentUnit looks for units under control before the normal list. If the beam took the actor
    // itself, it simply goes on.
    if (actor.died || (wasControl && &actor != &target))
        _battle.turnOrder.unselectUnit();
    else
        _battle.actions.selectUnit(actor);
}

// Common to all

const GameWeapon* ShipSupport::weapon(ShipWeapon number) const {
    const TileWeapon* slot = _ship->standardSlot(int(number));
    return slot ? slot->weapon.get() : nullptr;
}

bool ShipSupport::pay(ResourceType type, int amount) const {
    GameModel& game = GameModel::instance();
    // Callers give the price as a positive amount, which is negated here. On refusal the player is
    // shown which resource ran short, so callers need only stop.
    const Payment payment = game.incMainResources({{type, -amount}});
    if (!payment) {
        game.results.showBattleViewResult.emit({.title = LOC("main.notEnoughtResource"),
                                                .resources = {{payment.resourceType, Value()}}});
    }
    return bool(payment);
}

void ShipSupport::logPress(std::string_view name) const {
    GameModel::instance().analytics.logParams(eventTypes::mollybattle,
                                              Record::map({{"t", "t_" + std::string(name)}}));
}

void ShipSupport::countCall() const {
    _battle.count(missions::battleMollyShoot);
}

void ShipSupport::setInAction(bool isInAction) {
    // The flag and the lock on the controls change together; each call with true needs a later one
    // with false, or the battle stays locked.
    _ship->bIsInAction = isInAction;
    _battle.stage.lockControls(isInAction);
}

} // namespace orbivane::battle
