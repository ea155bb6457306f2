/*
 * Decides who acts next, when a round ends and when the battle is won. beginGame picks the first
 * actor; after that unselectUnit closes an activation, tests for victory and has selectNextUnit
 * choose again. Urgent units come first, then the list sorted by response, and when that is used
 * up beginTurn opens a new round with the ship's phase. The place in the list is held by the
 * battle's selectedUnit, which therefore stays set after an activation closes.
 */
#include "GameViews/Battle/Rules/TurnOrder.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/Globals.hpp"
#include "GameViews/Battle/Rules/Attack.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/BattleRecord.hpp"
#include "GameViews/Battle/Rules/Effects.hpp"
#include "GameViews/Battle/Rules/Impact.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

constexpr Millis endDelay = 500ms;

constexpr std::string_view healingSuitId = "8";
constexpr int leastSelfHealing = 5;
constexpr int mostSelfHealing = 15;

template <typename Units, typename Test>
TileUnit* firstOf(const Units& units, Test test) {
    // Returns the unit's pointer and not a place in the list, so it may be given a temporary list.
    const auto found = std::ranges::find_if(units, [&](TileUnit* unit) { return test(*unit); });
    return found == units.end() ? nullptr : *found;
}

int selfHealing(const TileUnit& unit) {
    const Hp hp = unit.getHp();
    // The special slot must exist because selectInTurn heals with the weapon from it.
    if (!unit.isSpacesuit() || unit.unit->id() != healingSuitId || !hp.kHpLife ||
        unit.tileWeaponSpecials.empty())
        return 0;
    // A suit that lacks 4 points and draws 9 heals 4; at full life the result is 0 and no healing
    // is played.
    return std::min(unit.maxHp().life() - hp.life(),
                    engine::random().between(leastSelfHealing, mostSelfHealing));
}

} // namespace

void TurnOrder::beginGame() {
    Board& board = _battle.board;
    if (board.livingUnits(Side::me).empty() && _battle.rules.isCampaign)
        return _battle.settlement.withdrawUnmanned();

    // Sorting comes before firstActor, which takes the first unit in the list that can act.
    board.sortByResponse();
    for (TileUnit* unit : board.getUnits())
        unit->resetRound();
    _battle.gameEvent->data().set("finishedNotSuccess", true);
    if (_battle.gameType == GameType::studyMode)
        return _battle.stage.gameStarted();

    _battle.selectedUnit = firstActor();
    saveBattleData(_battle);
    _battle.stage.gameStarted();
    if (_battle.gameType == GameType::robberMode)
        return _battle.robbery.goOn();
    // A battle resumed in a later round does not get the ship's phase again until beginTurn.
    if (_battle.turns == 0)
        _battle.ship.startMollyTurn();
    _battle.actions.selectUnit(*_battle.selectedUnit);
}

TileUnit* TurnOrder::firstActor() const {
    const Board& board = _battle.board;
    if (_battle.gameType == GameType::robberMode)
        return board.livingUnits(Side::me).front();
    if (GLOBALS().videoMode) {
        if (TileUnit* hero =
                firstOf(board.livingUnits(Side::me), std::mem_fn(&TileUnit::isSpacesuit)))
            return hero;
    }
    // A saved actor is taken up again if it still lives; otherwise the choice falls to the first
    // unit able to act.
    const auto savedId = _battle.params()["currentUnitUniqId"].toText();
    if (TileUnit* saved = firstOf(board.getUnits(), [&](const TileUnit& unit) {
            return !unit.died && unit.unit->uniqId() == savedId;
        }))
        return saved;
    TileUnit* first = firstOf(board.getUnits(), std::mem_fn(&TileUnit::canAct));
    // front() needs a living unit of the player's when nobody can act.
    return first ? first : board.livingUnits(Side::me).front();
}

void TurnOrder::activate(TileUnit& unit) {
    _battle.selectedUnit = &unit;
    _isActivationOpen = true;
}

void TurnOrder::closeActivation() {
    _isActivationOpen = false;
    _battle.ai.stop();
    _battle.marks.clearAll();
    // selectedUnit is deliberately not cleared: unselectUnit and nextInList still read it to
    // finish the turn and find the next place.
    if (TileUnit* unit = _battle.selectedUnit) {
        _battle.stage.setColorForObject(Tint::unselected, *unit);
        unit->neighbours.clear();
        releaseTakeover(_battle, *unit);
        _battle.stage.hideActionMenu();
    }
}

void TurnOrder::unselectUnit() {
    closeActivation();
    // A pipe that outlived its turn to burst would be given that turn for ever.
    if (TileUnit* unit = _battle.selectedUnit; unit && unit->isAboutToBurst())
        destroyUnit(_battle, *unit);
    if (checkForMoreUnits())
        selectNextUnit();
}

