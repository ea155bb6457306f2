/*
 * Plays the blockade before Earth from the first offer to the landing or the retreat. An answer on
 * the map opens the landing scene, which shows one conversation per line; a fight goes through a
 * real battle model on a fake stage, and its result leads to the next line or back to the map.
 * Conversations 2, 3 and 4 are the three lines to be fought, while 5 and 6 stand for having
 * slipped past the first and the second. The helpers pass state through lastRequest and the
 * current landing, so approach or restartAndResume must come before the others.
 */
#include "GameViews/Battle/BattleViewModel.hpp"
#include "GameViews/Battle/FakeStage.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"
#include "SpaceTest.hpp"

namespace orbivane::space {
namespace {

using battle::Side;

constexpr const char* charge = R"({"toEarth": true})";
// The "random" key lets luck decide: a draw of 2 slips past a line, a draw of 1 means a fight.
// Without the key the draws change nothing.
constexpr const char* bluff = R"({"toEarth": true, "random": true})";
constexpr const char* fight = R"({"landBattleLand": true})";
constexpr const char* flyOn = R"({"continueToEarth": true})";

// Writes the conversation into the enemy's position, "6,2" for conversation 2, so that a test can
// tell which of the three otherwise equal battles was opened.
Entry lineOfBlockade(const std::string& conversation) {
    return {"12", "battle", R"({"dialogId": "48", "conversationId": ")" + conversation + R"("})",
            R"({"t": "battle", "map": "empty",
                "enemies": {"gray": [{"id": "19", "params": {"position": "6,)" +
                conversation + R"("}}]}})"};
}

class BlockadeTest : public SpaceTest {
protected:
    BlockadeTest()
        : SpaceTest({{"12", "endFlyToPlanet", R"({"planetId": "1"})", dialog("1")},
                     {"12", "endFlyToPlanet", R"({"planetId": "2"})", dialog("1")},
                     {"12", "endFlyToPlanet", R"({"planetId": "3"})", dialog("48"), 1},
                     lineOfBlockade("2"),
                     lineOfBlockade("3"),
                     lineOfBlockade("4")}) {}

    /// Arrives at Earth and takes up the offer. Answers the first conversation of the run.
    std::string approach(std::string_view transition, std::initializer_list<int> luck) {
        auto& map = openMapAt({"12", "3"});
        map.doEndFlyToPlanet();
        EXPECT_EQ(opened().back(), "dialog 48");
        answer(map, transition);
        // Scripted before the landing opens, since the first line is decided there.
        engine::random().script(luck);
        return enterLanding(lastRequest.data);
    }

    std::string enterLanding(const ViewData& data) {
        _landing = &openLanding(data);
        return step();
    }

    std::string step() {
        _landing->showDialog(_landing->currentBlockadaEvent());
        // Moving from line to line must replace the quest event; a second one would leave a stale
        // line to resume.
        EXPECT_EQ(events().eventsOfType(EventType::quest).size(), 1u);
        return lastRequest.data.gameEvent->data()["conversationId"].textOr("");
    }

    std::string slipOn() {
        answer(*_landing, flyOn);
        return step();
    }

    /// Fights the battle of the open conversation. Answers the next one, or "map". A `luck` of 2
    /// slips past the next line, where that is allowed.
    std::string fightLine(Side winner, int luck = 1) {
        // Read before the answer, which overwrites lastRequest with the battle.
        const auto line = lastRequest.data.gameEvent->data()["conversationId"].textOr("");
        answer(*_landing, fight);
        EXPECT_EQ(opened(), Names{"battle empty"});
        const auto event = lastRequest.data.gameEvent;
        EXPECT_EQ(event->params()["enemies"]["gray"].at(0)["params"]["position"].text(),
                  "6," + line);

        // Declared before the model that refers to it, so it is destroyed after it.
        battle::FakeStage stage;
        battle::BattleViewModel battleModel(event, stage);
        listenTo(battleModel);
        battleModel.build();
        battleModel.battle().settlement.finishGame(winner);
        // The draw for the next line is taken when the result is completed, so the script must be
        // set before onComplete.
        engine::random().script({luck});
        stage.result.value().onComplete();
        return lastRequest.view == views::shuttleLanding ? enterLanding(lastRequest.data) : "map";
    }

    /// As the menu does.
    std::string restartAndResume() {
        restartGame();
        return enterLanding({.gameEvent = events().activeEvent()});
    }

private:
    // Not owned. Each enterLanding points it at the newest scene, and it is null until the first
    // one.
    ShuttleLandingViewModel* _landing = nullptr;
};

TEST_F(BlockadeTest, ThreeWonFightsLeadToEarthEvenAcrossARestart) {
    EXPECT_EQ(approach(charge, {2}), "2");
    EXPECT_EQ(fightLine(Side::me, 2), "3");
    EXPECT_EQ(restartAndResume(), "3");
    EXPECT_EQ(fightLine(Side::me), "4");
    EXPECT_EQ(fightLine(Side::me), "map");

    restartGame();
    EXPECT_FALSE(events().activeEvent());
    auto& map = openMap();
    EXPECT_EQ(map.currentView(), SubView::holes);
    // Discards what opening the map recorded, so that the next check sees only the repeated
    // arrival, which must no longer meet the blockade.
    opened();
    map.doEndFlyToPlanet();
    EXPECT_EQ(opened(), Names{});
}

TEST_F(BlockadeTest, ALossOffersTheBlockadeAgainFromItsFirstLine) {
    EXPECT_EQ(approach(bluff, {1}), "2");
    EXPECT_EQ(fightLine(Side::me, 2), "6");
    EXPECT_EQ(slipOn(), "4");
    EXPECT_EQ(fightLine(Side::enemy), "map");
    // The ship is thrown back into the system with no planet, so Earth has to be approached anew.
    EXPECT_EQ(events().space, SpacePosition{"12"});

    EXPECT_EQ(approach(charge, {}), "2");
    EXPECT_EQ(fightLine(Side::me), "3");
}

TEST_F(BlockadeTest, LuckSlipsPastTwoLinesButNeverTheLast) {
    EXPECT_EQ(approach(bluff, {2, 2}), "5");
    EXPECT_EQ(slipOn(), "6");
    EXPECT_EQ(slipOn(), "4");
}

TEST_F(BlockadeTest, ARestartEndsARunOfLuck) {
    EXPECT_EQ(approach(bluff, {2}), "5");
    EXPECT_EQ(restartAndResume(), "3");
    EXPECT_TRUE(events().activeEvent()->data()["fullBattles"].isTrue());
}

} // namespace
} // namespace orbivane::space
