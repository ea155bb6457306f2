/*
 * Follows a visit to a site from the descent through research, probes and landing to the launch,
 * and checks when a site counts as closed. The event table decides what a hole holds; landAt pays
 * for a landing and hands over the data with which a test opens the landing scene. Finishing an
 * event uses it up, and a launch or a later descent then marks sites that have nothing left as
 * researched. Positions are system, planet, surface flag and hole, and planet and hole ids are
 * looked up in the system and planet the ship is at.
 */
#include "SpaceTest.hpp"

namespace orbivane::space {
namespace {

namespace lists = ResourceTypes::stock;

class SitesTest : public SpaceTest {
protected:
    // A trailing 1 marks events that can be used up. In system 2 the battle "guards" is one, while
    // "dialog 24" at the same place has no limit, so it shows once the guards are beaten.
    SitesTest()
        : SpaceTest({
              {"any", "resources", R"({"resource": "energy", "jump": "no"})", dialog("flat")},
              {"1", "flyToHoles", R"({"planetId": "4", "holeIds": true})", dialog("descent")},
              {"1", "landing", R"({"planetId": "1", "holeId": "1"})", dialog("story"), 1},
              {"1", "landing", R"({"planetId": "1", "holeId": "2"})", dialog("24")},
              {"1", "landing", R"({"planetId": "3"})", dialog("van")},
              {"1", "landing", R"({"planetId": "4", "holeId": "1"})",
               R"({"t": "quest", "dialogId": "keep out", "forbidLanding": "yes"})"},
              {"1", "landing", R"({"planetId": "5"})", battleOn("misfiled")},
              {"1", "researchHole", R"({"planetId": "2", "holeId": "2"})", dialog("outpost")},
              {"1", "battle", R"({"planetId": "2", "landing": "yes"})", battleOn("craters"), 1},
              {"2", "landing", R"({"planetId": "1"})", dialog("24")},
              {"2", "battle", R"({"planetId": "1"})", battleOn("guards"), 1},
              {"3", "researchPomp", R"({"holeId": "1"})", dialog("32")},
              {"3", "battle", R"({"holeId": "2"})", battleOn("siphon")},
              {"4", "takeOffSpaceBody", R"({"planetId": "3", "holeIds": true})", dialog("26")},
              {"5", "researchPlanet", R"({"planetId": "9"})", dialog("35"), 1},
              {"8", "landing", R"({"planetId": "3"})", dialog("cave")},
          }) {}

