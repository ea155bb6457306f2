/*
 * Covers flights from price to arrival: what a trip costs, why it is refused, how it runs on the
 * clock and what it meets on the way. doFly checks and charges a trip, applies its risk and stores
 * a fly event, which run and restartGame then carry forward in time. The remaining tests cover the
 * patrols and blockade met on arrival and the choice of the recommended system.
 */
#include "SpaceTest.hpp"

namespace orbivane::space {
namespace {

class FlightsTest : public SpaceTest {
protected:
    FlightsTest()
        : SpaceTest({
              {"any", "resources", R"({"resource": "food", "trainings": "no"})", dialog("hunger")},
              {"any", "resources", R"({"resource": "energy", "jump": "yes"})", dialog("flat")},
              {"any", "breakdown", R"({"moduleType": "stock"})", dialog("holed")},
              {"1", "fly", R"({"planetSystemId": "2"})", dialog("never")},
              {"any", "fly", R"({"planetSystemId": "4"})", R"({"t": "saleShop"})"},
              {"12", "endFlyToPlanet", R"({"planetId": "1"})", dialog("1")},
              {"12", "endFlyToPlanet", R"({"planetId": "3"})", dialog("48")},
          }) {}

    static const PlanetSystem& system(const std::string& id) {
        return *galaxy().planetSystems.at(id);
    }
    // Energy is negative because it is spent: trip(5) is -5 energy, 4 seconds and no risk. The
    // timings in the tests below rest on those 4 seconds.
    static Resources trip(int energy, int crash = 0) {
        return {{features::energy, -energy}, {features::seconds, 4}, {features::crash, crash}};
    }
};

// System 7 is the farther end, so its price and risk hold for the way back to system 3 too.
TEST_F(FlightsTest, AJumpCostsWhatItsFartherEndAsksInBothDirections) {
    const Resources out = tripDataToBodyFromBody(system("7"), &system("3")).defaultTripData;
    EXPECT_EQ(out, tripDataToBodyFromBody(system("3"), &system("7")).defaultTripData);
    EXPECT_EQ(amountOf(out, features::energy), amountOf(system("7").price(), features::energy));
    EXPECT_EQ(amountOf(out, features::crash), system("7").currentValue(features::crash));
    EXPECT_EQ(amountOf(out, features::seconds), 10);
}

TEST_F(FlightsTest, OnlyARiskyBodyHasASafeRouteAtTwiceTheEnergy) {
    goTo({.planetSystemId = "1"});
    EXPECT_FALSE(tripDataToBody(planet("1"), system("1")).alternativeTripData);

    const TripData risky = tripDataToBody(planet("4"), system("10"));
    EXPECT_EQ(amountOf(risky.defaultTripData, features::energy), -14);
    // Twice 14 is 28, with the risk gone and the duration unchanged.
    EXPECT_EQ(risky.alternativeTripData, trip(28));
}

// The checks run in a fixed order: food, hull, energy. The first flight lacks food and has a hull
// of 4, yet reports only hunger; the second reports the hull; with 5 armor the third fails on
// energy alone, 6 asked and 5 there.
TEST_F(FlightsTest, HungerAFailingHullAndWantOfEnergyEachRefuseAFlight) {
    auto& map = openMapAt({.planetSystemId = "1"});
    setAmount(features::energy, 5);
    setAmount(features::food, 0);
    stock().setCurrentValueForOption(4, features::armor);
    map.doFly(trip(5), planet("1"));
    setAmount(features::food, 1);
    map.doFly(trip(5), planet("1"));
    stock().setCurrentValueForOption(5, features::armor);
    map.doFly(trip(6), planet("1"));

    EXPECT_EQ(opened(), (Names{"dialog hunger", "dialog holed", "dialog flat"}));
    // The refusals are shown without being saved, so none of them comes back on a resume.
    EXPECT_TRUE(events().eventsOfType(EventType::quest).empty());
    EXPECT_FALSE(map.isFlying());

    // Having exactly the price is enough, and it leaves 0.
    map.doFly(trip(5), planet("1"));
    EXPECT_TRUE(map.isFlying());
    EXPECT_EQ(amount(features::energy), 0);
}

TEST_F(FlightsTest, AJumpLeavesItsSystemAtOnceAndArrivesAcrossARestart) {
    openMapAt({"1", "1", true, "2"}).doFly(trip(10), system("2"));
    EXPECT_TRUE(events().space.empty());
    EXPECT_EQ(opened(), Names{}) << "the tables of the system that was left must not answer";

    // One of the trip's 4 seconds passes while the game is closed; the 4 seconds run below cover
    // the rest.
    restartGame(1s);
    auto& map = openMap();
    EXPECT_EQ(map.currentView(), SubView::galaxy);
    map.onFlightFinish = [&map] { map.updateViews(); };
    run(4s);
    EXPECT_EQ(events().space, SpacePosition{"2"});
    EXPECT_EQ(map.currentView(), SubView::planetSystem);
}

// The first flight is due at 4 s. Its replacement starts at 2 s and is due at 6 s, so at 5 s the
// ship has reached nothing and at 7 s it is at planet 2.
TEST_F(FlightsTest, ANewFlightReplacesTheRunningOneOnlyOnceItIsPaidFor) {
    auto& map = openMapAt({.planetSystemId = "1"});
    map.doFly(trip(5), planet("1"));
    const auto first = events().flyEvent();
    map.doFly(trip(9999), system("2"));
    EXPECT_EQ(events().flyEvent(), first);

    run(2s);
    map.doFly(trip(5), planet("2"));
    EXPECT_EQ(events().eventsOfType(EventType::fly).size(), 1u);
    run(3s);
    EXPECT_EQ(events().space, SpacePosition{"1"}) << "the dropped flight must not arrive";
    run(2s);
    EXPECT_EQ(events().space, (SpacePosition{"1", "2"}));
}

TEST_F(FlightsTest, ARiskHitsOnADrawBelowIt) {
    auto& map = openMapAt({.planetSystemId = "1"});
    int notices = 0;
    map.onFlightDamage = [&notices](const DamageReport&) { ++notices; };
    const double sound = hull();

    engine::random().script({50});
    // No time is run in this test, so the damage must be dealt by doFly itself, not on arrival.
    map.doFly(trip(1, 50), planet("1"));
    EXPECT_EQ(hull(), sound);
    engine::random().script({49});
    map.doFly(trip(1, 50), planet("1"));
    EXPECT_LT(hull(), sound);
    EXPECT_EQ(notices, 1);
}

TEST_F(FlightsTest, TheTraderMeetsJumpsButNotFlightsWithinASystem) {
    openMapAt({.planetSystemId = "4"}).doFly(trip(1), planet("1"));
    EXPECT_EQ(opened(), Names{});
    openMapAt({.planetSystemId = "3"}).doFly(trip(1), system("4"));
    EXPECT_EQ(opened(), Names{"SaleShopView"});
}

// A draw of 50 lets the ship pass and 51 brings the patrol. Planet 3 is given a draw of 1, which
// would silence a patrol, to show that the blockade ignores it.
TEST_F(FlightsTest, InTheLastSystemPatrolsMissHalfOfTheTimeAndTheBlockadeNever) {
    for (const auto& [body, draw, expected] :
         {std::tuple{"1", 50, Names{}}, std::tuple{"1", 51, Names{"dialog 1"}},
          std::tuple{"3", 1, Names{"dialog 48"}}}) {
        auto& map = openMapAt({"12", body});
        engine::random().script({draw});
        map.doEndFlyToPlanet();
        EXPECT_EQ(opened(), expected) << body << " on " << draw;
    }
}

TEST_F(FlightsTest, TheFirstSystemWithAnOpenSiteIsRecommended) {
    EXPECT_EQ(recomendedPlanetSystem()->id(), "1");
    goTo({.planetSystemId = "1"});
    // The galaxy lists the bodies of the system the ship is in, hence the goTo above. With each
    // site there researched, the recommendation moves on to system 2.
    for (const auto& [id, body] : galaxy().planets)
        for (const auto& [siteId, site] : body->holes())
            site->incCurrentValueForOption(1, features::researched);
    EXPECT_EQ(recomendedPlanetSystem()->id(), "2");
    // Standing in a later system does not matter: the order of the systems decides, not the ship's
    // position.
    goTo({.planetSystemId = "3"});
    EXPECT_EQ(recomendedPlanetSystem()->id(), "2");
    restartGame();
    EXPECT_EQ(recomendedPlanetSystem()->id(), "2");
}

} // namespace
} // namespace orbivane::space
