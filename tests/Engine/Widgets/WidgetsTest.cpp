/*
 * Drives the list, the text field and the alerts through the engine's own input calls, as a player
 * would, and then looks at what they report. The fixture holds an engine without a scene, so
 * widgets go straight onto the stage. Rows of the list write their index into the vector tapped,
 * which is how a test learns whether a touch reached the content. A gesture needs steps between
 * its touches, since scrolling and coasting go on only as the engine runs.
 */
#include "Engine/Display.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "Engine/Widgets/TableView.hpp"
#include "Engine/Widgets/TextField.hpp"
#include "support/TestDirectories.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Widgets : public ::testing::Test {
protected:
    /// A list of 500 rows, 100 high, in the box from (0, 0) to (300, 400).
    TableView& addList() {
        auto& list = engine.stage().add<TableView>(
            {.width = 300, .height = 400, .anchor = anchors::topLeft});
        // Rows are 90 high at a pitch of 100, so each is followed by a gap of 10 that takes no
        // tap.
        list.setRows({.count = 500, .pitch = 100, .build = [this](Group& row, int index) {
                          row.add<Rectangle>({.width = 300, .height = 90}).onTap([this, index] {
                              tapped.push_back(index);
                          });
                      }});
        return list;
    }

    // Moves the finger in ten equal parts, one a step, so the list sees a steady speed. A long
    // hold before the release lets that speed die away; a hold of 0ms makes a fling. The five
    // seconds at the end let coasting and springing back come to rest.
    void drag(Vec2 from, Vec2 to, Millis holdAtEnd) {
        constexpr int moves = 10;
        engine.touch(Touch::Phase::began, from);
        for (int move = 1; move <= moves; ++move) {
            engine.touch(Touch::Phase::moved, from + (to - from) * float(move) / moves);
            engine.step();
        }
        engine.run(holdAtEnd);
        engine.touch(Touch::Phase::ended, to);
        engine.run(5s);
    }

    Engine engine{{.resourceDirectory = testing_support::resourceDirectory()}};
    std::vector<int> tapped;
};

TEST_F(Widgets, ADragOnARowScrollsAndPressesNothing) {
    TableView& list = addList();
    // Ten moves of 20 make 200, of which 180 arrive in the offset: the length of one move is spent
    // before the list follows.
    drag({150, 350}, {150, 150}, 500ms);
    EXPECT_NEAR(list.offset(), 180, 1);
    // With the offset at 180, y 70 is 250 in the content, which lies in row 2 (200 to 290). The
    // tap at 450 is below the list, which ends at 400, and hits no row.
    engine.tap({150, 70});
    engine.tap({150, 450});
    EXPECT_EQ(tapped, std::vector{2});
}

TEST_F(Widgets, AFlingCoastsAndAPullPastTheEndSpringsBack) {
    TableView& list = addList();
    // The list is already at its start, so this pulls it past the end, and it must be back at 0
    // once the drag has settled.
    drag({150, 50}, {150, 350}, 0ms);
    EXPECT_EQ(list.offset(), 0);
    drag({150, 350}, {150, 150}, 0ms);
    // The finger covered just 200, so anything above that comes from coasting.
    EXPECT_GT(list.offset(), 400);

    list.scrollTo(0);
    list.isLocked = true;
    drag({150, 350}, {150, 150}, 0ms);
    EXPECT_EQ(list.offset(), 0);
}

TEST_F(Widgets, ATableHoldsOnlyTheRowsInSight) {
    TableView& list = addList();
    // The target is far beyond the content and is held to the last offset: 50000 of rows less 400
    // of box is 49600.
    list.scrollTo(1e6f, 100ms);
    engine.run(200ms);
    EXPECT_EQ(list.offset(), 500 * 100 - 400);
    EXPECT_TRUE(list.row(499));
    // Four rows fill the box. The limit of 7 leaves room for a few spare ones at its edges, while
    // the other rows of the 500 must not exist.
    EXPECT_LE(list.content().childCount(), 7u);
    engine.wheel({.position = {150, 200}, .notches = {0, 1}});
    EXPECT_LT(list.offset(), list.maxOffset());
}

TEST_F(Widgets, TypingGoesToTheTappedFieldAndASecretIsNotShown) {
    auto& login = engine.stage().add<TextField>({.x = 300, .y = 100});
    auto& secret = engine.stage().add<TextField>(
        {.x = 300, .y = 200, .isSecure = true, .onSubmit = [&] { tapped.push_back(1); }});
    engine.tap({300, 100});
    engine.type("Ёж한");
    // Backspace takes away a whole character, not a byte: the Korean letter has three bytes in
    // UTF-8.
    engine.pressKey("backspace");
    engine.tap({300, 200});
    engine.type("pin");
    engine.pressKey("enter");

    EXPECT_EQ(login.text(), "Ёж");
    EXPECT_EQ(secret.text(), "pin");
    EXPECT_EQ(tapped.size(), 1u);
    // Looks at every text node below the field, so that the typed letters cannot turn up in some
    // other child either.
    secret.walk([](Node& node) {
        if (const auto* text = dynamic_cast<Text*>(&node)) {
            EXPECT_EQ(text->text(), "•••");
        }
    });
    secret.remove();
    EXPECT_FALSE(engine.wantsText);
}

TEST_F(Widgets, AFieldTakesOnlyWhatItsFontsCanDraw) {
    auto& field = engine.stage().add<TextField>({.x = 300, .y = 100});
    engine.tap({300, 100});
    // The "o" and the diaeresis join into one letter. The emoji, the two control characters and
    // the Hebrew letter are dropped, and of three acute accents one is kept.
    for (const char* typed :
         {"N", "o", "\u0308", "😀", "\u202e", "ש", "\u2028", "\u0301", "\u0301", "\u0301", "v"})
        engine.type(typed);
    EXPECT_EQ(field.text(), "N\u00f6\u0301v");
    // Text set by code goes through the same filter as typed text.
    field.setText("\u202eok\u0627😀");
    EXPECT_EQ(field.text(), "ok");

    // A secret is sent as typed, so that an account made with letters that no font has still opens
    auto& secret = engine.stage().add<TextField>({.x = 300, .y = 200, .isSecure = true});
    engine.tap({300, 200});
    engine.type("ש😀e\u0301");
    EXPECT_EQ(secret.text(), "ש😀e\u0301");
    // The message after << is evaluated only when the check fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(diagnostics().problems().empty()) << diagnostics().problems().front().describe();
}

TEST_F(Widgets, AlertsWaitTheirTurnAndKeepTouchesFromTheGame) {
    addList();
    int answer = -1;
    native().showAlert({.message = "Leave?", .buttons = {"Yes", "No"}, .onAnswer = [&](int button) {
                            answer = button;
                        }});
    native().showAlert({.title = "Second", .buttons = {"OK"}});
    engine.tap({150, 50});
    // Names of buttons count from 1 and answers from 0, so "alert-2" is "No" and answers 1.
    engine.tap(engine.root().find("alert-2")->stageBounds().center());
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(native().currentAlert()->title, "Second");

    engine.pressKey("back");
    engine.tap({150, 150});
    // The first tap was at the place of row 0 while an alert was up. Row 1 alone in the list shows
    // that this tap did not get through and that the later one did.
    EXPECT_EQ(tapped, std::vector{1});
}

} // namespace
} // namespace engine
