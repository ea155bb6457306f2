/*
 * Plays short battles and checks what the enemies choose to do: whom they shoot, where they walk,
 * and when they hide, aim or blow up. The tests mostly pass the player's own activations with
 * passUntilRound, then read the board and the shots that the fake stage noted. Damage, speed and
 * the last attack are rigged where the outcome would otherwise depend on more than the choice
 * under test.
 */
#include "GameViews/Battle/BattleTest.hpp"

namespace orbivane::battle {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

class Enemy : public BattleTest {
protected:
    // Attackers are told apart by address. Blasts on neighbouring squares are left out, so that
    // one firing gives one id, in the order of firing.
    std::vector<std::string> weaponsFiredBy(const Combatant& attacker) {
        std::vector<std::string> ids;
        for (const auto& shot : stage->shots) {
            if (shot.attacker == &attacker && !shot.isBlast)
                ids.push_back(shot.weaponId);
        }
        return ids;
    }
};

TEST_F(Enemy, ShootsTheNearestAndOfTwoTheWeaker) {
    open({.army = {{"soldiers", "1", {4, 2}},
                   {"soldiers", "4", {4, 4}},
                   {"soldiers", "3", {3, 3}, R"({"hp": {"kHpArmor": 2}})"}},
          .enemies = {{"gray", "28", {6, 3}}}});
    passUntilRound(1);
    // The unit at {3,3} has only 2 armour but stands three columns away. The other two stand two
    // columns away, one row to either side, so weakness decides between them.
    EXPECT_EQ(stage->shots.at(0).target, &at({4, 4}));
}

TEST_F(Enemy, WalksAsFarAsItCanWithoutShowingItsMarks) {
    open({.army = {{"soldiers", "4", {1, 3}}}, .enemies = {{"beast", "4", {6, 3}}}});
    const TileUnit& beast = at({6, 3});
    // Ends the activation by hand, because passUntilRound would settle and the test has to look
    // while the beast is still on its move.
    rules().selectedUnit->waitedTurn = true;
    battle->onActionSkipTurn();
    run(500ms);
    EXPECT_FALSE(battle->onReleaseTouch({1, 3}));
    EXPECT_THAT(marked(&TileMarks::selectedForMovement), Not(IsEmpty()));
    // The squares are marked in the rules, yet the stage must not have been given the movement
    // tint for any of them.
    EXPECT_THAT(stage->tints, Each(Pair(testing::_, Not(Tint::movement))));
    settle();
    // The beast covers two columns in each round: from 6 to 4 in round 0, and on to 2 in round 1.
    EXPECT_EQ(beast.position.x, 4);
    passUntilRound(2);
    EXPECT_EQ(beast.position.x, 2);
    EXPECT_THAT(weaponsFiredBy(beast), Not(IsEmpty()));
}

TEST_F(Enemy, BreaksTheRockThatItsTargetHidesBehind) {
    // The three squares around the corner {1,1} are all filled, so the soldier cannot be reached
    // until one of them is broken.
    open({.army = {{"soldiers", "4", {1, 1}}},
          .enemies = {{"beast", "4", {4, 3}}},
          .squares = {{"kontainer_0", {2, 2}}, {"stones_0", {1, 2}}, {"stones_0", {2, 1}}}});
    arm(at({4, 3}), 20);
    passUntilRound(1);
    EXPECT_EQ(square({2, 2}).tileType, &grassTile());
    EXPECT_THAT(announced.resourceResults, IsEmpty()) << "and the loot is lost";
}

TEST_F(Enemy, OneThatFallsShortOfItsRockStopsThereEvenWithSomethingElseToBreak) {
    // The medic is the quickest, so each round opens with him.
    open({.army = {{"soldiers", "31", {1, 1}}},
          .enemies = {{"gray", "11", {6, 5}}, post()},
          .squares = {{"kontainer_0", {2, 2}},
                      {"stones_0", {1, 2}},
                      {"stones_0", {2, 1}},
                      {"mountain_0", {6, 4}}}});
    TileUnit& lurker = at({6, 5});
    lurker.unit->setCurrentValueForOption(1, features::speed);
    // Makes it look as if the soldier had just attacked the lurker. That is what sends it into
    // hiding in AimsAfterAMissAndHidesAfterAHit, so its staying visible here is down to the spent
    // move.
    lurker.attackStatistic = {.attacker = &at({1, 1})};
    passUntilRound(1);
    EXPECT_EQ(lurker.position, (Position{5, 4}));
    EXPECT_FALSE(lurker.hasTileDamageDataOption(WeaponEffect::invisible))
        << "its move was spent on the way, so it does not hide";
    EXPECT_EQ(square({6, 4}).kHpArmor, 10);
}

TEST_F(Enemy, UnitTilesBlastAllAroundEachInItsOwnRhythm) {
    open({.army = {{"soldiers", "12", {1, 3}}},
          .enemies = {
              {"tiles", "3", {1, 2}}, {"tiles", "2", {5, 1}}, {"tiles", "1", {3, 5}}, post()}});
    arm(at({1, 2}), 10);
    arm(at({5, 1}), 1);
    // The post deals nothing, so the losses checked below come from the unit-tiles. It starts with
    // 500 life, and four hits of 1 leave 496.
    arm(at({6, 1}), 0);
    passUntilRound(3);
    EXPECT_EQ(at({1, 3}).getHp().armor(), 190) << "the coil fired in rounds 0 and 2";
    EXPECT_EQ(at({6, 1}).getHp().life(), 496) << "the spores in all four";
    EXPECT_EQ(at({1, 2}).getHp().armor(), 22);
    EXPECT_THAT(weaponsFiredBy(at({3, 5})), IsEmpty());
}

TEST_F(Enemy, AUnitTileWithNothingToDoIsPassedOver) {
    open({.army = {{"soldiers", "1", {1, 1}}}, .enemies = {{"tiles", "2", {6, 5}}, post()}});
    at({6, 5}).tileWeaponSpecials.clear();
    passUntilRound(2);
    // The turn must pass on by itself. A rescue by the watchdog would also reach round 2, but
    // would be counted here.
    EXPECT_EQ(rules().ai.watchdogRescues(), 0);
}

TEST_F(Enemy, ABomberGoesOffOnlyWhenItTakesMoreFoesThanFriends) {
    const Piece bomber{"gray", "19", {4, 3}, R"({"hp": {"kHpArmor": 5}})"};
    // Opens a fresh battle on each call, which closes the one before, so the result is returned by
    // value and no unit is kept.
    const auto explodes = [&](std::vector<Piece> enemies) {
        open({.army = {{"soldiers", "33", {3, 3}}}, .enemies = std::move(enemies)});
        const TileUnit& unit = at({4, 3});
        passUntilRound(1);
        return unit.died;
    };
    // One foe and one friend beside it still let the bomber go off, while a second friend at {5,4}
    // holds it back.
    EXPECT_TRUE(explodes({bomber, post({5, 3})}));
    EXPECT_FALSE(explodes({bomber, post({5, 3}), post({5, 4})}));
    // With 7 armour instead of 5 it does not go off, although no friend is near.
    EXPECT_FALSE(explodes({{"gray", "19", {4, 3}, R"({"hp": {"kHpArmor": 7}})"}}));
}

TEST_F(Enemy, AnIglunBlastsAroundItselfAndAMotherAlternatesHerWeapons) {
    open({.army = {{"soldiers", "33", {3, 3}}},
          .enemies = {{"iglun", "2", {4, 3}}, {"gray", "18", {2, 3}}}});
    TileUnit& iglun = at({4, 3});
    TileUnit& mother = at({2, 3});
    arm(iglun, 2);
    arm(mother, 2);
    passUntilRound(3);
    // Rounds 0 to 2 give three firings each. The iglun must come out of its own blasts unhurt.
    EXPECT_THAT(weaponsFiredBy(iglun), ElementsAre("22", "22", "22"));
    EXPECT_EQ(iglun.getHp(), iglun.maxHp());
    EXPECT_THAT(weaponsFiredBy(mother), ElementsAre("4", "1", "4"));
}

TEST_F(Enemy, AimsAfterAMissAndHidesAfterAHit) {
    open({.army = {{"soldiers", "4", {1, 1}}},
          .enemies = {{"gray", "8", {6, 5}}, {"gray", "11", {6, 1}}}});
    TileUnit& sniper = at({6, 5});
    TileUnit& lurker = at({6, 1});
    sniper.attackStatistic = {.defender = &at({1, 1}), .hit = false};
    lurker.attackStatistic = {.attacker = &at({1, 1})};
    // Without speed the lurker cannot walk, which leaves hiding as its answer to the hit.
    lurker.unit->setCurrentValueForOption(0, features::speed);
    passUntilRound(1);
    EXPECT_TRUE(sniper.hasTileDamageDataOption(WeaponEffect::aiming));
    EXPECT_TRUE(lurker.hasTileDamageDataOption(WeaponEffect::invisible));
    EXPECT_THAT(stage->shots, IsEmpty());
}

TEST_F(Enemy, TelepathyTurnsTheHeroOnHisOwnForOneActivation) {
    open({.army = {{"soldiers", "33", {1, 2}}, {"spacesuits", "1", {1, 1}}},
          .enemies = {{"gray", "33", {6, 5}}}});
    TileUnit& suit = at({1, 1});
    // The suit deals 10 and the gray 1, so the soldier's armour tells which of them fired.
    arm(suit, 10);
    arm(at({6, 5}), 1);
    at({6, 5}).unit->setCurrentValueForOption(0, features::speed);
    passUntilRound(4);
    // Nothing is fired in rounds 0 to 3. The suit's one shot at its own side falls in round 4, and
    // afterwards it must be the player's again with no effect left on it.
    EXPECT_THAT(stage->shots, IsEmpty());
    passUntilRound(5);
    EXPECT_EQ(at({1, 2}).getHp().armor(), 190);
    EXPECT_EQ(suit.owner, Side::me);
    EXPECT_THAT(suit.currentTilesDamageData, IsEmpty());
}

TEST_F(Enemy, WaitsOutAPauseWhateverEndsIt) {
    open({.army = {{"soldiers", "33", {3, 3}}}, .enemies = {post({4, 3})}});
    rules().selectedUnit->waitedTurn = true;
    battle->onActionSkipTurn();
    ASSERT_TRUE(battle->backButtonTapped());
    run(20s);
    EXPECT_THAT(stage->shots, IsEmpty());

    // Ends the pause by a transition to the shop, which answer cannot express since it sends only
    // a key. No time is run here, so the next pause falls into the enemy's turn.
    battle->handleAnswer(
        {.fromView = views::dialog, .transitionData = TransitionData{TransitionKind::shop}});
    EXPECT_THAT(opened(), ElementsAre("0/12", views::shop));
    // A second pause while it aims must not make it fire twice.
    run(400ms);
    ASSERT_TRUE(battle->backButtonTapped());
    answer("finish");
    settle();
    EXPECT_EQ(stage->shots.size(), 1u);
}

} // namespace
} // namespace orbivane::battle
