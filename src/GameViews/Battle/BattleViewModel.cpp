/*
 * Stands between the scene and the rules in Battle, which it owns: queries read the battle's
 * state, and the fighting actions are let through only when prompt() names the phase they belong
 * to. Leaving runs in two steps: backButtonTapped pauses the battle and shows a dialog, and
 * handleAnswer later either retreats or lifts the pause through resumeGame. Once the battle is
 * finished, handleAnswer uses the answer to pick the exit instead.
 */
#include "GameViews/Battle/BattleViewModel.hpp"

#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

bool isRetreat(const TransitionData& transition) {
    static constexpr std::string_view keys[] = {"battleFinishPanic", "battleFinishDeviation",
                                                "robberFinishDeviation",
                                                "battleFreezeFinishDeviation"};
    return std::ranges::any_of(keys, [&](std::string_view key) { return transition.has(key); });
}

// Robber mode is tested first, so there the capsules on the board make no difference.
std::shared_ptr<GameEvent> leavingDialog(const Battle& battle) {
    if (battle.gameType == GameType::robberMode)
        return questEvent("31", "5");
    const bool hasCapsules = battle.board.hasGroup(TileGroup::freezeMountain) ||
                             battle.board.hasGroup(TileGroup::freezeKontainer);
    return hasCapsules ? questEvent("33", "5") : questEvent("0", "12");
}

/// An enemy that was interrupted decides anew; one in the middle of an action just goes on.
void resumeGame(Battle& battle) {
    TileUnit* actor = battle.selectedUnit;
    // The exchange comes first so that the pause is lifted even when a later test stops here. A
    // battle that was not paused is left alone, which keeps an ordinary answer from selecting the
    // actor a second time.
    if (!std::exchange(battle.gameIsPaused, false) || battle.gameFinished || actor == nullptr ||
        battle.isSteered(*actor) || battle.isBusy() || battle.ship.isPhaseOpen())
        return;
    battle.marks.clearAll();
    battle.actions.selectUnit(*actor);
}

/// The answers to the dialogs that follow a victory.
void chooseExit(Battle& battle, const TransitionData& transition) {
    Exits& exits = battle.settlement.exits;
    // The first key that fits wins, and with none of them the exits stay as they were.
    if (transition.has("batlleReturnToShipAndToFreezeConverter"))
        exits.capsules = Exits::Capsules::thawNow;
    else if (transition.has("battleFreezeFinishSuccess"))
        exits.capsules = Exits::Capsules::keep;
    else if (transition.has("sustomBearDialogBattleSuccess"))
        exits.toSpace();
}

} // namespace

// Battle gets *this while this object is still being built, so an override of planetType or
// handleAnswer in a derived class cannot be reached from Battle's constructor.
BattleViewModel::BattleViewModel(std::shared_ptr<GameEvent> gameEvent, BattleStage& stage,
                                 BattleRules rules)
    : _battle(std::make_unique<Battle>(*this, std::move(gameEvent), stage, std::move(rules))) {}

// Defined here, where Battle is a complete type; the header only declares it, and the unique_ptr
// could not delete it there.
BattleViewModel::~BattleViewModel() = default;

void BattleViewModel::build() {
    _battle->build();
}

// The place

const std::string& BattleViewModel::map() const {
    return _battle->map;
}

std::shared_ptr<const PlanetType> BattleViewModel::planetType() const {
    const GalaxyObjects* place = GameModel::instance().getGalaxy();
    if (!place)
        return nullptr;
    // An empty map stands for the current place's own type; a type that is not found falls back to
    // the one named "empty".
    const auto type = map().empty() ? place->planetType : place->galaxy->planetTypeForId(map());
    return type ? type : place->galaxy->planetTypeForId("empty");
}

const TileShip* BattleViewModel::tileUnitShip() const {
    return _battle->ship.combatant();
}

bool BattleViewModel::hasBackButton() const {
    return _battle->rules.isCampaign && _battle->place().hasBackButton && !_battle->isDuel();
}

// The state

GameType BattleViewModel::gameType() const {
    return _battle->gameType;
}

Prompt BattleViewModel::prompt() const {
    const Battle& battle = *_battle;
    // The order of the tests decides: a finished battle reports that even while paused, and an
    // open ship's phase counts as nothing while something is still busy.
    if (battle.gameFinished)
        return Prompt::finished;
    if (battle.placement.isOpen())
        return Prompt::placement;
    if (!battle.turnOrder.isActivationOpen() || battle.isBusy() || battle.gameIsPaused)
        return Prompt::nothing;
    if (battle.ship.isPhaseOpen())
        return Prompt::ship;
    // Relies on a unit being selected whenever an activation is open outside the ship's phase,
    // since the pointer is not tested.
    return battle.isSteered(*battle.selectedUnit) ? Prompt::unit : Prompt::nothing;
}

bool BattleViewModel::isBusy() const {
    return _battle->isBusy();
}

int BattleViewModel::turns() const {
    return _battle->turns;
}

const TileData& BattleViewModel::tileAtPosition(Position position) const {
    return _battle->board.tileAtPosition(position);
}

