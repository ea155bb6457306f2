/*
 * Plays the guided battle through its view model on a fake stage that keeps the previews, tints,
 * shots and alerts. completeStudy() stands for the player finishing a piece of the guide and
 * onReleaseTouch() for a touch on a tile; run() lets the moves and shots play out. The fixture's
 * hooks gather the steps launched, the endings told and the views opened. After the last step the
 * fight goes on as a single game until one side has fallen. Tests that need only the enemy's
 * behaviour skip the guide by setting that game type themselves.
 */
#include "GameViews/Tutorial/StartBattleViewModel.hpp"

#include "GameViews/Battle/FakeStage.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "GameViews/Battle/Rules/Targeting.hpp"
#include "support/game/TestGame.hpp"

#include <fmt/core.h>

namespace orbivane::tutorial {
namespace {

using namespace battle;
using testing::ElementsAre;

class TutorialRules : public GameTest {
protected:
    // The hooks are set before build(), so nothing the battle reports from then on is lost.
    void SetUp() override {
        tutorial.navigate = [this](const ShowRequest& request) { opened.push_back(request.view); };
        tutorial.launchStudy = [this](int step) { steps.push_back(step); };
        tutorial.showEnding = [this](bool isWon, Callback then) {
            endings.push_back(isWon);
            EXPECT_TRUE(opened.empty()) << "the ending is told before the story goes on";
            then();
        };
        tutorial.build();
    }

    // The tile must hold a unit, since the result is dereferenced at once.
    TileUnit& at(Position position) { return *tutorial.battle().board.otherUnitInTile(position); }

    // The first touch aims and brings up the preview; the second on the same tile fires.
    void shoot(Position position) {
        tutorial.onReleaseTouch(position);
        tutorial.onReleaseTouch(position);
        run(1s);
    }

    // The stage is declared before the view model that is built on it, and so also outlives it.
    FakeStage stage;
    StartBattleViewModel tutorial{nullptr, stage};
    std::vector<int> steps;
    std::vector<ViewName> opened;
    std::vector<bool> endings;
};

// Walks through all six steps, then lets the enemy win, and compares the player's stock and hero
// with what they were before.
TEST_F(TutorialRules, SixStepsLeadIntoAFightThatIsLostAndLeavesNoTrace) {
    const Record stockBefore = stock().dataForSave();
    EXPECT_FALSE(tutorial.selectedUnit() || tutorial.tileUnitShip() || tutorial.hasBackButton());
    tutorial.beginStudy();
    tutorial.completeStudy();
    EXPECT_EQ(stage.tints[&tutorial.tileAtPosition({6, 4})], Tint::movement);
    tutorial.completeStudy();
    run(1s);
    EXPECT_EQ(at({6, 4}).unit->id(), "26");

    TileUnit& leader = at({6, 3});
    tutorial.onReleaseTouch({6, 3});
    const AttackPreview preview = stage.previews.at(&leader);
    EXPECT_EQ(preview.accuracy, 100);
    tutorial.onReleaseTouch({6, 3});
    run(1s);
    // A hit can take armor and life together, so the preview's range is held against their sum,
    // while the armor part alone must be 2 to 20.
    const Hp lost{leader.maxHp().armor() - leader.getHp().armor(),
                  leader.maxHp().life() - leader.getHp().life()};
    EXPECT_THAT(lost.armor(), testing::AllOf(testing::Ge(2), testing::Le(20)));
    EXPECT_THAT(lost.armor() + lost.life(),
                testing::AllOf(testing::Ge(preview.low), testing::Le(preview.high)))
        << "the preview promises what the staged hit deals";
    EXPECT_FALSE(tutorial.onReleaseTouch({6, 4})) << "the board is dead between two steps";
    run(2500ms);

    tutorial.completeStudy();
    tutorial.completeStudy(Position{5, 2});
    tutorial.onReleaseTouch({5, 2});
    run(3s);
    tutorial.completeStudy();
    EXPECT_EQ(tutorial.selectedUnit()->currentWeaponIndex(), 3);
    // The rocket's blast would reach Hussar beside every Grey but the one at the back, which the
    // lesson asks for; the preview says so.
    TileUnit& hussar = at({6, 4});
    // One touch only aims, so this shot is never fired. shoot() then moves the aim to {5, 2} and
    // fires there, which must leave Hussar's points unchanged.
    tutorial.onReleaseTouch({6, 5});
    EXPECT_TRUE(stage.previews.at(&hussar).harmsOwnSide);
    const Hp hussarsHp = hussar.getHp();
    shoot({5, 2});
    EXPECT_EQ(hussar.getHp(), hussarsHp);
    run(2500ms);
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4, 5, 6));

