/*
 * Opens the dialog view on a blank scene and checks which taps and keys move a conversation on,
 * close the window or do nothing. open() shows the view for a quest event and lets its opening
 * pass. An accepted answer then shows up in one of two places: as a new conversationId in the
 * quest, or, when the window ends, as a ViewAnswer that the callback adds to answers. The tests
 * step time with run(), so the delays between taps are exact.
 */
#include "Engine/Display/Text.hpp"
#include "Engine/Native/Native.hpp"
#include "GameUi/Popups/CornerPlaces.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::story {
namespace {

/// A wordless reply, whose conditions fail.
const Record wordlessDialog = Record::parse(R"({"conversations": [{"id": 1,
    "questions": [{}],
    "answers": [{"conditions": {},
                 "results": {"transitions": [{"key": "custom", "data": {"finish": true}}]}}]}]})")
                                  .value();

class DialogWindow : public ScreenTest {
protected:
    DialogWindow()
        : ScreenTest(
              {.platform = "android", .dataFiles = {{"Dialogs/Dialog_30", wordlessDialog}}}) {
        onBlankScene();
    }

    void open(const char* dialogId, const char* conversationId, bool interruptsPlay = false) {
        quest = questEvent(dialogId, conversationId);
        gameui::showView(views::dialog, {.gameEvent = quest,
                                         .interruptsPlay = interruptsPlay,
                                         .nextViewCallBack = [this](const ViewAnswer& answer) {
                                             // The callback has to come before the event is marked
                                             // finished; the tests find it finished only
                                             // afterwards.
                                             EXPECT_FALSE(answer.gameEvent->finished());
                                             answers.push_back(answer);
                                         }});
        run(1200ms);
    }
    std::string conversation() const { return quest->data()["conversationId"].textOr(""); }

    std::shared_ptr<GameEvent> quest;
    std::vector<ViewAnswer> answers;
};

// The first tap leads from conversation 2 to 3. Nine more follow at 100 to 900 ms and must change
// nothing; the one at 1200 ms is taken and leads to 5. The point is measured once, so the finger
// stays still while the answers change under it.
TEST_F(DialogWindow, TakesNoSecondChoiceUntilTheNextAnswersAreShown) {
    open("3", "2");
    const Vec2 firstAnswer = shown("answer1")->stageBounds().center();
    engine().tap(firstAnswer);
    for (int tap = 0; tap < 9; ++tap) {
        run(100ms);
        engine().tap(firstAnswer);
    }
    EXPECT_EQ(conversation(), "3");

    run(300ms);
    engine().tap(firstAnswer);
    EXPECT_EQ(conversation(), "5");
}

TEST_F(DialogWindow, WhatAnAnswerMadeOfTheCaptainCoversNoQuestionAnswerOrFrame) {
    // The form fills the screen: its question above, its answers below, each panel in a frame.
    open("3", "3");
    // This reference is used again after the tap, so the group must outlive the change of
    // conversation.
    Group& question = *shown("question")->asGroup();
    tap("answer1");
    run(500ms);
    ASSERT_EQ(conversation(), "5");

    const Bounds card = placeOf("resourceList");
    // A negative growth shrinks the panel by the width of its frame. Two opposite corners inside
    // it prove that the whole card is clear of the frame.
    const Bounds inside = question.stageBounds().grown(-gameui::corner::frameBand);
    EXPECT_TRUE(inside.contains(card.pointAt(anchors::topLeft)) &&
                inside.contains(card.pointAt(anchors::bottomRight)));
    // Line boxes are in the text's own space, so they are moved to the stage before the
    // comparison. Checking line by line lets the card stand beside a short line, which the box of
    // the whole text would forbid.
    question.walk([&card](Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        for (const Bounds& line : text ? text->lineBoxes() : std::vector<Bounds>{})
            EXPECT_FALSE(card.overlaps(text->stageTransform().apply(line))) << text->text();
    });
    for (const char* answer : {"answer1", "answer2", "answer3"})
        EXPECT_FALSE(card.overlaps(shown(answer)->stageBounds())) << answer;
}

// Here the usual opening time is not enough: taps from 1200 to 2100 ms after the opening are
// refused, and the one at 2600 ms is taken.
TEST_F(DialogWindow, ADialogThatCutsIntoPlayTakesNoAnswerFromTheTappingFinger) {
    open("3", "2", true);
    const Vec2 firstAnswer = shown("answer1")->stageBounds().center();
    for (int tap = 0; tap < 10; ++tap) {
        engine().tap(firstAnswer);
        run(100ms);
    }
    EXPECT_EQ(conversation(), "2");

    run(400ms);
    engine().tap(firstAnswer);
    EXPECT_EQ(conversation(), "3");
}

TEST_F(DialogWindow, ASingleReplyGoesOnAtATapAnywhereWhateverItsConditions) {
    open("30", "1");
    engine().tap({20, 20});
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].dialogId, "30");
    EXPECT_TRUE(answers[0].transitionData->has("finish"));
    EXPECT_TRUE(quest->finished());
    EXPECT_EQ(gameui::findScreen(views::dialog), nullptr);
}

// Dialog 3 has no conversation 77. The view must still report back, without a transition, and
// finish the quest.
TEST_F(DialogWindow, ASavedQuestAtALostConversationEnds) {
    open("3", "77");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].transitionData);
    EXPECT_TRUE(quest->finished());
}

TEST_F(DialogWindow, TheBackKeyClosesOnlyTheLanguageList) {
    // Tells whether the back key raised the native alert. The alert is answered at once, or the
    // next call would find the old one still open.
    const auto backKeyAsksToLeave = [this] {
        engine().pressKey("back");
        run(100ms);
        const bool asks = engine::native().currentAlert() != nullptr;
        if (asks)
            engine::native().answerAlert(1);
        return asks;
    };
    open("29", "2");
    EXPECT_FALSE(backKeyAsksToLeave());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].transitionData);
    EXPECT_TRUE(backKeyAsksToLeave()) << "the closed window must not be asked";

    // On conversation 4 the key goes past the window to the alert, and the count of answers stays
    // at one because the dialog was not closed.
    open("29", "4");
    EXPECT_TRUE(backKeyAsksToLeave());
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(DialogWindow, OnlyTheLanguageListHasACloseButtonAndItChoosesNothing) {
    open("29", "2");
    tap("close");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].transitionData);
    EXPECT_EQ(gameui::findScreen(views::dialog), nullptr);

    open("29", "4");
    EXPECT_EQ(shown("close"), nullptr);
}

} // namespace
} // namespace orbivane::story
