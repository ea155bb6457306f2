/*
 * Checks how the model changes the amounts of the hero and the ship: payments, gains up to a cap,
 * healing with food, mission rewards and damage. The tests drive a running game through
 * incMainResources and implementDamage and compare the returned value, the live model and the
 * saved file. Where kill() and launch() come in between, the question is what had already been
 * saved, so hero() and amount() are read anew afterwards.
 */
#include "GameModel/Helpers.hpp"

namespace orbivane {
namespace {

using features::energy;
using features::food;
using features::metals;
using features::minerals;

class MainResourcesTest : public GameTest {
protected:
    double cap(ResourceType type) { return model().mainResourceCap(type); }
    double counted(ResourceType mission) { return hero().currentValue(mission); }
};

TEST_F(MainResourcesTest, OneShortfallRefusesTheWholeChange) {
    const Record before = readSave("MainResources");
    EXPECT_EQ(before, json(R"({"energy": 200, "food": 120, "metals": 120, "minerals": 50})"));

    // Minerals (51 of 50) and food (121 of 120) both fall short by one; the refusal names
    // minerals, the earlier in the list. Metals stand first and could be added, so an
    // entry-by-entry change would leave 130.
    const Payment paid = model().incMainResources({{metals, 10}, {minerals, -51}, {food, -121}});
    EXPECT_FALSE(paid);
    EXPECT_EQ(paid.resourceType, minerals);
    EXPECT_EQ(amount(metals), 120);
    EXPECT_EQ(readSave("MainResources"), before);
}

TEST_F(MainResourcesTest, APaymentIsSavedShownAndCounted) {
    FakePanel panel;
    EXPECT_TRUE(
        model().incMainResources({{minerals, -50}, {features::seconds, -9}}, {.isShop = true}));
    // The 50 spent reach a mission level, whose 5 are earned at once and shown later.
    EXPECT_EQ(readSave("MainResources")["minerals"].number(), 5);
    EXPECT_EQ(counted(missions::usedMinerals), 50);
    ASSERT_EQ(panel.counters.size(), 1u);
    EXPECT_EQ(panel.counters["minerals"].value, 0);
    EXPECT_EQ(panel.counters["minerals"].max, 100000);
}

TEST_F(MainResourcesTest, EntriesAreTestedAloneAndStopAtZero) {
    setAmount(energy, 40);
    // Both entries are compared with the 40 held at the start, so both pass although 60 is asked;
    // the second then takes the 10 that are left.
    EXPECT_EQ(model().incMainResources({{energy, -30}, {energy, -30}}).resultAdded,
              (Resources{{energy, -30}, {energy, -10}}));
}

TEST_F(MainResourcesTest, GainsStopAtTheCapAndCountUnlessBought) {
    // From 15 below the cap, the bought 10 leave room for 5, so the next 100 add 5. The mission
    // counts those 5, not the bought 10.
    setAmount(metals, cap(metals) - 15);
    model().incMainResources({{metals, 10}}, {.isShop = true});
    EXPECT_EQ(model().incMainResources({{metals, 100}}).resultAdded, (Resources{{metals, 5}}));
    EXPECT_EQ(counted(missions::productMetals), 5);

    // A gain brings an amount above its cap down to it, which is why adding 1 reports -7.
    setAmount(metals, cap(metals) + 7);
    EXPECT_EQ(model().incMainResources({{metals, 1}}).resultAdded, (Resources{{metals, -7}}));
}

TEST_F(MainResourcesTest, OnlyFoodThatEndsHungerHealsTheHero) {
    const double fullLife = hero().maxValue(features::life);
    hero().setCurrentValueForOption(fullLife - 20, features::life);
    setAmount(food, 10);
    model().incMainResources({{food, 30}});
    EXPECT_EQ(amount(food), 40);

    setAmount(food, 0);
    // The result reports the full 30, though 20 of them go straight into the missing 20 life, one
    // food for one life, and 10 remain.
    EXPECT_EQ(model().incMainResources({{food, 30}}).resultAdded, (Resources{{food, 30}}));
    EXPECT_EQ(amount(food), 10);
    EXPECT_EQ(hero().currentValue(features::life), fullLife);
}

TEST_F(MainResourcesTest, ATreatmentIsSavedWithTheFoodThatPaidForIt) {
    const double fullLife = hero().maxValue(features::life);
    setAmount(food, 30);
    model().saveShip();
    hero().setCurrentValueForOption(0, features::life);
    kill();
    launch();
    // Life and the food left add up to 30 on either side of fullLife: a fullLife of 20 would give
    // 20 and 10, one of 50 would give 30 and 0.
    EXPECT_EQ(hero().currentValue(features::life), std::min(fullLife, 30.0));
    EXPECT_EQ(amount(food), std::max(0.0, 30 - fullLife));

    hero().setCurrentValueForOption(fullLife - 20, features::life);
    setAmount(food, 0);
    model().saveShip();
    model().incMainResources({{food, 30}});
    kill();
    launch();
    EXPECT_EQ(hero().currentValue(features::life), fullLife);
    EXPECT_EQ(amount(food), 10);
}

TEST_F(MainResourcesTest, AMissionLevelThatAnIncomeReachesIsKeptWithItsReward) {
    const auto level = [this] {
        return hero().defaultOptionsIndexForOption(missions::productMinerals);
    };
    const int before = level();
    const double goal =
        hero().getNextUpdateObjectForOption(missions::productMinerals)->resource.getValue();
    model().incMainResources({{minerals, goal}});
    run(1s);
    const double medals = hero().currentValue(features::medal);

    // Otherwise the saved minerals would hold a reward for a level that the saved hero lacks.
    kill();
    launch();
    EXPECT_EQ(level(), before + 1);
    EXPECT_EQ(hero().currentValue(features::medal), medals);
}

TEST_F(MainResourcesTest, AMissionRewardIsPaidAtOnceOnTopOfTheAmountThatEarnedIt) {
    for (const bool spends : {false, true}) {
        FakePanel panel;
        const ResourceType mission = spends ? missions::usedMinerals : missions::productMinerals;
        const int level = hero().defaultOptionsIndexForOption(mission);
        const double goal = hero().getNextUpdateObjectForOption(mission)->resource.getValue();
        const double done = hero().currentValue(mission);
        setAmount(minerals, goal);
        // With a goal of 50 and nothing done yet, spending leaves 0 of 50 and earning makes 100.
        // The reward of 5 comes on top, giving 5 and 105, while the panel shows 0 and 100 until
        // the pop-up.
        model().incMainResources({{minerals, spends ? done - goal : goal - done}});
        const double reached = amount(minerals);
        EXPECT_EQ(reached, (spends ? done : 2 * goal - done) + 5) << spends;
        EXPECT_EQ(panel.counters["minerals"].value, reached - 5) << "counted with its pop-up";

        // Pulled before the pop-up, the game keeps both the level and its reward.
        kill();
        launch();
        EXPECT_EQ(amount(minerals), reached) << spends;
        EXPECT_EQ(hero().defaultOptionsIndexForOption(mission), level + 1) << spends;
    }
}

TEST_F(MainResourcesTest, DamagesNeverTakeMoreThanThereIs) {
    const double hull = stock().maxValue(features::armor);
    // Two draws are scripted: 3 picks the text, 20 the share of the hull in percent, a fifth. For
    // a hull of 13 that is 2.6, rounded to 3.
    engine::random().script({3, 20});
    const auto crash = model().damages.implementDamage(DamageType::galaxyFly);
    EXPECT_EQ(crash->t1, LOC("damage_galaxy_fly_3") + "\n" + LOC("ship.damagedShip") + ".");
    EXPECT_EQ(stock().currentValue(features::armor), hull - roundHalfUp(hull / 5));

    stock().setCurrentValueForOption(2, features::armor);
    EXPECT_EQ(model().damages.implementDamage(DamageType::galaxyFly)->prices,
              (Resources{{features::armor, -2}}));
    model().damages.implementDamage(DamageType::galaxyLanding);
    EXPECT_EQ(stock().currentValue(features::armor), 0);

    setAmount(food, 8);
    // Of 8 food the first loss takes 5 and the second the remaining 3; the third is still
    // reported, as an entry of 0.
    for (const int loss : {-5, -3, 0})
        EXPECT_EQ(model().damages.implementDamage(DamageType::personBattle)->prices,
                  (Resources{{food, loss}}));
}

TEST(VideoMode, SparesTheShipAndTheCrew) {
    TestGame game({.videoMode = true});
    EXPECT_FALSE(game.model().damages.implementDamage(DamageType::personRunner));
    EXPECT_EQ(game.amount(food), 120);
}

} // namespace
} // namespace orbivane
