/*
 * Checks what the map and the landing scene do with the transition a dialog ends on. The fixture's
 * event table says which battles, dialogs and quests exist, and the rows under test feed answers
 * to a view model and compare the views it asks for. Later tests follow an answer's lasting
 * effects: a postponed ambush, hull damage, the asteroid and the rating survey. Position and saved
 * events are shared through the fixture, so each test sets its position before it opens a model.
 */
#include "Engine/Native/Native.hpp"
#include "SpaceTest.hpp"
#include "Utils/Constants.hpp"

namespace orbivane::space {
namespace {

// Members of a JSON object without the braces, to be joined to other keys. They match the table's
// "hangar" battle of system 9, although the ship stands in system 1.
constexpr const char* namedFight = R"("psId": "9", "eventType": "battle", "eventKey": "hangar")";

class AnswersTest : public SpaceTest {
protected:
    AnswersTest()
        : SpaceTest({
              {"1", "battle", R"({"dialogId": "5", "spaceBattleAnubis": true})", battleOn("tomb")},
              {"1", "battle", R"({"dialogId": "5", "planetId": "1"})", battleOn("here")},
              {"1", "landing", R"({"holeId": "1"})", dialog("24")},
              {"9", "battle", R"({"eventKey": "hangar"})", battleOn("hangar"), 0},
              {"9", "quest", R"({"eventKey": "hangar"})", dialog("46")},
              {"2", "takeOffSpaceBody", R"({"planet": "yes", "planetVisited": 0})", dialog("1"), 1},
              {"3", "takeOffSpaceBody", R"({"planet": "yes"})", dialog("1"), 1},
          }) {}

    struct Case {
        std::string dialogId;
        // The inside of a JSON object; expectOpens adds the braces.
        std::string transition;
        // Views the answer itself opens, in order. The dialog shown beforehand is not among them.
        Names opens;
    };