    tutorial.completeStudy();
    EXPECT_EQ(tutorial.gameType(), GameType::single);
    // The player skips every turn, so the enemy is bound to win. The limit of 200 simulated
    // seconds keeps a stalled battle from hanging the test.
    for (int second = 0; second < 200 && opened.empty(); ++second) {
        tutorial.onActionSkipTurn();
        run(1s);
    }
    EXPECT_THAT(opened, ElementsAre(views::newGame));
    EXPECT_THAT(endings, ElementsAre(false));
    EXPECT_THAT(stage.alerts, testing::Contains(fmt::format(fmt::runtime(LOC("startbattle.fell")),
                                                            hussar.unit->name())));
    EXPECT_TRUE(tutorial.battle().board.livingUnits(Side::me).empty());
    EXPECT_EQ(tutorial.battle().ai.watchdogRescues(), 0);
    EXPECT_THAT(stage.alerts, testing::Not(testing::Contains(LOC("battle.shootNotHit"))));
    EXPECT_FALSE(stage.result);
    // Neither the stock, the damage counted for missions nor the hero's life may show that the
    // fight took place.
    EXPECT_EQ(stock().dataForSave(), stockBefore);
    EXPECT_EQ(hero().currentValue(missions::sendDamage), 0);
    EXPECT_EQ(hero().currentValue(features::life), hero().maxValue(features::life));

    // A unit built after the fight shows whether the lesson changed the data that units are made
    // from: its top damage must stay under 200.
    const auto fresh = model().objects.build<GameUnit>({.id = "18"}, "gray");
    EXPECT_LT(fresh->weaponStandart()->damageRange()->max, 200);
}

// With the units at {4, 4} and {3, 4} dead from the start, the guide begins at step 3. With every
// enemy invisible it also passes over step 5, so 3, 4 and 6 are launched.
TEST_F(TutorialRules, NoStepCanLockTheGuide) {
    at({4, 4}).died = true;
    at({3, 4}).died = true;
    tutorial.beginStudy();
    tutorial.completeStudy();

    // The gunner walks off with nobody in sight, and has no wait button.
    for (TileUnit* enemy : tutorial.battle().board.getUnits(Side::enemy))
        enemy->currentTilesDamageData.push_back({{WeaponEffect::invisible}});
    tutorial.completeStudy(Position{5, 2});
    tutorial.onReleaseTouch({1, 4});
    run(3s);
    EXPECT_THAT(steps, ElementsAre(3, 4, 6));
}

TEST_F(TutorialRules, AGuidedBlowAtTheLastEnemyEndsTheBattleWithNoFurtherStep) {
    // Leaves one enemy alive, with no armor and one point of life, so that the guided shot is sure
    // to end the battle.
    for (TileUnit* enemy : tutorial.battle().board.getUnits(Side::enemy))
        enemy->died = enemy->position != Position{6, 3};
    at({6, 3}).setHp({.kHpArmor = 0, .kHpLife = 1});
    tutorial.beginStudy();
    tutorial.completeStudy();
    tutorial.completeStudy();
    run(1s);
    shoot({6, 3});
    run(5s);
    EXPECT_THAT(steps, ElementsAre(1, 2));
    EXPECT_THAT(opened, ElementsAre(views::newGame));
    EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(TutorialRules, EnemiesGoForTheScoutFirstAndRocksDoNotBreak) {
    Battle& fight = tutorial.battle();
    const TileUnit& suit = at({3, 4});
    EXPECT_FALSE(checkCanSelectForAttack(fight.board, suit, *suit.getCurrentWeapon(), {3, 2}));

    const TileUnit& scout = at({1, 3});
    // As a single game the battle lets the enemy act by itself once its unit is selected, with no
    // step of the guide in between.
    fight.gameType = GameType::single;
    fight.actions.selectUnit(at({5, 5}));
    run(3s);
    EXPECT_EQ(stage.shots.at(0).target, &scout);
    EXPECT_TRUE(scout.died);
}

// With all of the player's units invisible, the enemy has no target. It must take the defense
// effect and give up its turn within 600 ms, or the battle would stand still.
TEST_F(TutorialRules, ACautiousEnemyWithNobodyInSightStandsOnGuard) {
    Battle& fight = tutorial.battle();
    for (TileUnit* unit : fight.board.getUnits(Side::me))
        unit->currentTilesDamageData.push_back({{WeaponEffect::invisible}});
    TileUnit& cautious = at({5, 2});
    fight.gameType = GameType::single;
    fight.actions.selectUnit(cautious);
    run(600ms);
    EXPECT_TRUE(cautious.hasTileDamageDataOption(WeaponEffect::defense));
    EXPECT_NE(tutorial.selectedUnit(), &cautious);
}

} // namespace
} // namespace orbivane::tutorial
