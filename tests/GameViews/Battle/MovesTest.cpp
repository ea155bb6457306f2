/*
 * Plays small, fixed battles to check where a unit may go and whose turn comes next. A test opens
 * a layout, gives orders by tapping squares or calling the battle's actions, then compares the
 * marks, tints and steps left on the stage and its squares. Movement takes time, so a test that
 * gives another order or reads the outcome has to let it settle first. The turn tests rely on one
 * rule: a wait before the move is spent postpones a unit, and a wait after it ends its activation.
 */
#include "GameModel/Globals.hpp"
#include "GameViews/Battle/BattleTest.hpp"

namespace orbivane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

class Moves : public BattleTest {};
class Turns : public BattleTest {
protected:
    std::string actor() { return battle->selectedUnit()->unit->id(); }
};

// Stones at (2, 1) and a hole at (2, 2) block the direct way, while the square of the frozen
// container at (1, 3) stays open. That leaves four marked squares, the unit's own among them, and
// (2, 3) is two steps away by way of (1, 2).
TEST_F(Moves, GoRoundObstaclesAsFarAsTheSpeedAllows) {
    open({.army = {{"soldiers", "1", {1, 1}}},
          .enemies = {post({6, 5})},
          .squares = {{"stones_0", {2, 1}}, {"hole_0", {2, 2}}, {"freezeKontainer_1", {1, 3}}}});
    EXPECT_THAT(marked(&TileMarks::selectedForMovement),
                ElementsAre(Position{1, 1}, Position{1, 2}, Position{1, 3}, Position{2, 3}));

    battle->onReleaseTouch({2, 3});
    EXPECT_FALSE(battle->onActionSkipTurn()) << "no orders while it walks";
    EXPECT_FALSE(battle->backButtonTapped());
    settle();
    EXPECT_THAT(stage->steps, ElementsAre(Pair(Position{1, 2}, StepKind::walk),
                                          Pair(Position{2, 3}, StepKind::walk)));
    // The walk uses up the move but not the activation, so the movement marks go while the unit
    // stays selected.
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), IsEmpty());
    EXPECT_EQ(battle->selectedUnit(), &at({2, 3})) << "it may still attack";
    EXPECT_FALSE(stage->isLocked);
}

TEST_F(Moves, TheOwnSquareEndsTheMoveAndTheWeaponButtonTogglesItsTargets) {
    open({.army = {{"soldiers", "2", {1, 1}}}, .enemies = {post({4, 1})}});
    EXPECT_THAT(stage->menu.value(), ElementsAre(false, true)) << "only the rocket reaches";
    EXPECT_TRUE(battle->onActionAttack(2));
    EXPECT_EQ(stage->tints[&square({4, 1})], Tint::attack);
    // The second press of the same button answers false, because it takes the aim back and shows
    // the four movement squares again instead of the targets.
    EXPECT_FALSE(battle->onActionAttack(2));
    EXPECT_THAT(marked(&TileMarks::selectedForAttack), IsEmpty());
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), SizeIs(4));

    tap({1, 1});
    EXPECT_THAT(stage->steps, IsEmpty());
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), IsEmpty());
    EXPECT_THAT(marked(&TileMarks::selectedForAttack), ElementsAre(Position{4, 1}));
}

TEST_F(Moves, APolzunBurrowsUpToItsPreyAndFeedsOnIt) {
    open({.army = {{"soldiers", "4", {1, 3}}},
          .enemies = {{"polzun", "1", {6, 3}, R"({"hp": {"kHpLife": 10}})"}}});
    arm(at({6, 3}), 7);
    // The reference is taken before the unit moves. It follows the unit to its new square, where
    // at({6, 3}) would no longer find it.
    const TileUnit& polzun = at({6, 3});
    passUntilRound(1);
    ASSERT_THAT(stage->steps, Not(IsEmpty()));
    EXPECT_EQ(stage->steps.front().second, StepKind::teleport);
    EXPECT_EQ(polzun.position.x, 2);
    // The bite of 7 takes the soldier's armor from 30 to 23, and the attacker gains 4 life, from
    // 10 to 14.
    EXPECT_EQ(at({1, 3}).getHp().armor(), 23);
    EXPECT_EQ(polzun.getHp().life(), 14);
}

