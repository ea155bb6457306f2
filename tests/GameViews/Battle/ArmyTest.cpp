/*
 * Checks who is offered for a battle, where fighters may be placed, how enemies are scaled, what a
 * restart restores and how a robbery turns into a fight. A test opens a battle through the
 * fixture, reads the offer from stage->arranging, places units with battle->placeUnit and then
 * drives play by taps or direct calls while simulated time runs. The fake stage records what would
 * be shown, so checks read its fields and the rules' board. Gifts to the hold come before open(),
 * because the offer is read right after it.
 */
#include "GameViews/Battle/Rules/Army.hpp"

#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameViews/Battle/BattleTest.hpp"

namespace orbivane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace lists = ResourceTypes::stock;

class Army : public BattleTest {
protected:
    // Joins type name and id, so soldiers10 is one soldier with id 10, not ten of them. The order
    // of stage->arranging is kept, which lets a test check the order of the offer as well.
    std::vector<std::string> offered() {
        std::vector<std::string> names;
        for (const TileUnit* unit : stage->arranging)
            names.push_back(std::string(unit->unit->unitType().name()) + unit->unit->id());
        return names;
    }
};

class Robbing : public BattleTest {
protected:
    // Puts the guard on {6, 5} and the robber on {1, 1}, so a test passes the stores alone. Being
    // fatal, the size checks leave this helper before front() could be called on an empty list.
    void beginRobbery(std::vector<std::pair<std::string, Position>> stores) {
        open({.enemies = {{"gray", "5", {6, 5}}},
              .squares = std::move(stores),
              .map = "graystock",
              .gameType = "robberMode"});
        ASSERT_THAT(stage->arranging, SizeIs(1));
        ASSERT_THAT(stage->unitViews, SizeIs(1)) << "the guard is in sight from the start";
        battle->placeUnit(*stage->arranging.front(), {1, 1});
    }
};

TEST_F(Army, WhoMayFightDependsOnThePlace) {
    give(lists::soldiers, {.id = "10"});
    give(lists::spacesuits, {.id = "12"});
    give(lists::partners, {.id = "23", .classKey = "gray"});
    open({.enemies = {post()}});
    EXPECT_THAT(offered(),
                ElementsAre("soldiers1", "soldiers2", "soldiers3", "soldiers4", "soldiers10",
                            "workers1", "gray23", "spacesuits1", "spacesuits12"));
    open({.enemies = {post()}, .map = "platform"});
    EXPECT_THAT(offered(), ElementsAre("soldiers4", "spacesuits12"));
    open({.enemies = {post()}, .map = "1", .circs = R"([{"dialogId": "49"}])"});
    EXPECT_THAT(offered(), ElementsAre("spacesuits1", "spacesuits12"));
    EXPECT_FALSE(battle->tileUnitShip() || battle->hasBackButton());
}

TEST_F(Army, IsPlacedOnFreeGroundOfItsOwnHalfWithOneSpacesuit) {
    give(lists::spacesuits, {.id = "2"});
    open({.enemies = {post(), {"tiles", "2", {3, 5}}}, .squares = {{"mountain_0", {1, 1}}}});
    // A copy, so that front() and back() go on meaning the same units whatever placing does to the
    // stage's list.
    const auto units = stage->arranging;
    const TileUnit& suit = *units.back();
    // Three own columns of five squares make 15; the mountain on {1, 1} and the enemy on {3, 5}
    // leave 13.
    EXPECT_THAT(battle->selectArrangeTilesForUnit(suit), SizeIs(13));
    EXPECT_FALSE(battle->startBattle());
    // Each refusal gives the reason that the player is told.
    for (const auto& [refused, why] : {std::pair{Position{1, 1}, PlacementRefusal::ground},
                                       {Position{4, 1}, PlacementRefusal::enemySide},
                                       {Position{3, 5}, PlacementRefusal::taken}}) {
        EXPECT_FALSE(battle->placeUnit(suit, refused)) << refused.text();
        EXPECT_EQ(battle->placementRefusal(suit, refused), why) << refused.text();
    }

    EXPECT_TRUE(battle->placeUnit(suit, {2, 2}));
    EXPECT_EQ(battle->placementRefusal(*units.front(), {2, 2}), PlacementRefusal::taken);
    // The last two on offer are both spacesuits. With one of them on {2, 2}, the other is refused
    // even on the free square {2, 3}.
    EXPECT_FALSE(battle->placeUnit(*units[units.size() - 2], {2, 3}));
    EXPECT_TRUE(battle->awaitsPlace(*units.front()));
    EXPECT_THAT(rules().board.getUnits(Side::enemy), IsEmpty());
    EXPECT_TRUE(battle->startBattle());
    // The placed suit and the two enemies. The soldiers nobody placed stay out of the fight and,
    // as the last check shows, in the stock.
    EXPECT_THAT(battle->getUnits(), SizeIs(3));
    EXPECT_THAT(marked(&TileMarks::selectedForPlayerArrange), IsEmpty());
    EXPECT_THAT(stock().objects(lists::soldiers), SizeIs(4));
}

