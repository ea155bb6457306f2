/*
 * Runs the robbery as a loop: goOn() gives the robber his turn, rob() shoots at a container and
 * rolls against its chance, and take() collects the loot and returns to goOn(). A failed roll, or
 * nothing left to get at, leads to raiseAlarm(), which destroys the remaining containers and asks
 * the captain. cancelRobberMode() then turns the robbery into an ordinary battle. The robber is
 * the battle's selected unit, which must be set while the loop runs.
 */
#include "GameViews/Battle/Rules/Robbery.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Army.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Impact.hpp"
#include "GameViews/Battle/Rules/Loot.hpp"
#include "GameViews/Battle/Rules/Pathfinding.hpp"
#include "Utils/audio.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

constexpr int riskPerContainer = 10;
constexpr Millis alarmTime = 1s;

int baseChance(double response) {
    static constexpr std::pair<int, int> byResponse[] = {{20, 100}, {16, 90}, {12, 80}, {8, 70}};
    // The thresholds fall, so the first one met is the highest: a response of 17 misses 20, meets
    // 16 and gives 90. Anything below 8 gives 60.
    for (const auto& [least, chance] : byResponse) {
        if (response >= least)
            return chance;
    }
    return 60;
}

} // namespace

void Robbery::handTool(TileUnit& robber) const {
    // The tool is built once for each unit and kept in its slot. If it cannot be built, the unit
    // is left with no current weapon.
    if (!robber.toolSlot.weapon) {
        robber.toolSlot.weapon = GameModel::instance().objects.build<GameWeapon>(
            {.id = std::string(weaponClass::robberyTool), .typeId = "1"}, "weapons");
    }
    robber.tileWeapon = robber.toolSlot.weapon ? &robber.toolSlot : nullptr;
}

int Robbery::chanceFor(const TileType& container) const {
    const auto hero = GameModel::instance().hero();
    const int base = baseChance(hero ? hero->currentValue(features::response) : 0);
    // With a response of 17, two containers taken and an added risk of 5, the chance is 90 - 20 -
    // 5 = 65. Without a hero the response counts as 0.
    return std::clamp(base - riskPerContainer * robberContainers - container.addRisk, 0, 100);
}

void Robbery::updateKontainerResponse() const {
    for (const TileData* container : containers())
        _battle.stage.updateResponse(*container, chanceFor(*container->tileType));
}

std::vector<TileData*> Robbery::containers() const {
    std::vector<TileData*> found;
    for (TileData& tile : _battle.board.tiles()) {
        if (tile.tileType->isRobbable())
            found.push_back(&tile);
    }
    return found;
}

bool Robbery::canGetAt(const TileUnit& robber, const TileData& container) const {
    const Board& board = _battle.board;
    return std::ranges::any_of(
        positionsInRange(container.position, robber.attackRange()), [&](Position stand) {
            // The way may be longer than one turn's movement, so a distant container still keeps
            // the robbery going. canEnter has to be asked as well, because pathToward also ends on
            // squares that are taken or impassable.
            return stand == robber.position ||
                   (board.canEnter(robber, stand) && pathToward(board, robber, stand));
        });
}

void Robbery::goOn() {
    TileUnit& robber = *_battle.selectedUnit;
    handTool(robber);
    // With no containers left none_of is true too, and the alarm goes off.
    if (std::ranges::none_of(containers(),
                             [&](const TileData* left) { return canGetAt(robber, *left); }))
        return raiseAlarm();
    updateKontainerResponse();
    _battle.marks.clearAll();
    _battle.actions.selectUnit(robber);
}

bool Robbery::robFirstInReach() {
    for (TileData* container : containers()) {
        // Relies on the target marks being up to date; the first marked container in the order of
        // the tiles is robbed.
        if (container->marks.selectedForAttack) {
            rob(*container);
            return true;
        }
    }
    return false;
}

void Robbery::rob(TileData& container) {
    TileUnit& robber = *_battle.selectedUnit;
    robber.bIsInAction = true;
    _battle.stage.shootRobber(robber, container, _battle.once([this, &robber, &container] {
        robber.bIsInAction = false;
        // At a chance of 65, rolls of 1 to 65 succeed; at 0 none does.
        if (engine::random().between(1, 100) <= chanceFor(*container.tileType))
            take(container);
        else
            raiseAlarm();
    }));
}

void Robbery::take(TileData& container) {
    collectRobberContainer(*container.tileType);
    // Counted before goOn(), so that the chances shown next already include this container.
    ++robberContainers;
    blowUp(container);
    // The next turn does not wait for the callback of the blast; blowUp() has emptied the square
    // before showing it.
    goOn();
}

void Robbery::blowUp(TileData& container) {
    emptySquare(_battle, container);
    _battle.stage.doDamageToObject(
        {.attackedObject = container, .willKilled = true},
        _battle.once([this, &container] { _battle.stage.updateTileTypeInfo(container, false); }));
}

void Robbery::raiseAlarm() {
    _isAlarmed = true;
    _battle.turnOrder.closeActivation();
    playSound(sounds::battle::robAlarm);

    const auto askCaptain = [this] { _battle.model.showDialog(questEvent("31", "4")); };
    const auto left = containers();
    if (left.empty())
        return askCaptain();
    for (TileData* container : left) {
        // The square is free from now on, however long the blast takes to show.
        emptySquare(_battle, *container);
        _battle.stage.bombRobberContainer(*container,
                                          _battle.once([this, container] { blowUp(*container); }));
    }
    // The captain is asked after this fixed time, whether or not the blasts have reported back.
    _battle.model.after(alarmTime, askCaptain);
}

void Robbery::cancelRobberMode() {
    _isAlarmed = false;
    _battle.gameType = GameType::single;
    _battle.turnOrder.closeActivation();
    _battle.selectedUnit = nullptr;
    for (const TileUnit* unit : _battle.board.getUnits()) {
        if (unit->owner != Side::me && !unit->died)
            _battle.stage.wakeUp(*unit);
    }
    // Comes last, since it may start play at once when no reinforcement has room. By then the old
    // selection is gone and the mode is no longer robbery.
    _battle.placement.open(musterReinforcements(_battle));
}

} // namespace orbivane::battle
