/*
 * Checks the help a ship gives during a battle: its gun, the repair, the aiming and the control of
 * an enemy. The ship has a phase of its own before the army acts, and the battle holds both sides
 * back until that phase ends. Each help has its price and its reasons for refusal, so the tests
 * compare the resources before and after an order, together with what the stage shows.
 */
#include "GameViews/Battle/BattleTest.hpp"

namespace orbivane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Ship : public BattleTest {
protected:
    // Every main resource starts at 50, so a price can be read as the difference from 50.
    void SetUp() override {
        for (const ResourceType type : mainResourceTypes)
            setAmount(type, 50);
    }
    // Map 1 is one on which the ship takes part.
    void openUnderShip(std::vector<Piece> army, std::vector<Piece> enemies) {
        open({.army = std::move(army), .enemies = std::move(enemies), .map = "1"});
    }
    // Dereferences the battle's ship, so a battle with a ship has to be open.
    const TileShip& gunship() { return *battle->tileUnitShip(); }
};

TEST_F(Ship, ItsGunCostsEnergyAndRechargesInFourActions) {
    openUnderShip({{"soldiers", "28", {1, 1}}}, {post()});
    arm(at({1, 1}), 1);
    afflict(at({6, 1}), WeaponEffect::aiming);
    EXPECT_EQ(battle->prompt(), Prompt::ship);
    EXPECT_FALSE(battle->onReleaseTouch({2, 1})) << "the army waits for the ship";

    ASSERT_TRUE(battle->selectShipGun());
    shoot({6, 1});
    EXPECT_THAT(stage->shots, SizeIs(1)) << "nobody shoots back at it";
    EXPECT_LT(at({6, 1}).getHp().life(), 500);
    EXPECT_EQ(amount(features::energy), 50 - gunship().gunPrice());
    EXPECT_FALSE(stage->shipPanel);

    // Each action adds a quarter of the charge: 25, 50, 75 and 100 percent. The gun can be chosen
    // again only after the fourth.
    for (int action = 1; action <= 4; ++action) {
        shoot({6, 1});
        ASSERT_EQ(battle->prompt(), Prompt::ship);
        EXPECT_EQ(gunship().powerPercent, 25 * action);
        EXPECT_EQ(battle->selectShipGun(), action == 4);
        wait();
    }
}

TEST_F(Ship, WhatCannotBePaidLeavesThePhaseOpen) {
    openUnderShip({{"soldiers", "1", {1, 1}}}, {post()});
    setAmount(features::energy, 0);
    // Aiming costs 10 metals, so 9 are just too few.
    setAmount(features::metals, 9);
    EXPECT_FALSE(battle->selectShipWeapon("aiming"));
    battle->selectShipGun();
    shoot({6, 1});
    // The gun can be selected without energy, and the refusal comes only with the shot. Aiming
    // stays on, so the phase is not lost.
    EXPECT_THAT(stage->shots, IsEmpty());
    EXPECT_TRUE(battle->isShipAiming());
    ASSERT_THAT(announced.battleViewResults, SizeIs(2));
    EXPECT_EQ(announced.battleViewResults[1].resources.at(0).type(), features::energy);
    EXPECT_EQ(mission(missions::battleMollyShoot), 0) << "nothing refused counts as a call";
}

TEST_F(Ship, RepairsByGenerationAndLendsItsAimForARound) {
    openUnderShip({{"soldiers", "1", {1, 1}, R"({"hp": {"kHpArmor": 10}})"},
                   {"soldiers", "2", {1, 2}, R"({"hp": {"kHpArmor": 67}})"}},
                  {post()});
    // The panel shows the price as a negative number. The repair raises armor from 10 to 20 and
    // from 67 to 70, and these 13 points cost 13 metals.
    EXPECT_EQ(stage->shipPanel->repair, -13);
    EXPECT_EQ(stage->shipPanel->control, 0) << "not for the last enemy";
    ASSERT_TRUE(battle->selectShipWeapon("repair"));
    // One help has been ordered for this phase, so a second one is refused.
    EXPECT_FALSE(battle->selectShipWeapon("aiming"));
    settle();
    EXPECT_EQ(std::pair(at({1, 1}).getHp().armor(), at({1, 2}).getHp().armor()), std::pair(20, 70));

    passUntilRound(1);
    ASSERT_TRUE(battle->selectShipWeapon("aiming"));
    EXPECT_EQ(amount(features::metals), 50 - 13 - 10);
    EXPECT_EQ(at({1, 2}).hitEnemyPercent(at({6, 1})), 100);
    passUntilRound(2);
    EXPECT_THAT(at({1, 2}).currentTilesDamageData, IsEmpty());
}

TEST_F(Ship, SaysWhyEachHelpCannotBeHad) {
    openUnderShip({{"soldiers", "1", {1, 1}}},
                  {post(), {"flora", "1", {6, 2}, R"({"features": {"life": 1}})"}});
    setAmount(features::minerals, 9);
    // Collects the reasons in a fixed order: gun, repair, aiming, control.
    const auto refusals = [this] {
        std::vector<ShipRefusal> found;
        for (const char* key : {"gun", "repair", "aiming", "control"})
            found.push_back(battle->shipRefusal(key));
        return found;
    };
    EXPECT_THAT(refusals(), ElementsAre(ShipRefusal::none, ShipRefusal::nothingToRepair,
                                        ShipRefusal::none, ShipRefusal::notEnough));

    // Fired, the gun fills again; with one enemy left the beam is not offered.
    battle->selectShipGun();
    shoot({6, 2});
    passUntilRound(1);
    setAmount(features::metals, 5);
    // The minerals are still 9, too few for control, but being down to the last enemy is the
    // reason given first. In the same way the repair names the missing damage and not the missing
    // metals.
    EXPECT_THAT(refusals(), ElementsAre(ShipRefusal::charging, ShipRefusal::nothingToRepair,
                                        ShipRefusal::notEnough, ShipRefusal::lastEnemy));
}

