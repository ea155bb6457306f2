/*
 * Checks what clearing events does to a loaded game and to its save, and that a language change
 * keeps progress. The tests bring the game into a state, often a site with a battle pending, then
 * clear or change something and read the model or the saved record, mostly across a restart.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "GameViews/Options/OptionsViewModel.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::options {
namespace {

const SpacePosition atASite{.planetSystemId = "1", .planetId = "2", .holeIds = true, .holeId = "2"};

class Options : public ScreenTest {
protected:
    void getStuck() {
        goTo(atASite);
        model().events.addEvent(GameEvent::create(EventType::battle));
    }
};

TEST_F(Options, ClearingFreesALoadedGameForGood) {
    getStuck();
    const auto flight = GameEvent::create(
        EventType::fly,
        Record::map(
            {{"results", Record::map({{"space", Record::map({{"planetSystemId", "2"}})}})}}));
    flight->setDuration(2);
    model().events.addEvent(flight)->start();

    clearEvents();
    // Four seconds outlast the flight's duration of 2, so a flight that survived the clearing
    // would have moved the game to system 2 by now.
    run(4s);
    EXPECT_EQ(model().getGalaxy()->planet, nullptr);
    EXPECT_NE(model().mails.presentEvent("1"), nullptr);
    restart();
    EXPECT_EQ(model().events.activeEvent(), nullptr);
    EXPECT_EQ(model().events.space, SpacePosition{.planetSystemId = "1"});
}

TEST_F(Options, ClearingASaveKeepsItAGameAndMakesNoneWhereThereIsNone) {
    getStuck();
    // The restart does not start a game, so the outcome is read from the save itself.
    options.startsGame = false;
    restart();
    clearEvents();
    EXPECT_EQ(readSave("Events"),
              Record::parse(R"({"storage": {"space": {"planetSystemId": "1"}}})"));

    writeSave("Events", Record::parse(R"({"events": [{"t": "battle"}]})").value());
    clearEvents();
    EXPECT_FALSE(readSave("Events").has("events"));
    EXPECT_FALSE(model().isNewGame());

    // Clearing must not write a save where none is left, or the game would stop counting as new.
    model().removeGameData();
    clearEvents();
    EXPECT_TRUE(model().isNewGame());
}

TEST_F(Options, ANewLanguageLosesNothingOfTheLoadedPlanetSystem) {
    goTo(atASite);
    model().getGalaxy()->hole->incCurrentValueForOption(1, features::visits);
    gameui::showView(views::menu);
    run(1s);
    for (const char* control : {"options", "language", "answer2"}) {
        tap(control);
        run(1s);
    }
    EXPECT_EQ(localesLanguage(), "ru");
    model().getGalaxy()->hole->incCurrentValueForOption(1, features::visits);

    // One visit was counted before the language change and one after it, so a total of 2 means
    // neither was dropped.
    restart();
    EXPECT_EQ(model().getGalaxy()->hole->currentValue(features::visits), 2);
}

} // namespace
} // namespace orbivane::options