TEST_F(Moves, ATeleportJumpsAnywhereFree) {
    open({.army = {{"polzun", "1", {1, 1}}},
          .enemies = {post()},
          .squares = {{"kontainer_3", {3, 3}}}});
    ASSERT_TRUE(rules().actions.onActionSpec(1));
    // The board has 6 by 5 squares. Of these 30, the jumper, the enemy and the container occupy
    // three, which leaves 27.
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), SizeIs(27));
    tap({6, 5});
    EXPECT_THAT(stage->steps, ElementsAre(Pair(Position{6, 5}, StepKind::teleport)));
    EXPECT_THAT(at({6, 5}).currentTilesDamageData, IsEmpty());
}

TEST_F(Moves, ATeleportWithNowhereToGoEndsTheRound) {
    Layout walledIn{.army = {{"polzun", "1", {1, 1}}, {"soldiers", "1", {1, 2}}},
                    .enemies = {post({6, 5})}};
    // Fills every square except (1, 1), (1, 2) and the far corner, where the three units stand, so
    // no free square is left to jump to.
    for (int x = 1; x <= boardWidth; ++x)
        for (int y = 1; y <= boardHeight; ++y)
            if ((x > 1 || y > 2) && (x < boardWidth || y < boardHeight))
                walledIn.squares.push_back({"kontainer_3", {x, y}});
    open(walledIn);
    ASSERT_EQ(battle->selectedUnit(), &at({1, 1}));
    // The order still counts as accepted with no target on the board: it spends the move at once
    // and the soldier becomes the actor.
    EXPECT_TRUE(rules().actions.onActionSpec(1));
    EXPECT_TRUE(at({1, 1}).movedThisTurn);
    EXPECT_EQ(battle->selectedUnit(), &at({1, 2}));
}

TEST_F(Moves, RadiationHurtsOnEveryStepAndChangeOfActorButNeverKills) {
    goTo({.planetSystemId = "9"});
    open({.army = {{"spacesuits", "1", {1, 1}, R"({"hp": {"kHpLife": 12}})"}},
          .enemies = {post({6, 5})},
          .squares = {{"radiation", {2, 1}}}});
    tap({2, 1});
    EXPECT_EQ(at({2, 1}).getHp(), (Hp{15, 3}));
    // Two more rounds of radiation bring both values down to 1, where they stop.
    passUntilRound(3);
    EXPECT_EQ(at({2, 1}).getHp(), (Hp{1, 1}));
}

TEST_F(Turns, TheQuickestGoFirstAndWhoWaitsComesAfterTheLast) {
    open({.army = {{"soldiers", "4", {1, 1}}, {"soldiers", "2", {1, 2}}, {"soldiers", "1", {1, 3}}},
          .enemies = {post()}});
    // Soldier 4 has not moved yet, so this wait puts it behind the others instead of ending its
    // activation.
    wait();
    EXPECT_EQ(actor(), "1");
    // The tap on its own square spends the move. The wait that follows then finishes this soldier
    // for the round, and it does not come up again after soldier 4.
    tap({1, 3});
    wait();
    EXPECT_EQ(actor(), "2");
    tap({1, 2});
    wait();
    EXPECT_EQ(actor(), "4");
    EXPECT_EQ(battle->turns(), 0);
    wait();
    EXPECT_EQ(battle->turns(), 1);
}

TEST_F(Turns, ForATrailerTheHeroOpensAndNobodyWalksOrAttacksTwice) {
    GLOBALS().videoMode = true;
    open({.army = {{"soldiers", "4", {1, 5}}, {"spacesuits", "1", {1, 1}}},
          .enemies = {post({2, 1})}});
    ASSERT_EQ(battle->selectedUnit(), &at({1, 1}));
    // Only the hero's own square is marked, so it cannot walk. Even a response of 500 must not
    // bring the announcement of a repeated attack.
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), ElementsAre(Position{1, 1}));
    hero().setCurrentValueForOption(500, features::response);
    shoot({2, 1});
    EXPECT_THAT(stage->alerts, testing::Not(testing::Contains(LOC("battle.willRepeatAttack"))));
}

TEST_F(Turns, WaitingLosesTheTurnWhenTheLastOfTheListIsDead) {
    open({.army = {{"soldiers", "4", {1, 1}}},
          .enemies = {post(), {"flora", "1", {6, 5}, R"({"died": true})"}}});
    // The soldier has not moved, yet its wait is not a postponement here: the dead plant closes
    // the list, and the round ends at once.
    wait();
    EXPECT_EQ(battle->turns(), 1);
}

