/*
 * Runs the opening battle under fixed rules, with a guide that leads through steps 1 to 6.
 * launch() shows a step, and the tap that closes it reaches completeStudy(), which either launches
 * the next step or has the unit act. When that action ends, the guidedActionEnded hook brings
 * continueAfter(), which launches the next lesson after a pause. _step and _isScreenShown carry
 * the progress between these calls. Once a side has won, the finish hook leads through conclude()
 * to leave().
 */
#include "GameViews/Tutorial/StartBattleViewModel.hpp"

#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "Utils/Locales.hpp"

#include <fmt/core.h>

namespace orbivane::tutorial {

using namespace battle;

namespace {

/// One of the three units that the guide has the player try.
struct Lesson {
    std::string_view unitId;
    /// The steps from `firstStep` up to `nextStep` are about this unit.
    int firstStep;
    int nextStep;
    /// Between the unit's action and the next step.
    Millis pause;
};

constexpr Lesson walking{"26", 1, 3, 2500ms};
constexpr Lesson shooting{"28", 3, 5, 2000ms};
constexpr Lesson switchingWeapon{"10", 5, 6, 2500ms};
constexpr Lesson lessons[] = {walking, shooting, switchingWeapon};

// Both the mark of step 2 and the tap that completeStudy() makes use this square. scenario()
// leaves it empty and starts unit 26 at 4,4.
constexpr Position walkGoal{6, 4};
// Serves both as the number handed to onActionAttack() and as the least count of standard weapons
// that the unit needs for step 5.
constexpr int taughtWeapon = 3;
constexpr const char* planetTypeId = "22";

/// The player is meant to lose.
BattleRules stagedRules() {
    // The preferred targets 4 and 10 are ids from the player's army in scenario(), so a change to
    // that army has to be matched here.
    return {.isCampaign = false,
            .obstaclesBreak = false,
            .hasChance = false,
            .hasExoticWeapons = false,
            .showsEnemyMarks = true,
            .suitAddsHeroSpeed = false,
            .enemySpeed = 6,
            .stagedDamage = StagedDamage{.enemyHit = 150, .playerLow = 1, .playerHigh = 10},
            .ai = {.followsBattleSpeed = false,
                   .watchdog = 4s,
                   .selfBombPercent = 50,
                   .selfBombVictims = 0,
                   .usesTelepat = false,
                   .closeIn = {.sides = 3, .low = 2, .high = 2},
                   .closesInOnlyToAim = true,
                   .heedsBehavior = true,
                   .preferredTargets = {"4", "10"}}};
}

void armEnemy(GameUnit& enemy) {
    if (const auto weapon = enemy.weaponStandart(); weapon && weapon->damageRange())
        weapon->setBaseValueForOption(Value(Range{200, 300}), features::damage);
    // Their leader has the last word.
    if (enemy.id() == "18")
        enemy.setBaseValueForOption(1, features::response);
}

Record placed(std::initializer_list<std::pair<const char*, const char*>> entries) {
    Record list = Record::list();
    for (const auto& [id, position] : entries)
        list.push(Record::map({{"id", id}, {"params", Record::map({{"position", position}})}}));
    return list;
}

} // namespace

StartBattleViewModel::StartBattleViewModel(std::shared_ptr<GameEvent> gameEvent, BattleStage& stage)
    : BattleViewModel(gameEvent ? std::move(gameEvent) : scenario(), stage, stagedRules()) {
    // Study mode lasts until the screen of step 6 is closed, when completeStudy() changes the type
    // to single.
    battle().gameType = GameType::studyMode;
    battle().hooks = {.prepareEnemy = armEnemy,
                      .guidedActionEnded = [this](const TileUnit& spent) { continueAfter(spent); },
                      .unitFell = [this](const TileUnit& unit) { announceFall(unit); },
                      .finish = [this](Side winner) { conclude(winner); }};
}

std::shared_ptr<GameEvent> StartBattleViewModel::scenario() {
    const Record tiles = placed({{"hole_0", "1,5"},
                                 {"hole_0", "3,5"},
                                 {"hole_0", "4,5"},
                                 {"stones_0", "1,1"},
                                 {"stones_0", "6,1"},
                                 {"mountain_0", "3,2"},
                                 {"mountain_1", "2,2"},
                                 {"mountain_1", "4,2"},
                                 {"mountain_1", "4,1"}});
    const Record army = Record::map({
        {"soldiers", placed({{"4", "1,3"}, {"28", "2,5"}, {"26", "4,4"}})},
        {"spacesuits", placed({{"10", "3,4"}})},
    });
    const Record enemies = Record::map({
        {"gray", placed({{"35", "5,2"}, {"18", "6,3"}, {"38", "5,5"}, {"16", "6,5"}})},
    });
    const Record params = Record::map({{"tiles", tiles}, {"army", army}, {"enemies", enemies}});
    return GameEvent::create(EventType::battle, Record::map({{"params", params}}));
}

std::shared_ptr<const PlanetType> StartBattleViewModel::planetType() const {
    const GalaxyObjects* place = GameModel::instance().getGalaxy();
    return place ? place->galaxy->planetTypeForId(planetTypeId) : nullptr;
}

void StartBattleViewModel::beginStudy() {
    if (_step == 0)
        launch(1);
}

void StartBattleViewModel::launch(int step) {
    // One pass can skip several lessons, because they are listed in step order: if units 26 and 28
    // cannot act, step 1 becomes 3 and then 5. Step 6 belongs to no lesson, so the skipping ends
    // there at the latest.
    for (const Lesson& lesson : lessons) {
        const TileUnit* unit = guidedUnit(lesson.unitId);
        const bool needsWeapon = lesson.unitId == switchingWeapon.unitId;
        const bool isPossible =
            unit != nullptr && (!needsWeapon || unit->countOfWeaponStandart() >= taughtWeapon);
        if (step == lesson.firstStep && !isPossible)
            step = lesson.nextStep;
    }

    Battle& fight = battle();
    if (step == 2) {
        fight.marks.set(walkGoal, &TileMarks::selectedForMovement);
    } else if (step == 5) {
        // Step 5 gets past the loop above only when guidedUnit() finds this unit, so the pointer
        // is not null here. The marks are cleared after the selection, so that none it may set
        // remain, and the unit counts as having moved this turn.
        TileUnit& suit = *guidedUnit(switchingWeapon.unitId);
        fight.actions.selectUnit(suit);
        fight.marks.clearAll();
        suit.movedThisTurn = true;
    }
    _step = step;
    _isScreenShown = true;
    callIfSet(launchStudy, step);
}

void StartBattleViewModel::completeStudy(std::optional<Position> target) {
    // Clearing the flag first makes a second tap on the same screen do nothing, so one step cannot
    // act or advance twice.
    if (!std::exchange(_isScreenShown, false))
        return;
    switch (_step) {
    case 2:
        // The unit is selected first, because the release on the goal square stands in for the
        // player's own tap.
        battle().actions.selectUnit(*guidedUnit(walking.unitId));
        onReleaseTouch(walkGoal);
        break;
    case 4:
        battle().actions.selectUnit(*guidedUnit(shooting.unitId));
        if (target)
            onReleaseTouch(*target);
        break;
    case 5:
        onActionAttack(taughtWeapon);
        break;
    case 6:
        battle().gameType = GameType::single;
        battle().turnOrder.unselectUnit();
        break;
    default:
        launch(_step + 1);
    }
}

void StartBattleViewModel::continueAfter(const TileUnit& spent) {
    for (const Lesson& lesson : lessons) {
        // The step is copied into the callback, which runs after the pause: unit 26 asks for step
        // 3 after 2500 ms, and launch() may still skip ahead from there.
        if (spent.unit->id() == lesson.unitId)
            after(lesson.pause, [this, step = lesson.nextStep] { launch(step); });
    }
}

TileUnit* StartBattleViewModel::guidedUnit(std::string_view id) {
    for (TileUnit* unit : battle().board.getUnits(Side::me)) {
        if (unit->unit->id() == id && unit->canAct())
            return unit;
    }
    return nullptr;
}

void StartBattleViewModel::announceFall(const TileUnit& unit) {
    battle().stage.showBattleResultAlert(
        unit, {.title = fmt::format(fmt::runtime(LOC("startbattle.fell")), unit.unit->name())});
}

// The event stays unfinished until leave() runs, so a view that sets showEnding has to call the
// callback it is given.
void StartBattleViewModel::conclude(Side winner) {
    // The player is told how the ridge ended before the story moves on.
    if (showEnding)
        showEnding(winner == Side::me, [this] { leave(); });
    else
        leave();
}

void StartBattleViewModel::leave() {
    battle().gameEvent->finish();
    gameModelShowView({.view = views::newGame});
}

} // namespace orbivane::tutorial