    template <typename Model>
    void expectOpens(Model& opener, const Case& row, const Callback& thenIdle = {}) {
        opener.showDialog(questEvent(row.dialogId, "1"));
        // If the last request is still the dialog after this, the answer opened nothing, and only
        // then does thenIdle run.
        answer(opener, "{" + row.transition + "}");
        if (lastRequest.view == views::dialog)
            callIfSet(thenIdle);
        EXPECT_EQ(opened(), row.opens) << row.transition;
        // Nothing may stay in the list that was not opened: it would capture the next resume.
        if (const auto listedEvent = events().activeEvent()) {
            EXPECT_EQ(listedEvent, lastRequest.data.gameEvent) << row.transition;
            // Removing the event keeps one row's battle from being taken for the next row's.
            listedEvent->deleteEventAndSave();
        }
    }
};

TEST_F(AnswersTest, TheMapFollowsADialogsLastWord) {
    const std::string named = std::string(R"("spaceReturnAndEvent": true, )") + namedFight;
    // "finish" outweighs a battle key beside it. Dialog 6 has no battle in the table, so its
    // answer opens nothing, and a named event opens only as a battle: the "quest" with the same
    // key is ignored.
    const Case rows[] = {
        {"5", R"("finish": true, "spaceBattlePomp": true)", {}},
        {"5", R"("spaceBattlePomp": true)", {"battle here"}},
        {"5", R"("spaceBattleAnubis": true)", {"battle tomb"}},
        {"6", R"("spaceBattleAbordaz": true)", {}},
        {"5", R"("spaceBattleForpost": true)", {"ShuttleLandingView"}},
        {"5", R"("spaceDoLand": true)", {"ShuttleLandingView"}},
        {"5", named, {"battle hangar"}},
        {"5",
         R"("spaceReturnAndEvent": true, "psId": "9", "eventType": "quest", "eventKey": "hangar")",
         {}},
        {"5", R"("spaceAbordazDeviation": true)", {}},
        {"5", R"("unheardOf": true)", {}},
    };
    for (const Case& row : rows)
        expectOpens(openMapAt({"1", "1", true}), row);
    // The same answer leads nowhere when the position lacks the surface flag.
    expectOpens(openMapAt({"1", "1"}), {"5", R"("spaceDoLand": true)", {}});
}

// Where the map may simply stay open, the landing scene has to lead somewhere: an answer that
// opens nothing falls back to SpaceScene once the scene is idle.
TEST_F(AnswersTest, NoLastWordLeavesTheShuttleStanding) {
    const std::string launchAnd = R"("landReturnToOrbitAndEvent": true, )";
    const Case rows[] = {
        {"5", R"("landBattleLand": true)", {"battle here"}},
        {"24", R"("landRunnerLand": true)", {"runner"}},
        {"5", launchAnd + namedFight, {"battle hangar"}},
        {"5", R"("landReturnToOrbit": true)", {"SpaceScene"}},
        {"5", R"("landReturnToOrbitDialog_45_23": true)", {"SpaceScene"}},
        {"5", R"("finish": true)", {"SpaceScene"}},
        {"5", R"("continueToEarth": true)", {"SpaceScene"}},
        {"6", R"("landBattleLand": true)", {"SpaceScene"}},
        {"5",
         launchAnd + R"("psId": "9", "eventType": "quest", "eventKey": "hangar")",
         {"SpaceScene"}},
    };
    goTo({"1", "1", true, "1"});
    for (const Case& row : rows) {
        // A new scene for each row, so that no earlier answer is still pending when didFallIdle
        // runs.
        auto& landing = openLanding({});
        expectOpens(landing, row, [&landing] { landing.didFallIdle(); });
    }
}

TEST_F(AnswersTest, OnlyTheOreSitesDialogStartsOverAfterTheShop) {
    // Dialog 24 was left in conversation 2 and comes back in conversation 1; dialog 5 does not
    // come back, and the ship goes to space.
    for (const auto& [id, next] : {std::pair{"24", "dialog 24/1"}, std::pair{"5", "SpaceScene"}}) {
        const auto quest = questEvent(id, "2");
        auto& landing = openLanding({.gameEvent = quest});
        landing.handleAnswer({.fromView = views::dialog,
                              .gameEvent = quest,
                              .transitionData = TransitionData{.kind = TransitionKind::shop}});
        landing.didFallIdle();
        EXPECT_EQ(opened(), (Names{"ShopDetailView", next}));
    }
}

// The ambush of system 2 asks for "planetVisited": 0. Once evaded it stays silent at the same
// visit count, even after a restart, and returns when one more planet has been visited.
TEST_F(AnswersTest, AnEvadedAmbushWaitsOnePlanetFurtherOn) {
    auto& map = openMapAt({"2", "1"});
    map.doBackEvent();
    answer(map, R"({"spaceAbordazDeviation": true})");

    restartGame();
    openMap().doBackEvent();
    EXPECT_EQ(opened(), Names{});
    planet("1").incCurrentValueForOption(1, features::visits);
    openMap().doBackEvent();
    EXPECT_EQ(opened(), Names{"dialog 1"});

    // One that counts no planets stays as it was.
    auto& elsewhere = openMapAt({"3", "1"});
    elsewhere.doBackEvent();
    answer(elsewhere, R"({"spaceAbordazDeviation": true})");
    openMap().doBackEvent();
    EXPECT_EQ(opened(), Names{"dialog 1"});
}

// Only the calls with true cost hull and count as landings: 7 - 5 = 2, then 2 - 5 is held at 0,
// which gives two landings from three calls.
TEST_F(AnswersTest, ATouchdownCostsHullButNeverMoreThanThereIs) {
    stock().setCurrentValueForOption(7, features::armor);
    openLanding({}).didEndLanding(false);
    EXPECT_EQ(hull(), 7);
    openLanding({}).didEndLanding(true);
    EXPECT_EQ(hull(), 2);
    openLanding({}).didEndLanding(true);
    EXPECT_EQ(hull(), 0);
    EXPECT_EQ(hero().currentValue(missions::doneLanded), 2);
}

TEST_F(AnswersTest, TheAsteroidIsLandedOnFromAnywhereAndClosesNoSite) {
    // The ship stands at planet 4, yet the scene must take its look from planet 2, because the
    // quest's "asteroid" param overrides the position.
    goTo({"1", "4", true, "2"});
    const auto quest = questEvent("24", "1");
    quest->data().edit("params").set("asteroid", true);
    auto& landing = openLanding({.gameEvent = quest});
    EXPECT_EQ(landing.planetType()->id(), planet("2").viewParams().view);

    landing.didEndLanding(false);
    answer(landing, R"({"landRunnerLand": true})");
    // The flag has to travel on to the runner's event, or the launch after it could not tell the
    // asteroid from hole 2.
    EXPECT_TRUE(lastRequest.data.gameEvent->params()["asteroid"].isTrue());
    landing.takeOffFromPlanet();
    EXPECT_EQ(hole("2").currentValue(features::researched), 0);
}

TEST_F(AnswersTest, APromotionBringsTheSurveyUntilItHasBeenAnswered) {
    auto& map = openMapAt({.planetSystemId = "1"});
    EXPECT_FALSE(map.promptForRating());
    // Clearing the rank makes the current one count as a promotion. It is cleared again before the
    // last check, as otherwise that check would fail to prompt merely because this rank had
    // already done so.
    hero().currentRank = {};
    EXPECT_TRUE(map.promptForRating());
    EXPECT_FALSE(map.promptForRating());

    answer(map, R"({"rateStore": true})");
    EXPECT_EQ(engine::native().lastLink(), addresses::storePage());
    hero().currentRank = {};
    EXPECT_FALSE(map.promptForRating());
}

} // namespace
} // namespace orbivane::space