    /// Lands there, and answers the landing scene's data.
    ViewData landAt(const SpacePosition& place) {
        auto& map = openMapAt({place.planetSystemId, place.planetId, true});
        map.doLandToHole(hole(*place.holeId), landingPrice());
        return lastRequest.data;
    }
    void unload(ResourceType list) {
        // Walks over a copy, because removeObject changes the stock's own list.
        for (const auto& object : ObjectList(stock().objects(list)))
            stock().removeObject(*object);
    }
};

// The single unit of energy pays for the first descent. Each later call lacks one thing more than
// the call before and names the newest lack, so the spacesuit is checked before the worker, and
// the worker before energy.
TEST_F(SitesTest, ADescentNeedsEnergyAWorkerAndASpacesuit) {
    auto& map = openMapAt({"1", "4"});
    setAmount(features::energy, 1);
    ASSERT_TRUE(map.payForDescent());
    map.descend(planet("4"));
    EXPECT_EQ(map.currentView(), SubView::holes);
    EXPECT_EQ(events().space, (SpacePosition{"1", "4", true}));
    EXPECT_EQ(hero().currentValue(missions::visitPlanets), 1);

    EXPECT_FALSE(map.payForDescent());
    unload(lists::workers);
    EXPECT_FALSE(map.payForDescent());
    unload(lists::spacesuits);
    EXPECT_FALSE(map.payForDescent());
    EXPECT_EQ(opened(), (Names{"dialog descent", "dialog flat", "dialog 0/2", "dialog 0/1"}));
}

// Nothing is descended to here: the view stays on the system and the planet itself disappears
// after its one boarding.
TEST_F(SitesTest, ASmallCraftIsBoardedFromOrbitAndVanishes) {
    auto& map = openMapAt({"1", "3"});
    map.descend(planet("3"));
    EXPECT_EQ(opened(), Names{"dialog van"});
    EXPECT_EQ(map.currentView(), SubView::planetSystem);
    EXPECT_TRUE(hasVanished(planet("3")));
}

TEST_F(SitesTest, LargerShipsLandOnHarshWorldsAndCharge) {
    goTo({"7", "5"});
    ASSERT_TRUE(model().changeShip("3"));
    EXPECT_FALSE(checkShipforAvaliableLanding(planet("3")));
    ASSERT_TRUE(model().changeShip("4"));
    // Ship 4 may land on planet 3 but not on planet 5, so the ships differ in degree; ship 6 can
    // even charge at planet 5.
    EXPECT_TRUE(checkShipforAvaliableLanding(planet("3")));
    EXPECT_FALSE(checkShipforAvaliableLanding(planet("5")));
    EXPECT_FALSE(canChargeAt(planet("5")));
    ASSERT_TRUE(model().changeShip("6"));
    EXPECT_TRUE(canChargeAt(planet("5")));

    setAmount(features::energy, 0);
    // A charge takes 10 minerals. The first leaves 9, so the second is refused and changes
    // nothing.
    setAmount(features::minerals, 19);
    openMap().charge();
    openMap().charge();
    EXPECT_EQ(amount(features::minerals), 9);
    EXPECT_EQ(amount(features::energy),
              std::min(1000.0, model().mainResourceCap(features::energy)));
}

TEST_F(SitesTest, AProbeCostsMetalsAndFailsOnADrawBelowItsRisk) {
    auto& map = openMapAt({"1", "1", true});
    hole("2").setCurrentValueForOption(30, features::crash);
    setAmount(features::metals, 59);
    // With a risk of 30, a draw of 29 fails and 30 succeeds. Both cost 20 metals, 59 to 39 to 19,
    // and the third probe is turned away with nullopt, as 19 cannot pay for it.
    engine::random().script({29, 30});
    EXPECT_EQ(map.pushBolideToHole(hole("2")), false);
    EXPECT_FALSE(hole("2").hasBolide());
    EXPECT_EQ(map.pushBolideToHole(hole("2")), true);
    EXPECT_EQ(map.pushBolideToHole(hole("1")), std::nullopt);
    EXPECT_EQ(amount(features::metals), 19);

    restartGame();
    openMap();
    EXPECT_TRUE(hole("2").hasBolide());
    EXPECT_EQ(SpaceSceneModel::oreLeft(hole("2")), 100);
    // No value here means "not probed", which differs from a probed hole with 0 left.
    EXPECT_EQ(SpaceSceneModel::oreLeft(hole("1")), std::nullopt);
}

// The return value is true when no event matched and plain research may go on. Hole 2 has an
// event, so the call returns false and the ship is moved there.
TEST_F(SitesTest, OnlyAMatchedResearchMovesTheShipToTheHole) {
    auto& map = openMapAt({"1", "2", true});
    EXPECT_TRUE(map.startResearchHole(hole("1")));
    EXPECT_FALSE(events().space.holeId);
    EXPECT_FALSE(map.startResearchHole(hole("2")));
    EXPECT_EQ(events().space.holeId, "2");
    EXPECT_EQ(opened(), Names{"dialog outpost"});
}

TEST_F(SitesTest, ALandingBringsWhatTheSiteHolds) {
    struct Case {
        SpacePosition place;
        std::string outcome;
        // Whether the landing's event is the active one in the saved list, and so would be
        // resumed. Battles are saved, and so is the limited story; the unlimited "dialog 24" is
        // not.
        bool isSaved;
    };
    // The order matters: the last two cases share a place, and the dialog appears only because the
    // case before it finished the battle.
    for (const Case& site : {Case{{"1", "1", true, "1"}, "dialog story", true},
                             Case{{"1", "1", true, "2"}, "dialog 24", false},
                             Case{{"1", "2", true, "1"}, "battle craters", true},
                             Case{{"1", "5", true, "1"}, "battle misfiled", true},
                             Case{{"2", "1", true, "1"}, "battle guards", true},
                             Case{{"2", "1", true, "1"}, "dialog 24", false}}) {
        // A copy, since lastRequest moves on once the landing opens its outcome.
        const ViewData landing = landAt(site.place);
        openLanding(landing).didEndLanding(false);
        EXPECT_EQ(opened(), (Names{"ShuttleLandingView", site.outcome}));
        EXPECT_EQ(events().space, site.place);
        EXPECT_EQ(events().activeEvent() == landing.gameEvent, site.isSaved) << site.outcome;
        landing.gameEvent->finish();
    }
}

// The line must change on the victory, not on the landing, and must not claim beaten owners for a
// hole that had none.
TEST_F(SitesTest, AGuardedHoleReadsAsFreeOnceItsOwnersAreBeaten) {
    const SpacePosition guarded{"2", "1", true, "1"};
    openMapAt(guarded);
    const std::string cleared = localizationForKey("${site.guarded.cleared}");
    EXPECT_NE(SpaceSceneModel::probedLine(hole("1")), cleared);
    const ViewData landing = landAt(guarded);
    EXPECT_NE(SpaceSceneModel::probedLine(hole("1")), cleared) << "not beaten yet";
    landing.gameEvent->finish();
    EXPECT_EQ(SpaceSceneModel::probedLine(hole("1")), cleared);
    openMapAt({"1", "1", true});
    EXPECT_NE(SpaceSceneModel::probedLine(hole("1")), cleared) << "a hole that had no owners";
}

TEST_F(SitesTest, AForbiddenLandingIsPaidForButNotMade) {
    const double energy = amount(features::energy);
    landAt({"1", "4", true, "1"});
    EXPECT_EQ(opened(), Names{"dialog keep out"});
    // The landing price of 5 is taken before the event's "forbidLanding" stops the ship, so
    // neither the position nor the visits change.
    EXPECT_EQ(amount(features::energy), energy - 5);
    EXPECT_FALSE(events().space.holeId);
    EXPECT_EQ(hole("1").currentValue(features::visits), 0);
}

// Without flowers the landing is refused with a dialog. One landing with them opens the planet for
// good: hole 2 is then reached with the flowers gone again.
TEST_F(SitesTest, ClinkerAsksForFlowersUntilTheFirstLanding) {
    landAt({"8", "3", true, "1"});
    give(lists::elements, {.id = "flowers", .typeId = "1"});
    landAt({"8", "3", true, "1"});
    unload(lists::elements);
    landAt({"8", "3", true, "2"});
    EXPECT_EQ(opened(), (Names{"dialog 0/3", "ShuttleLandingView", "ShuttleLandingView"}));
}

// The story of hole 1 is limited and used up by finish, so the launch closes the hole. The dialog
// of hole 2 can be repeated, so that hole stays open.
TEST_F(SitesTest, ALaunchClosesASiteThatHoldsNothingMore) {
    for (const auto& [place, closes] : {std::pair{SpacePosition{"1", "1", true, "1"}, true},
                                        std::pair{SpacePosition{"1", "1", true, "2"}, false}}) {
        auto& landing = openLanding(landAt(place));
        lastRequest.data.gameEvent->finish();
        landing.takeOffFromPlanet();
        EXPECT_EQ(hole(*place.holeId).currentValue(features::researched), closes ? 1 : 0);
    }
    openLanding(landAt({"1", "2", true, "1"})).takeOffFromPlanet();
    // This is hole 1 of planet 2, where landAt moved the ship, not the hole closed in the loop.
    EXPECT_EQ(hole("1").currentValue(features::researched), 0) << "its battle is not won yet";
}

// No launch happens here, so the descent has to catch up on the closing. It looks at the whole
// planet and must close only the hole whose event is finished.
TEST_F(SitesTest, ASpentSiteThatWasLeftWithoutALaunchClosesAtTheNextDescent) {
    landAt({"1", "1", true, "2"});
    landAt({"1", "1", true, "1"}).gameEvent->finish();
    openMapAt({"1", "1"}).descend(planet("1"));
    EXPECT_EQ(hole("1").currentValue(features::researched), 1);
    EXPECT_EQ(hole("2").currentValue(features::researched), 0) << "it still has ore";
}

// Pomp 1 has a research event and shows its dialog. Pomp 2 has only a battle, which opens without
// a dialog. Neither puts a hole into the position.
TEST_F(SitesTest, APompLeadsToItsDialogOrStraightToItsBattle) {
    auto& map = openMapAt({"3", "3", true});
    map.doTapPomp(*galaxy().pomps.at("1"));
    map.doTapPomp(*galaxy().pomps.at("2"));
    EXPECT_EQ(opened(), (Names{"dialog 32", "battle siphon"}));
    EXPECT_FALSE(events().space.holeId);
}

TEST_F(SitesTest, GoingUpKeepsThePositionAndVinesKeepTheShipDown) {
    const SpacePosition surface{"4", "1", true};
    auto& map = openMapAt(surface);
    for (const SubView next : {SubView::planet, SubView::planetSystem, SubView::galaxy}) {
        map.doBackEvent();
        EXPECT_EQ(map.currentView(), next);
    }
    // Going up changes only the view; the ship has not left the surface.
    EXPECT_EQ(events().space, surface);

    auto& held = openMapAt({"4", "3", true, "1"});
    held.doBackEvent();
    EXPECT_EQ(held.currentView(), SubView::holes);
    answer(held, R"({"spaceAwayFromPlanetDialog_26": true})");
    // Answering the vines' dialog closes each hole in the list, which ends the hold, so the next
    // step up succeeds.
    EXPECT_EQ(countWith(galaxy().holes, features::researched), int(galaxy().holes.size()));
    held.doBackEvent();
    EXPECT_EQ(held.currentView(), SubView::planet);
}

TEST_F(SitesTest, TheEggHatchesAtAnyBodyButOnlyWhenItIsAboard) {
    // The position names no planet and the table's event names planet 9, yet the egg hatches here:
    // having it in stock is what counts. The window's false means that the dialog took its place.
    auto& map = openMapAt({.planetSystemId = "5"});
    EXPECT_TRUE(map.openPlanetInfoWindow());
    give(lists::elements, {.id = "egg", .typeId = "1"});
    EXPECT_FALSE(map.openPlanetInfoWindow());
    EXPECT_EQ(opened(), Names{"dialog 35"});
}

} // namespace
} // namespace orbivane::space