TEST_F(Ship, ARepairOfUnitsOfNoGenerationCostsAndMendsWhatItsButtonSaid) {
    // Such a unit is mended by a chance amount: each phase draws one, and keeps it.
    for (int battleNumber = 0; battleNumber < 6; ++battleNumber) {
        setAmount(features::metals, 50);
        openUnderShip({{"gray", "28", {1, 1}, R"({"hp": {"kHpArmor": 1}})"}}, {post()});
        // Read before the repair is ordered, since both the price paid and the armor gained must
        // match what the panel offered.
        const int offered = -stage->shipPanel->repair;
        ASSERT_GT(offered, 0);
        ASSERT_TRUE(battle->selectShipWeapon("repair"));
        settle();
        EXPECT_EQ(amount(features::metals), 50 - offered);
        EXPECT_EQ(at({1, 1}).getHp().armor(), 1 + offered);
    }
}

TEST_F(Ship, ControlHandsAnEnemyOverForOneActivation) {
    openUnderShip({{"soldiers", "1", {1, 1}}},
                  {{"gray", "5", {6, 3}}, post(), {"tiles", "1", {4, 5}}});
    TileUnit& puppet = at({6, 3});
    arm(puppet, 10);
    battle->selectShipWeapon("control");
    // The turret at (4, 5) is no target for control, so only the other two enemies are marked.
    EXPECT_THAT(marked(&TileMarks::selectedForAttack), ElementsAre(Position{6, 1}, Position{6, 3}));
    shoot({6, 3});
    EXPECT_EQ(battle->selectedUnit(), &puppet);
    EXPECT_EQ(puppet.getHp(), puppet.maxHp());
    EXPECT_EQ(amount(features::minerals), 40);
    // Control is paid with 10 minerals and leaves the charge of the gun alone.
    EXPECT_TRUE(gunship().isCharged());

    shoot({6, 1});
    // The puppet's shot takes 10 of the 500 life. With that its one activation is over and it
    // belongs to the enemy again.
    EXPECT_EQ(at({6, 1}).getHp().life(), 490);
    EXPECT_EQ(puppet.owner, Side::enemy);
}

TEST_F(Ship, EachCallForItsSupportCountsOnceWhenItIsCarriedOut) {
    openUnderShip({{"soldiers", "1", {1, 1}, R"({"hp": {"kHpArmor": 10}})"}},
                  {{"gray", "5", {6, 3}}, post()});
    battle->selectShipWeapon("control");
    // Choosing the same help twice cancels it, and a cancelled call must not count for the
    // mission.
    battle->selectShipWeapon("control"); // taken back
    EXPECT_EQ(mission(missions::battleMollyShoot), 0);
    battle->selectShipWeapon("control");
    shoot({6, 3});
    EXPECT_EQ(mission(missions::battleMollyShoot), 1) << "the aim and the shot are one call";

    passUntilRound(1);
    ASSERT_TRUE(battle->selectShipWeapon("repair"));
    settle();
    EXPECT_EQ(mission(missions::battleMollyShoot), 2);
}

TEST_F(Ship, ItsRocketsStrikeEveryEnemyAtOnce) {
    ASSERT_TRUE(model().changeShip("7"));
    setAmount(features::energy, 200);
    open({.army = {{"soldiers", "1", {1, 1}}},
          .enemies = {{"beast", "5", {5, 3}}, {"beast", "5", {6, 3}}},
          .squares = {{"mountain_0", {4, 3}}},
          .map = "1"});
    battle->selectShipGun();
    tap({5, 3});
    EXPECT_THAT(stage->previews, SizeIs(2));
    // The second tap is on the other enemy and still fires, because this salvo has both as targets
    // at once.
    tap({6, 3});
    EXPECT_EQ(stage->deaths, 2);
    EXPECT_TRUE(square({4, 3}).isDestroyable());
    EXPECT_TRUE(stage->result);
}

TEST_F(Ship, KillingTheRoundsFirstActorPassesTheTurnOn) {
    // The response of 90 makes this beast the first actor, and a life of 1 lets one hit of the gun
    // kill it.
    open({.enemies = {{"beast", "5", {6, 3}, R"({"features": {"life": 1, "response": 90}})"},
                      post()},
          .map = "1"});
    // Without an army in the layout the battle waits for units to be placed, so the soldier is put
    // down by hand before the start.
    battle->placeUnit(*stage->arranging.front(), {1, 1});
    battle->startBattle();
    ASSERT_EQ(battle->selectedUnit(), &at({6, 3}));
    run(5s);
    EXPECT_THAT(stage->steps, IsEmpty()) << "the enemy waits for the ship too";
    battle->selectShipGun();
    shoot({6, 3});
    EXPECT_EQ(battle->selectedUnit(), &at({1, 1}));
}

} // namespace
} // namespace orbivane::battle