std::vector<const TileUnit*> BattleViewModel::getUnits() const {
    const Board::Units& units = _battle->board.getUnits();
    return {units.begin(), units.end()};
}

const TileUnit* BattleViewModel::selectedUnit() const {
    return _battle->selectedUnit;
}

bool BattleViewModel::isShipAiming() const {
    return _battle->ship.isAiming();
}

// Placement

bool BattleViewModel::awaitsPlace(const TileUnit& unit) const {
    // Compared by address, so the unit must be the battle's own object and not a copy.
    return std::ranges::count(_battle->placement.waiting(), &unit) > 0;
}

std::vector<Position> BattleViewModel::selectArrangeTilesForUnit(const TileUnit& unit) {
    if (!awaitsPlace(unit))
        return {};
    std::vector<Position> squares = _battle->placement.squaresFor(unit);
    _battle->marks.set(squares, &TileMarks::selectedForPlayerArrange);
    return squares;
}

void BattleViewModel::clearArrangeTiles() {
    _battle->marks.clearPlacement();
}

bool BattleViewModel::placeUnit(const TileUnit& unit, Position position) {
    return _battle->placement.place(unit, position);
}

PlacementRefusal BattleViewModel::placementRefusal(const TileUnit& unit, Position position) const {
    return _battle->placement.refusal(unit, position);
}

bool BattleViewModel::canStartBattle() const {
    return _battle->placement.canStart();
}

bool BattleViewModel::startBattle() {
    if (!canStartBattle())
        return false;
    _battle->placement.start();
    return true;
}

// Fighting

bool BattleViewModel::onReleaseTouch(Position position) {
    if (!position.isOnBoard())
        return false;
    // True means that the tap was handed on, not that it had an effect. In the ship's phase a tap
    // counts only while the ship is aiming.
    if (prompt() == Prompt::unit)
        _battle->actions.tap(position);
    else if (prompt() == Prompt::ship && isShipAiming())
        _battle->ship.tap(position);
    else
        return false;
    return true;
}

bool BattleViewModel::onActionAttack(int index) {
    return prompt() == Prompt::unit && _battle->actions.onActionAttack(index);
}

bool BattleViewModel::onActionSkipTurn() {
    // In robber mode a unit cannot wait, but the ship's phase can still be passed.
    if (prompt() == Prompt::ship)
        _battle->ship.pass();
    else if (prompt() == Prompt::unit && gameType() != GameType::robberMode)
        _battle->actions.wait();
    else
        return false;
    return true;
}

bool BattleViewModel::onActionRobber() {
    return prompt() == Prompt::unit && gameType() == GameType::robberMode &&
           _battle->robbery.robFirstInReach();
}

bool BattleViewModel::selectShipGun() {
    return prompt() == Prompt::ship && _battle->ship.selectShipGun();
}

bool BattleViewModel::selectShipWeapon(std::string_view key) {
    return prompt() == Prompt::ship && _battle->ship.selectShipWeapon(key);
}

ShipRefusal BattleViewModel::shipRefusal(std::string_view key) const {
    return _battle->ship.refusal(key);
}

// Dialogs

bool BattleViewModel::canLeave() const {
    return hasBackButton() && prompt() == Prompt::unit && gameType() != GameType::robberMode;
}

bool BattleViewModel::backButtonTapped() {
    Battle& battle = *_battle;
    // Looser than canLeave: neither the ship's phase nor robber mode bars it.
    if (!hasBackButton() || battle.gameFinished || battle.gameIsPaused || battle.isBusy() ||
        !battle.turnOrder.isActivationOpen())
        return false;
    // Paused before the dialog opens, so that prompt() no longer offers the unit or the ship, and
    // a second tap is refused until the pause is lifted.
    battle.gameIsPaused = true;
    showDialog(leavingDialog(battle));
    return true;
}

void BattleViewModel::handleAnswer(const ViewAnswer& answer) {
    Battle& battle = *_battle;
    const bool isDialog = answer.fromView == views::dialog;
    // Only a dialog's data counts; an answer from another window is read as an empty transition.
    const TransitionData transition =
        isDialog ? answer.transitionData.value_or(TransitionData()) : TransitionData();

    if (transition.kind == TransitionKind::shop) {
        gameModelShowView(shopRequest(transition.selectedShopDetail()));
    } else if (transition.kind == TransitionKind::asteroid) {
        showDialog(noWorkerQuest());
    } else if (isRetreat(transition) && !transition.has("finish")) {
        // Returns at once and leaves the pause as it is, while the other branches go on below. A
        // "finish" key beside a retreat key keeps the answer from being a retreat.
        return battle.settlement.retreat();
    } else {
        battle.stage.restorePanels();
    }
    if (battle.gameFinished)
        return chooseExit(battle, transition);

    resumeGame(battle);
    // Whoever does not run from the alarm has to fight.
    const bool choosesFight = transition.has("robberBattle") || battle.robbery.isAlarmed();
    if (isDialog && choosesFight && battle.gameType == GameType::robberMode)
        battle.robbery.cancelRobberMode();
}

} // namespace orbivane::battle