TEST_F(Army, WithNobodyToFieldTheBattleEndsAsARetreat) {
    emptyHold();
    open({.enemies = {post()}, .map = "hangar"});
    run(2s);
    EXPECT_FALSE(model().events.activeEvent());
    EXPECT_TRUE(event->data()["finishedNotSuccess"].isTrue());
    EXPECT_EQ(stage->sceneChanges->at(0).view, views::space);
}

TEST_F(Army, EnemiesGrowWithDepthAndVisits) {
    EXPECT_EQ(scaledEnemyValue(40, 9, 4), 68);
    EXPECT_EQ(scaledEnemyValue(15, 11, 5), 32);
    EXPECT_EQ(scaledEnemyValue(30, 3, 13), 60);

    goTo({.planetSystemId = "12"});
    open({.army = {{"soldiers", "1", {1, 1}}},
          .enemies = {{"gray", "5", {6, 1}, R"({"hp": {"kHpArmor": 50}})"},
                      {"tiles", "1", {4, 1}},
                      {"tiles", "3", {4, 5}},
                      {"gray", "99", {6, 2}},
                      {"gray", "5", {7, 2}}}});
    // Five enemies are asked for, but gray 99 is unknown and {7, 2} lies beyond the sixth column,
    // so three remain beside the soldier.
    EXPECT_THAT(battle->getUnits(), SizeIs(4)) << "what is unknown or off the board is left out";
    // Hp names armour first, then life. The saved armour of 50 is above the scaled maximum of 22
    // and is cut to it.
    EXPECT_EQ(at({6, 1}).getHp(), (Hp{22, 45}));
    EXPECT_EQ(at({6, 1}).maxHp(), (Hp{22, 45}));
    EXPECT_EQ(at({6, 1}).getCurrentWeapon()->damageRange(), (Range{11, 18}));
    EXPECT_EQ(at({4, 1}).getHp().armor(), 10 + 33);
    EXPECT_EQ(at({4, 5}).specialSlot(1)->weapon->damageRange(), (Range{7, 12 + 22}));
}

TEST_F(Army, ARestartBringsBackThePositionThatPlayBeganWith) {
    goTo({.planetSystemId = "8"});
    emptyHold();
    give(lists::partners, {.id = "1", .classKey = "bears"});
    give(lists::soldiers, {.id = "4"});
    open({.enemies =
              {{"gray", "14", {4, 2}, R"({"features": {"armor": 200}, "currentTilesDamageData":
                         [{"damageData": {"option": "defense", "turns": 3}, "turnsInActive": 2}]})"},
               {"tiles", "1", {6, 5}}},
          .squares = {{"mountain_1", {3, 1}}},
          .map = "1"});
    for (const TileUnit* unit : std::vector(stage->arranging))
        battle->placeUnit(*unit, unit->is(lists::soldiers) ? Position{2, 2} : Position{1, 5});
    // Taken after placement and before the first turn. The shot at the mountain and the round that
    // follows change the fight, so a restart that kept any of it would show below.
    const Record saved = event->params();
    wait();
    shoot({3, 1});
    passUntilRound(1);

    resumeAfterRestart();
    EXPECT_EQ(event->params(), saved);
    EXPECT_EQ(battle->prompt(), Prompt::ship);
    EXPECT_TRUE(stock().isObject(*at({1, 5}).unit));
    EXPECT_EQ(at({4, 2}).getHp().armor(), 240);
    EXPECT_EQ(at({4, 2}).currentTilesDamageData.at(0).turnsInActive, 2);
    EXPECT_EQ(square({3, 1}).kHpArmor, 20);
}

