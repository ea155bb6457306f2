/*
 * Walks through a galaxy whose planets are loaded apart from it, and checks visits, mining,
 * landing and the look of planet types. Arrivals are made by raising the `visits` option of a
 * system or planet, and the effects are read from the hero's mission counters and from the
 * fixture's `log`. The planets sit in the fixture's shared map, where a returning system finds
 * them through the host.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

using features::visits;
namespace ore = ResourceTypes::ore;

class Galaxy : public ObjectsTest {
protected:
    void SetUp() override {
        board();
        planets = objects.planetSystemData(*galaxy, "1", {});
    }

    // Sends the planets through their own save format: each one's data goes under `capacity` by
    // planet id, and the whole map is then rebuilt. Pointers taken from the old planets do not
    // follow the new ones.
    void reloadPlanets() {
        Record save;
        for (const auto& [id, planet] : planets)
            save.edit("capacity").set(id, planet->dataForSave());
        planets = objects.planetSystemData(*galaxy, "1", save);
    }

    // Looked up on every call, so it stays right after `reloadPlanets` has replaced the planets.
    std::shared_ptr<GameSpaceBodyPlanetHole> mine() { return planets["2"]->hole("1"); }

    // Initialised after the base class, so `objects` is ready, but before `SetUp` puts a ship on
    // the board.
    std::shared_ptr<GameGalaxy> galaxy = objects.gameGalaxy(json(R"({"id": "1"})"));
    std::shared_ptr<GameSpaceBodyPlanetSystem> system = galaxy->planetSystem("1");
};

TEST_F(Galaxy, AFirstArrivalCountsAndCostsFoodOnlyWhenThereIsEnough) {
    onHand[features::food] = 4;
    system->incCurrentValueForOption(1, visits);
    EXPECT_EQ(hero()->currentValue(missions::visitPlanetSystems), 1);
    EXPECT_THAT(log, IsEmpty());

    onHand[features::food] = 5;
    // Back to no visits, so that the next arrival is a first one again, this time with 5 food,
    // which is enough.
    system->setCurrentValueForOption(0, visits);
    system->incCurrentValueForOption(1, visits);
    EXPECT_THAT(log, ElementsAre("hunger"));
}

TEST_F(Galaxy, AReturnRenewsTheBattleSitesWhosePlanetsThenCountAgain) {
    system->incCurrentValueForOption(1, visits);
    // Planet 2 is visited twice but counts once, which makes 2 visited planets in all.
    for (const char* id : {"2", "2", "3"}) {
        planets[id]->incCurrentValueForOption(1, visits);
        planets[id]->site("1")->incCurrentValueForOption(1, features::researched);
    }
    mine()->incCurrentValueForOption(1, features::hasBolide);
    EXPECT_EQ(hero()->currentValue(missions::visitPlanets), 2);

    // The pair for planet 99 matches no planet and must do no harm. The pair for planet 2 clears
    // the research and the bolide of its hole 1, while planet 3, which is not listed, keeps its
    // research.
    battleSites = {{"99", "1"}, {"2", "1"}, {"4", ""}};
    system->incCurrentValueForOption(1, visits);
    EXPECT_EQ(mine()->currentValue(features::researched), 0);
    EXPECT_FALSE(mine()->hasBolide());
    EXPECT_EQ(planets["3"]->site("1")->currentValue(features::researched), 1);
    EXPECT_THAT(log, ElementsAre("savePlanetSystem"));

    planets["2"]->incCurrentValueForOption(1, visits);
    EXPECT_EQ(hero()->currentValue(missions::visitPlanets), 3);
    EXPECT_EQ(hero()->currentValue(missions::visitPlanetSystems), 1);
}

TEST_F(Galaxy, MinedOreStaysMinedAndAnEmptyHoleReportsOnePercent) {
    // Reloads after taking, so each later check also proves that the save kept the amounts.
    const auto take = [&](ResourceType kind, const char* typeId, int pieces) {
        for (int piece = 0; piece < pieces; ++piece)
            mine()->takeOre(kind, typeId);
        reloadPlanets();
    };
    EXPECT_EQ(mine()->currentResourceOptions(),
              (OreAmounts{{ore::stones, {{"1", 25}}}, {ore::fauna, {{"2", 25}}}}));

    // The hole starts with 25 + 25 = 50 pieces. Taking 30 stones empties that kind without going
    // below 0, 13 fauna leave 12, and flora is not there to take, so 12 of 50 gives 24 percent.
    take(ore::stones, "1", 30);
    take(ore::fauna, "2", 13);
    take(ore::flora, "1", 1);
    EXPECT_EQ(mine()->resourceFullness(), 24);
    take(ore::fauna, "2", 12);
    EXPECT_EQ(mine()->resourceFullness(), 1);
    mine()->updateResourcesToDefault();
    EXPECT_EQ(mine()->resourceFullness(), 100);
    EXPECT_EQ(planets["5"]->hole("1")->resourceFullness(), 1) << "its type has no ore";
}

TEST_F(Galaxy, LandingNeedsSitesOrAStationAndPompsHideHoles) {
    EXPECT_TRUE(planets["3"]->hasPomps());
    EXPECT_THAT(planets["3"]->holes(), IsEmpty());
    EXPECT_TRUE(planets["4"]->isLandingAvaliablel());
    EXPECT_FALSE(planets["6"]->isLandingAvaliablel());
    EXPECT_EQ(planets["6"]->name(), "6");
}

TEST_F(Galaxy, ASystemThatTheDataLacksIsNone) {
    EXPECT_FALSE(galaxy->planetSystem("12"));
    EXPECT_THAT(objects.planetSystemData(*galaxy, "12", {}), IsEmpty());
    EXPECT_EQ(system->coordinates().y, 500);
    EXPECT_EQ(system->coordinates().d, 100);
    EXPECT_THAT(system->colors().at(0).main, ElementsAre(1, 0.2f, 0));
}

TEST_F(Galaxy, PlanetTypesBorrowPicturesAndSpinByTheirNumber) {
    const auto odd = galaxy->planetTypeForId("7");
    // Type 7 uses the background picture of type 3 but tiles under its own number.
    EXPECT_EQ(odd->battleBg(), "GameResources/planets/3_battle-bg@2x.jpg");
    EXPECT_EQ(odd->battleTileBg("hole_0"), "GameResources/planets/7_battle-hole_0@2x.png");

    using testing::FloatNear;
    // Accepts 0.52 to 0.57 for `forward` and 0.42 to 0.48 for `backward`, which lie on either side
    // of the fixed 0.5 of type 24.
    const auto forward = FloatNear(0.545f, 0.025f);
    const auto backward = FloatNear(0.45f, 0.03f);
    EXPECT_THAT(odd->visualParams().asList(), ElementsAre(0, 0, 0.01f, forward, forward, 0, 0));
    EXPECT_THAT(galaxy->planetTypeForId("18")->visualParams().asList(),
                ElementsAre(1, 1, 0.65f, backward, backward, 0, 0.8f));
    EXPECT_THAT(galaxy->planetTypeForId("24")->visualParams().asList(),
                ElementsAre(0.6f, 0, 0.01f, 0.5f, 0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace orbivane
