/*
 * Checks how a story table chooses an event for a type and its circumstances, and how the uses of
 * an entry are counted, saved and renewed. The table below replaces the game's own; check asks it
 * for a match and play runs that match to its end as an event. Restarting, or killing and
 * launching, then shows what the save kept.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameModel/Helpers.hpp"

namespace orbivane {
namespace {

// Entries are tried by the number in their key, so 2 comes before 10 although it is written later.
// One fitting object in circs is enough, but all its fields must agree. Where two results both
// name a dialogId, the later one stands, hence "early" and not "first".
constexpr const char* tables = R"({
  "any": {
    "landing": {"1": {"results": [{"eventParams": {"t": "quest", "dialogId": "everywhere"}}]}},
    "resources": {"1": {"results": [{"eventParams": {"t": "quest", "dialogId": "shop"}}]}}
  },
  "1": {
    "landing": {
      "10": {"circs": [{"planetId": "2"}], "results": [{"eventParams": {"dialogId": "late"}}]},
      "2": {"circs": [{"planetId": "2", "holeId": "1"}, {"planetId": "3"}],
            "results": [{"eventParams": {"dialogId": "first", "t": "quest"}},
                        {"eventParams": {"dialogId": "early"}}]},
      "3": {"count": 0, "circs": [{"planetId": "4"}, {"eventKey": "encore"}],
            "results": [{"eventParams": {"dialogId": "spent"}}]},
      "4": {"circs": [{}, {"flag": false}], "results": [{"eventParams": {"dialogId": "never"}}]},
      "5": {"circs": [{"planetId": "5"}]}
    },
    "researchHole": {
      "1": {"count": 2, "circs": [{"planetId": "2", "holeId": "1"}],
            "results": [{"eventParams": {"t": "quest", "dialogId": "31"}}]},
      "2": {"count": 1, "circs": [{"planetId": "4"}],
            "results": [{"eventParams": {"t": "quest", "dialogId": "7"}}]}
    },
    "battle": {"1": {"count": 1, "results": [{"eventParams": {"t": "battle"}}]}}
  }
})";

class CircumstancesTest : public GameTest {
protected:
    CircumstancesTest() : GameTest(withCircs(tables)) { goTo({.planetSystemId = "1"}); }

    // The text "null" stands for no circumstances at all, which skips the conditions: the first
    // usable entry answers.
    std::optional<MatchedCircumstance> check(EventType type, const char* circumstances) {
        return model().events.checkCircs(type, json(circumstances));
    }

    // Finishes the event twice because the second call must not use up the entry again. A missing
    // match fails the test but leaves just this helper, so the caller goes on.
    void play(const std::optional<MatchedCircumstance>& match, bool succeeds = true) {
        ASSERT_TRUE(match);
        const auto event = model().events.addEvent(GameEvent::newWithData(match->eventData()));
        event->data().set("finishedNotSuccess", !succeeds);
        event->finish();
        event->finish();
    }

    // Asks for the researchHole entry that starts with two uses; the "any" table has none of that
    // type to fall back on.
    std::optional<MatchedCircumstance> probe() {
        return check(EventType::researchHole, R"({"planetId": "2", "holeId": "1"})");
    }
};

TEST_F(CircumstancesTest, TheFirstUsableEntryThatFitsAnswers) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"planetId": "2", "holeId": "1"})", "early"},
        {R"({"planetId": "3", "holeId": "9"})", "early"},
        {R"({"planetId": "2", "holeId": "2"})", "late"},
        {R"({"planetId": 2})", "everywhere"},
        {R"({"planetId": "4"})", "everywhere"},
        {R"({"flag": false})", "everywhere"},
        {"null", "early"},
    };
    // The number 2 does not equal the text "2", the entry for planet 4 has no uses left, and
    // neither an empty condition nor a false flag fits, so these three fall through to the "any"
    // table.
    for (const auto& [circumstances, dialogId] : cases)
        EXPECT_EQ(check(EventType::landing, circumstances).value().dialogId(), dialogId)
            << circumstances;

    // The entry that fits ends the search even though it yields nothing; "any" is not asked.
    EXPECT_FALSE(check(EventType::landing, R"({"planetId": "5"})")) << "an entry without results";
    EXPECT_FALSE(model().events.checkCircsForEvent(*GameEvent::create(EventType::landing)));
    // Without a planet system just the "any" table is left, where planet 3 would have given
    // "early" before.
    goTo({});
    EXPECT_EQ(check(EventType::landing, R"({"planetId": "3"})")->dialogId(), "everywhere");
}

TEST_F(CircumstancesTest, ANamedEntryAnswersEvenWhenUsedUp) {
    const auto named = model().events.getEventByParams(
        {.planetSystemId = "1", .eventType = "landing", .eventKey = "encore"});
    EXPECT_EQ(named.value().dialogId(), "spent");
    // The entry names no type of its own, and such an entry counts as a quest.
    EXPECT_EQ(named->wrappedAs("battle")["initParams"]["fromType"].text(), "quest");
    EXPECT_FALSE(model().events.getEventByParams(
        {.planetSystemId = "2", .eventType = "landing", .eventKey = "encore"}));
}

TEST_F(CircumstancesTest, UnopenedOreIsSuggestedBeforeTheShop) {
    const char* noMetals = R"({"resource": "metals"})";
    EXPECT_EQ(check(EventType::resources, noMetals)->dialogId(), "shop");
    give(lists::containers, {.id = "1", .typeId = "1"});
    // This dialog is not in the table above: holding a container changes the answer for metals,
    // but not for food.
    EXPECT_EQ(check(EventType::resources, noMetals)->dialogId(), "27");
    EXPECT_EQ(check(EventType::resources, R"({"resource": "food"})")->dialogId(), "shop");
}

TEST_F(CircumstancesTest, EachSuccessUsesAnEntryOnceAndThatSurvivesARestart) {
    // A failed event costs nothing. Of two uses the success after it leaves one, which the restart
    // must bring back, and the next success leaves none.
    play(probe(), false);
    play(probe());
    restart();
    EXPECT_EQ(probe().value().initParams->count, 1);
    play(probe());
    EXPECT_FALSE(probe());
}

TEST_F(CircumstancesTest, UsingARewrittenEntryKeepsItsNewConditions) {
    model().events.updateUserCircsEventsWithParams(
        probe()->initParams->keys(), json(R"({"circs": [{"planetVisited": 3}], "count": 2})"));
    // Counting this use must save the rewritten conditions too. With the table's own conditions
    // back after the restart, probe would match again.
    play(check(EventType::researchHole, R"({"planetVisited": 3})"));
    restart();
    EXPECT_FALSE(probe());
    EXPECT_TRUE(check(EventType::researchHole, R"({"planetVisited": 3})"));
}

TEST_F(CircumstancesTest, ReturningToASystemRenewsItsBattlesAndRepeatableDialogs) {
    startFlight({.planetSystemId = "1"}, 0);
    for (const auto& match : {probe(), check(EventType::battle, "{}"),
                              check(EventType::researchHole, R"({"planetId": "4"})")})
        play(match);
    // The second use of this entry; probe has nothing left until the system is entered again.
    play(probe());
    const auto hole = [this] { return model().getGalaxy()->planets.at("2")->hole("1"); };
    hole()->setCurrentValueForOption(1, features::researched);

    startFlight({.planetSystemId = "2"}, 0);
    startFlight({.planetSystemId = "1"}, 0);
    // Killed and not quit, so what is read next had already been saved.
    kill();
    launch();
    // The repeatable dialog comes back with one use, not with the two of the table, while dialog 7
    // stays used up.
    EXPECT_EQ(probe().value().initParams->count, 1);
    EXPECT_TRUE(check(EventType::battle, "{}"));
    EXPECT_FALSE(check(EventType::researchHole, R"({"planetId": "4"})"));
    EXPECT_EQ(hole()->currentValue(features::researched), 0);
}

TEST_F(CircumstancesTest, ASessionThatLoadsNoGameLeavesTheStoryAlone) {
    // Gives the save a used entry, so that an overwritten story would show as a difference below.
    play(probe());
    options.startsGame = false;
    restart();
    const Record story = readSave("UserCircsEvents");
    const Record events = readSave("Events");

    GameEvent::create(EventType::quest)->finish();
    // More food than the 120 in the save, so a session that wrote its resources would change that
    // number.
    EXPECT_TRUE(model().incMainResources({{features::food, -1000}}));
    run(10min);
    quit();
    EXPECT_EQ(readSave("UserCircsEvents"), story);
    EXPECT_EQ(readSave("Events"), events);
    EXPECT_EQ(readSave("MainResources")["food"].number(), 120);
}

} // namespace
} // namespace orbivane