TEST_F(Army, TheLentFlierComesBackAfterARestartAndIsNeverKept) {
    emptyHold();
    open({.enemies = {post()}, .map = "sea"});
    EXPECT_THAT(offered(), ElementsAre("soldiers4"));
    battle->placeUnit(*stage->arranging.front(), {1, 1});
    model().saveShip();
    // Has to be set before launch(): the relaunched game is then started by hand, and its active
    // event reopens the battle that was saved above.
    options.startsGame = false;
    closeBattle();
    kill();
    launch();
    model().startGame();
    open(model().events.activeEvent());
    EXPECT_EQ(at({1, 1}).unit->id(), "4");
    wipeOut(Side::enemy);
    // The flier was lent to an empty hold for this map, so winning must not leave it in the stock.
    EXPECT_THAT(stock().objects(lists::soldiers), IsEmpty());
}

TEST_F(Robbing, EachContainerTakenMakesTheNextRiskierAndTheLastRaisesTheAlarm) {
    setAmount(features::metals, 0);
    beginRobbery(
        {{"stockKontainer_2", {5, 1}}, {"stockKontainer_1", {5, 2}}, {"stockKontainer_6", {4, 2}}});
    EXPECT_EQ(stage->robberyChances.at({5, 1}), 60);
    EXPECT_FALSE(battle->onActionRobber() || stage->shipPanel || battle->canLeave());
    // {4, 1} borders all three stores, {5, 2} by a corner, and the way there leaves the turn count
    // at 0.
    tap({3, 1});
    tap({4, 1});
    EXPECT_EQ(battle->turns(), 0);

    // A roll equal to the chance of 60 still succeeds.
    engine::random().script({60});
    tap({5, 1});
    EXPECT_EQ(amount(features::metals), 50);
    EXPECT_EQ(stage->robberyChances.at({4, 2}), 40);
    for (int left = 2; left > 0; --left) {
        engine::random().script({1});
        EXPECT_TRUE(battle->onActionRobber());
        settle();
    }
    EXPECT_THAT(stock().objects(lists::reagents), SizeIs(1));
    EXPECT_GE(stock().objects(lists::containers).at(0)->currentValue(features::metals), 20);
    EXPECT_THAT(opened(), ElementsAre("31/4"));
    EXPECT_THAT(stage->shots, IsEmpty());

    answer("robberFinishDeviation");
    EXPECT_EQ(requests.back().view, views::shuttleLanding);
}

TEST_F(Robbing, TheAlarmFreesARobberWhoCanGetAtNothingMore) {
    // The three stones close every way to the corner {6, 5}. After the store beside him the robber
    // has nothing left to reach, so the alarm comes with one store still standing.
    beginRobbery({{"stockKontainer_2", {2, 1}},
                  {"stockKontainer_3", {6, 5}},
                  {"stones_0", {5, 5}},
                  {"stones_0", {5, 4}},
                  {"stones_0", {6, 4}}});
    EXPECT_THAT(opened(), IsEmpty());
    engine::random().script({1});
    tap({2, 1});
    run(2s);
    EXPECT_THAT(opened(), ElementsAre("31/4"));
}

TEST_F(Robbing, AFailureBlowsUpTheStoreAndBringsTheArmyDownOnce) {
    beginRobbery({{"stockKontainer_5", {2, 1}}, {"stockKontainer_3", {2, 2}}});
    engine::random().script({36});
    battle->onReleaseTouch({2, 1});
    run(300ms);
    // The failure is still playing after 300 ms, and neither a tap nor the button may start
    // another robbery meanwhile.
    EXPECT_FALSE(battle->onReleaseTouch({2, 2}) || battle->onActionRobber());
    run(2s);
    EXPECT_THAT(opened(), ElementsAre("31/4"));
    EXPECT_FALSE(rules().board.hasGroup(TileGroup::stockKontainer));

    answer("robberBattle");
    // The repeated answer must bring nobody: a second landing would raise the counts below.
    answer("robberBattle");
    EXPECT_THAT(stage->arranging, SizeIs(5));
    EXPECT_THAT(battle->getUnits(), SizeIs(7));
    ASSERT_TRUE(battle->startBattle());
    EXPECT_EQ(battle->prompt(), Prompt::ship);
    wait();
    EXPECT_EQ(battle->selectedUnit()->getCurrentWeapon()->id(), "1");
    EXPECT_EQ(event->params()["gameType"], Record("single"));
}

} // namespace
} // namespace orbivane::battle