TEST_F(Turns, OnlyTheOldestEffectAgesAndParalysisCostsTheTurn) {
    open({.army = {{"soldiers", "4", {1, 1}}, {"soldiers", "1", {1, 2}}}, .enemies = {post()}});
    TileUnit& unit = at({1, 2});
    // Effects run out one at a time in the order they were added. The paralysis goes first while
    // the defense effect stays untouched, and that one is gone by round 3.
    afflict(unit, WeaponEffect::paralyzed, 0, 1);
    afflict(unit, WeaponEffect::defense, -50, 0);
    passUntilRound(1);
    // Marks the move as spent, so that the wait ends the activation instead of postponing it.
    rules().selectedUnit->movedThisTurn = true;
    wait();
    EXPECT_EQ(battle->turns(), 2) << "the paralysed one was passed over";
    ASSERT_THAT(unit.currentTilesDamageData, SizeIs(1));
    EXPECT_TRUE(unit.hasTileDamageDataOption(WeaponEffect::defense));
    passUntilRound(3);
    EXPECT_THAT(unit.currentTilesDamageData, IsEmpty());
}

TEST_F(Turns, TheMedicalSuitHealsBeforeItTakesOrders) {
    open({.army = {{"soldiers", "4", {1, 1}},
                   {"spacesuits", "8", {1, 2}, R"({"hp": {"kHpLife": 37}})"}},
          .enemies = {post()}});
    battle->onActionSkipTurn();
    // The healing is still playing, so orders are refused until it settles. By then life has gone
    // from 37 to 40.
    EXPECT_FALSE(battle->onActionSkipTurn());
    settle();
    EXPECT_EQ(actor(), "8");
    EXPECT_EQ(at({1, 2}).getHp().life(), 40);
}

TEST_F(Turns, InATwoSidedGameThePlayerSteersTheEnemyToo) {
    open({.army = {{"soldiers", "4", {1, 1}}},
          .enemies = {{"gray", "5", {6, 1}}},
          .map = "1",
          .gameType = "multy"});
    // Map 1 gives the ship tests their panel, but this game type leaves it out.
    EXPECT_FALSE(stage->shipPanel);
    wait();
    EXPECT_EQ(actor(), "5");
    EXPECT_EQ(stage->tints[&square({4, 1})], Tint::movement);
    tap({4, 1});
    // Steering the unit does not change its side.
    EXPECT_EQ(at({4, 1}).owner, Side::enemy);
}

TEST_F(Turns, TheVictoryTestCountsOnlyThoseWhoCanFight) {
    const auto* const paralysed =
        R"({"currentTilesDamageData": [{"damageData": {"option": "paralyzed", "turns": 5}}]})";
    const Piece soldier{"soldiers", "4", {1, 1}};
    const struct {
        const char* what = nullptr;
        Layout layout;
        // Empty means that the battle goes on, true that the player has won, and false that the
        // enemy has.
        std::optional<bool> isWon;
    } cases[] = {
        {"an armed enemy", {{soldier}, {post()}}, {}},
        {"a paralysed enemy", {{soldier}, {{"gray", "5", {6, 1}, paralysed}}}, true},
        {"medics and turrets", {{soldier}, {{"gray", "2", {6, 1}}, {"tiles", "2", {6, 5}}}}, true},
        {"a frozen rock", {{soldier}, {}, {{"freezeMountain_0", {6, 1}}}}, {}},
        {"a paralysed army", {{{"soldiers", "4", {1, 1}, paralysed}}, {post()}}, false},
        {"a frozen rock and no army",
         {{{"soldiers", "4", {1, 1}, paralysed}}, {}, {{"freezeMountain_0", {6, 1}}}},
         false},
    };
    for (const auto& [what, layout, isWon] : cases) {
        open(layout);
        wait();
        // Turns the result window into the three states of the table, with no window giving the
        // empty one. A frozen rock alone keeps the battle open, but only while somebody in the
        // army can still act.
        EXPECT_EQ(stage->result ? std::optional(!stage->result->enemyWin) : std::nullopt, isWon)
            << what;
    }
}

} // namespace
} // namespace orbivane::battle