void TurnOrder::selectNextUnit() {
    // In study mode the guide decides what follows, and in robber mode the turn returns to the
    // player's first living unit. Neither has rounds.
    if (_battle.gameType == GameType::studyMode)
        return callIfSet(_battle.hooks.guidedActionEnded, *_battle.selectedUnit);
    if (_battle.gameType == GameType::robberMode)
        return _battle.actions.selectUnit(*firstActor());

    if (TileUnit* urgent = urgentUnit())
        return _battle.actions.selectUnit(*urgent);
    if (TileUnit* next = nextInList())
        return selectInTurn(*next);

    // The victory test has found somebody able to act, so the new round has an actor.
    beginTurn();
    // Selecting the last unit makes nextInList wrap round to the top, so the new round starts with
    // the first in the list.
    _battle.selectedUnit = _battle.board.getUnits().back();
    selectNextUnit();
}

TileUnit* TurnOrder::urgentUnit() {
    const Board::Units& units = _battle.board.getUnits();
    if (TileUnit* pipe = firstOf(units, std::mem_fn(&TileUnit::isAboutToBurst)))
        return pipe;

    // This is more than a query: unless a pipe is about to burst, each call irradiates the units,
    // so call it once per choice. The searches below run afterwards and see the result.
    for (TileUnit* unit : units)
        irradiate(_battle, *unit);

    if (TileUnit* takenOver = firstOf(units, [this](const TileUnit& unit) {
            return _battle.rules.hasExoticWeapons && !unit.died && isTakenOver(unit);
        }))
        return takenOver;
    return firstOf(_battle.board.livingUnits(Side::unittiles), [](const TileUnit& unit) {
        return !unit.attackedThisTurn && !unit.movedThisTurn && !unit.isTrubaTile();
    });
}

/// Starts over from the top only after the last of the list, so a unit that waited loses its turn
/// when the round ends short of that.
TileUnit* TurnOrder::nextInList() const {
    const Board::Units& units = _battle.board.getUnits();
    auto from = std::ranges::find(units, _battle.selectedUnit);
    // With units A, B, C and D and B selected, C and D are searched. A selected unit that is last,
    // or no longer in the list, starts the search at A.
    if (from == units.end() || ++from == units.end())
        from = units.begin();
    return firstOf(std::span(from, units.end()),
                   [](const TileUnit& unit) { return unit.canAct() && !unit.movedThisTurn; });
}

void TurnOrder::selectInTurn(TileUnit& unit) {
    const int healing = selfHealing(unit);
    if (healing <= 0)
        return _battle.actions.selectUnit(unit);

    // The unit becomes the selected one before healing starts, but its activation waits for the
    // callback, which first releases the lock.
    _battle.selectedUnit = &unit;
    unit.bIsInAction = true;
    _battle.stage.lockControls(true);
    mendUnit(_battle, unit, *unit.specialSlot(1)->weapon, {.kHpLife = healing}, [this, &unit] {
        unit.bIsInAction = false;
        _battle.stage.lockControls(false);
        _battle.actions.selectUnit(unit);
    });
}

void TurnOrder::beginTurn() {
    ++_battle.turns;
    for (TileUnit* unit : _battle.board.getUnits()) {
        if (!unit->died) {
            unit->resetRound();
            // Effects age before the ship's phase opens, since its repair quote has to match the
            // armour from then on.
            ageEffects(_battle, *unit);
        }
    }
    _battle.ship.startMollyTurn();
}

bool TurnOrder::checkForMoreUnits() {
    // True means that the battle goes on. Once it is decided, later calls return here, so
    // finishGame is scheduled a single time.
    if (_battle.gameFinished)
        return false;
    const auto side = winner();
    if (!side)
        return true;
    _battle.gameFinished = true;
    _battle.model.after(endDelay, [this, side] { _battle.settlement.finishGame(*side); });
    return false;
}

std::optional<Side> TurnOrder::winner() const {
    const Board& board = _battle.board;
    // The unarmed staff give up with the last of their guards.
    const bool doesEnemyFight = firstOf(board.getUnits(Side::enemy), [](const TileUnit& unit) {
                                    return unit.canAct() && !unit.isGray({"2", "3", "22", "43"});
                                }) != nullptr;
    const bool isCapsuleBuried = std::ranges::any_of(board.tiles(), [](const TileData& tile) {
        return tile.tileType->group == TileGroup::freezeMountain && tile.isDestroyable();
    });
    // The player's victory is tested first: if neither side can act and no capsule is buried, the
    // player wins. With a capsule still buried, the same position goes to the enemy.
    if (!doesEnemyFight && !isCapsuleBuried)
        return Side::me;
    if (firstOf(board.getUnits(Side::me), std::mem_fn(&TileUnit::canAct)) == nullptr)
        return Side::enemy;
    return {};
}

} // namespace orbivane::battle
