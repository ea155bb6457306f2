/*
 * Checks that flights, story events and presents keep to the wall clock, end once and come back
 * from the save as they stood, and that the galaxy objects follow the ship's position. A flight
 * takes effect when its event ends: the position changes then, and a visit is counted if the
 * system is a new one. Tests that kill the game rely on what was saved before.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameModel/Helpers.hpp"

namespace orbivane {
namespace {

class EventsTest : public GameTest {
protected:
    ManagerEvents& events() { return model().events; }
    double visitsOf(const std::string& id) {
        return model().getGalaxy()->planetSystems.at(id)->currentValue(features::visits);
    }
};

TEST_F(EventsTest, AJumpCountsAsAVisitAndAFlightWithinTheSystemDoesNot) {
    startFlight({.planetSystemId = "2"}, 10);
    // One second short of the ten, the ship has not moved; two seconds later it has arrived.
    run(9s);
    EXPECT_TRUE(events().space.empty());
    run(2s);
    EXPECT_EQ(model().getGalaxy()->planetSystem->id(), "2");
    EXPECT_FALSE(events().flyEvent());
    // The price of the jump, five food, is announced in the same way as the result of a battle.
    EXPECT_EQ(announced.battleResults.back().resources, (Resources{{features::food, -5}}));

    const SpacePosition orbit{.planetSystemId = "2", .planetId = "1"};
    startFlight(orbit, 0);
    kill();
    launch();
    EXPECT_EQ(events().space, orbit);
    EXPECT_EQ(visitsOf("2"), 1);
    EXPECT_EQ(hero().currentValue(missions::visitPlanetSystems), 1);
}

TEST_F(EventsTest, AFlightGoesOnByTheWallClockAcrossSuspendAndRestart) {
    startFlight({.planetSystemId = "1"}, 300);
    restart(100s);
    // 300 seconds less the 100 spent closed. The suspension below uses up the other 200, and a
    // little over a second of play lets a tick end the flight.
    EXPECT_EQ(events().flyEvent()->leftSeconds(), 200);

    suspend();
    skip(200s);
    resume();
    run(1100ms);
    EXPECT_EQ(events().space.planetSystemId, "1");
}

TEST_F(EventsTest, EventsThatRanOutWhileAwayEachEndOnce) {
    startFlight({.planetSystemId = "1"}, 20);
    startFlight({.planetSystemId = "2"}, 30);
    restart(1h);
    // Both flights ran out during the first hour, so a second restart must find nothing left to
    // end.
    restart(1h);
    EXPECT_EQ(visitsOf("1"), 1);
    EXPECT_EQ(visitsOf("2"), 1);
    EXPECT_TRUE(events().eventsOfType(EventType::fly).empty());
}

TEST_F(EventsTest, AnUnfinishedStoryEventIsResumedWhereItStood) {
    events().addEvent(GameEvent::create(EventType::runner));
    events().addEvent(GameEvent::create(EventType::battle))->finish();
    const auto quest = events().addEvent(GameEvent::create(EventType::quest));
    // Has to save the change by itself, because the kill follows directly.
    events().updateEventWithParams(*quest, json(R"({"conversationId": "4"})"));
    kill();
    launch();
    EXPECT_EQ(events().activeEvent()->data()["conversationId"].text(), "4");
    events().activeEvent()->deleteEventAndSave();
    // The runner event, added earlier and not finished, does not come forward in place of the
    // quest.
    EXPECT_FALSE(events().activeEvent());
}

TEST_F(EventsTest, APresentWaitsWithABadgeUntilItIsOpened) {
    const auto presents = [this] { return events().eventsOfType(EventType::mailPresent).size(); };
    const std::size_t offered = presents();
    run(6s);
    EXPECT_TRUE(model().mails.presentEvent("1")->finished());
    EXPECT_FALSE(model().mails.presentEvent("2")->finished());

    // Stops at the menu, so that the fake side menu is in place before startGame sets the badge.
    options.startsGame = false;
    restart();
    FakeMenu menu;
    model().startGame();
    // A present that has arrived stays on the list until it is marked as checked; the check below
    // then drops it and saves the shorter list.
    EXPECT_EQ(presents(), offered);
    EXPECT_TRUE(menu.badges["shop"]);

    model().mails.presentEvent("1")->setChecked();
    events().checkFinishedEventsAndNotify();
    EXPECT_FALSE(menu.badges["shop"]);
    EXPECT_EQ(readSave("Events")["events"].size(), offered - 1);
}

TEST_F(EventsTest, TheGalaxyObjectsFollowThePosition) {
    const GalaxyObjects& galaxy = *model().getGalaxy();
    const auto site =
        SpacePosition{.planetSystemId = "1", .planetId = "2", .holeIds = true}.movedBy(
            json(R"({"holeId": "1"})"));
    goTo(site);
    const auto hole = galaxy.hole;
    ASSERT_TRUE(hole && galaxy.planetType);
    EXPECT_EQ(galaxy.localized(galaxy.planet->name()).find('$'), std::string::npos);

    // The planet's own id data leads from the site back to the planet, with no hole chosen and no
    // list of holes.
    goTo(site.movedBy(galaxy.planet->idData()));
    EXPECT_TRUE(galaxy.planet && !galaxy.hole && galaxy.holes.empty());
    goTo(site);
    // Compares pointers: coming back within the system must yield the same object, not an equal
    // one.
    EXPECT_EQ(galaxy.hole, hole) << "the system was loaded twice";

    // The same planet id in another system is another planet, and leaving loses nothing.
    hole->setCurrentValueForOption(1, features::researched);
    goTo({.planetSystemId = "2", .planetId = "2"});
    EXPECT_EQ(galaxy.planet, galaxy.planets.at("2"));
    goTo(site);
    EXPECT_EQ(galaxy.hole->currentValue(features::researched), 1);
}

TEST_F(EventsTest, ProgressMadeAfterAChangeOfLanguageIsSaved) {
    goTo({.planetSystemId = "1", .planetId = "2"});
    model().changeLanguage("de");
    // The planet is fetched after the change of language, since the objects in use from then on
    // are the ones whose progress must be saved.
    model().getGalaxy()->planet->setCurrentValueForOption(4, features::visits);
    restart();
    EXPECT_EQ(localesLanguage(), "de");
    EXPECT_EQ(model().getGalaxy()->planet->currentValue(features::visits), 4);
}

TEST(GuardedOre, IsKnownByPlanetAndOnOnePlanetBySite) {
    EXPECT_TRUE(isPlanetWithBattleAndRunner({.planetSystemId = "11", .planetId = "1"}));
    // The last value is the site: on planet 4 site 3 is guarded and site 1 is not, while planet 1
    // needs no site.
    EXPECT_TRUE(isPlanetWithBattleAndRunner({"11", "4", true, "3"}));
    EXPECT_FALSE(isPlanetWithBattleAndRunner({"11", "4", true, "1"}));
    EXPECT_FALSE(isPlanetWithBattleAndRunner({.planetSystemId = "5"}));
}

} // namespace
} // namespace orbivane
