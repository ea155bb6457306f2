/*
 * Checks where the menu, the new game and the comic send the player, without drawing a screen.
 * record() replaces a view model's navigate hook, so each change of scene ends up in requests,
 * where the tests read its view and data. Other tests relaunch the game over a prepared or
 * surviving save to see what is resumed or kept.
 */
#include "GameViews/Story/ComicsViewModel.hpp"
#include "GameViews/Story/MenuViewModel.hpp"
#include "GameViews/Story/NewGameViewModel.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane::story {
namespace {

namespace lists = ResourceTypes::stock;

// Builds the transition of an answer that is known by the name of its key, such as {"finish":
// true}.
TransitionData flag(const char* name) {
    return {.data = Record::map({{name, true}})};
}

class StoryRoad : public GameTest {
protected:
    StoryRoad() : GameTest({.startsGame = false}) { record(menu); }

    /// A change of scene that waits for work is recorded as the scene that it comes to.
    void record(ViewModel& screen) {
        screen.navigate = [this](ShowRequest request) {
            // prepare is called until it reports true, so a step that never finishes would hang
            // the test. choose comes after it, since the view to show may depend on the work just
            // done.
            while (request.prepare && !request.prepare()) {
            }
            requests.push_back(request.choose ? request.choose() : std::move(request));
        };
    }

    MenuViewModel menu;
    std::vector<ShowRequest> requests;
};

// The rounds build on each other, so their order matters. Two soldiers join the first four, and
// "finish" keeps all 6. The next round starts from those 6 and "continueStartNewGame" leaves 5;
// the last starts from 5 and "menuGoToNewGame" leaves 4. Only the two answers that cut the roster
// open a view with a close button.
TEST_F(StoryRoad, AFirstGameBeginsAtOnceAndALaterOneAsksFirst) {
    EXPECT_FALSE(menu.canResume());
    menu.newGame();
    EXPECT_EQ(requests.back().view, views::startComics);
    EXPECT_FALSE(requests.back().data.showCloseButton);
    EXPECT_EQ(stock().objects(lists::soldiers).size(), 4u);

    for (const auto& [answer, soldiers] :
         {std::pair("finish", 6u), std::pair("continueStartNewGame", 5u),
          std::pair("menuGoToNewGame", 4u)}) {
        if (stock().objects(lists::soldiers).size() == 4) {
            give(lists::soldiers, {.id = "9"});
            give(lists::soldiers, {.id = "12"});
        }
        restart();
        menu.newGame();
        EXPECT_EQ(requests.back().view, views::dialog);
        menu.answerGiven(flag(answer));
        EXPECT_EQ(requests.back().data.showCloseButton, soldiers < 6) << answer;
        model().startGame();
        EXPECT_EQ(stock().objects(lists::soldiers).size(), soldiers) << answer;
    }
}

TEST_F(StoryRoad, ResumesOnTheScreenOfTheActiveEvent) {
    // The type alone does not settle the view of a quest. Dialog 5 with a conversation resumes in
    // space but after didEndLanding at the landing, while dialog 48 goes to the landing only once
    // it has a conversation.
    const std::pair<const char*, ViewName> cases[] = {
        {R"({"t": "runner"})", views::space},
        {R"({"t": "battle"})", views::battle},
        {R"({"t": "quest", "dialogId": "5", "conversationId": "2"})", views::space},
        {R"({"t": "quest", "dialogId": "5", "didEndLanding": "yes"})", views::shuttleLanding},
        {R"({"t": "quest", "dialogId": "48"})", views::space},
        {R"({"t": "quest", "dialogId": "48", "conversationId": "3"})", views::shuttleLanding},
    };
    for (const auto& [event, view] : cases) {
        const Record saved = Record::parse(event).value();
        // The save is written between quit() and launch(), so that the launched game reads it and
        // no running game can write over it.
        quit();
        writeSave("Events", Record::map({{"events", Record::list({saved})}}));
        launch();
        menu.resume();
        EXPECT_EQ(requests.back().view, view) << event;
        // The runner is resumed without an event; the other types must hand theirs to the view.
        EXPECT_EQ(requests.back().data.gameEvent != nullptr, saved["t"].text() != "runner");
    }
}

TEST_F(StoryRoad, ANewLifeFillsOnlyEmptyListsAndIsSaved) {
    model().startGame();
    stock().objects(lists::workers).clear();
    stock().objects(lists::spacesuits).clear();
    give(lists::spacesuits, {.id = "3"});
    hero().setCurrentValueForOption(500, features::lifeTime);

    NewGameViewModel life;
    // The second call must add nothing: the emptied workers list ends with one entry, not two, and
    // the suit "3" stays alone.
    life.begin();
    life.begin();
    // The values checked below are read back after a relaunch, so begin() itself must have saved
    // them.
    kill();
    launch();
    model().startGame();
    EXPECT_EQ(stock().objects(lists::workers).size(), 1u);
    ASSERT_EQ(stock().objects(lists::spacesuits).size(), 1u);
    EXPECT_EQ(stock().objects(lists::spacesuits)[0]->id(), "3");
    EXPECT_EQ(hero().currentValue(features::lifeTime), 0);
}

TEST_F(StoryRoad, EveryAnswerToTheIntroductionLeadsSomewhere) {
    const auto fromDialog = [](std::optional<TransitionData> transition) {
        return ViewAnswer{.fromView = views::dialog, .transitionData = std::move(transition)};
    };
    const std::pair<ViewAnswer, ViewName> cases[] = {
        {fromDialog(flag("newGameToSpace")), views::space},
        {fromDialog(flag("newGameFinishWithCharactersView")), views::characters},
        {{.fromView = views::characters}, views::dialog},
        {fromDialog(TransitionData{.kind = TransitionKind::shop}), views::shop},
        {fromDialog(TransitionData{.kind = TransitionKind::asteroid}), views::dialog},
        {fromDialog(flag("finish")), views::space},
        {fromDialog({}), views::space},
        {{.fromView = views::shop}, views::space},
    };
    // Each case gets a new view model, and exactly one request is allowed, so an answer that leads
    // nowhere or to two views fails.
    for (const auto& [answer, view] : cases) {
        requests.clear();
        NewGameViewModel life;
        record(life);
        life.answerGiven(answer);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].view, view);
    }
}

// The start shows "one(a)" and three taps add "(b)", "silent()" and "last(c)". A page without
// captions still reports one empty caption and takes a tap of its own. The fourth tap leaves for
// the menu, and the fifth must not ask for it again.
TEST_F(StoryRoad, AComicIsReadCaptionByCaptionAndLeftOnce) {
    ComicsViewModel comic({.pages = {{"one", {{"a"}, {"b"}}}, {"silent"}, {"last", {{"c"}}}}});
    std::string read;
    comic.comicsViewModelUpdateQuestion = [&](const ComicPage& page) { read += page.picture; };
    comic.comicsViewModelUpdateAnswer = [&](const ComicCaption& c) { read += "(" + c.text + ")"; };
    record(comic);

    comic.startConversation();
    for (int tap = 0; tap < 3; ++tap)
        comic.answerTapped();
    EXPECT_EQ(read, "one(a)(b)silent()last(c)");
    EXPECT_TRUE(requests.empty());

    comic.answerTapped();
    comic.answerTapped();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].view, views::menu);
}

} // namespace
} // namespace orbivane::story
