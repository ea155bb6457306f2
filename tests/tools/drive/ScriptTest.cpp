/*
 * Runs driver scripts against small hand-built stages, and against the real game in the last test,
 * and checks how they pass or fail. `play` turns a script's failure into text, so a test compares
 * messages instead of catching exceptions. The session lives as long as the test, so successive
 * scripts act on the same stage and what earlier ones did to it. The `monkey` tests cover the ways
 * a random run may end: an error, a dead end, a soft lock, or a pass.
 */
#include "drive/Script.hpp"

#include "Engine/Display.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "Utils/FileStore.hpp"
#include "drive/Expectation.hpp"
#include "drive/Surroundings.hpp"

#include <fmt/core.h>

#include <optional>
#include <utility>

namespace orbivane::drive {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

/// An empty stage on which each test builds the little that it drives.
class Driver : public ::testing::Test {
protected:
    explicit Driver(SessionOptions options = {}) : session(std::move(options)) {}

    // Looked up anew on each call, so it stays right after the session restarts.
    engine::Group& stage() { return session.game().engine().stage(); }

    static void addButton(engine::Group& parent, float y, const std::string& caption,
                          Callback action) {
        // The group's name is what `tap button` finds, and the text is what `tap "Row 2"` finds.
        // The position x 150 and the given y return in messages such as "tap button at 150 100".
        auto& button = parent.add<engine::Group>({.x = 150, .y = y, .name = "button"});
        button.add<engine::Rectangle>({.width = 200, .height = 80});
        button.add<engine::Text>({.text = caption});
        button.onTap(std::move(action));
    }

    /// The failure's message; empty when the script passes.
    std::string play(std::string_view script) {
        // Only a `Failure` becomes text. Any other exception passes through and fails the test by
        // itself.
        try {
            Script(session, "").run(script, "test");
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    Session session;
};

/// The whole game from a first launch, as the driver plays it.
class DriverOfTheGame : public Driver {
protected:
    DriverOfTheGame()
        : Driver({.game = {.opensFirstScreen = true, .startsGame = false, .wasJustHere = false}}) {}
};

TEST_F(Driver, ScrollsToAControlAndPressesItButNotOneThatIsCovered) {
    std::vector<int> pressed;
    // The list is 400 high and its rows are 100 apart, so about four of the thirty fit in view at
    // once.
    auto& list = stage().add<engine::ScrollView>({.x = 150, .y = 200, .width = 300, .height = 400});
    for (int row = 0; row < 30; ++row)
        addButton(list.content(), 50 + 100 * float(row), "Row " + std::to_string(row),
                  [&pressed, row] { pressed.push_back(row); });

    // Plain names are counted from 1, so button 2 is row 1. Captions match regardless of case, and
    // "Row 2" has to press row 2 although "Row 20" and others contain the same text. It also needs
    // scrolling back up after row 27.
    EXPECT_EQ(play("tap button 2\ntap \"row 27\"  # far down\ntap \"Row 2\""), "");
    EXPECT_EQ(pressed, (std::vector{1, 27, 2}));

    // Covers the screen and swallows touches, so the buttons are still on the stage but cannot be
    // reached.
    stage()
        .add<engine::Rectangle>(engine::Engine::current().screen(), engine::colors::black)
        .blocksTouches = true;
    EXPECT_THAT(play("tap button"), HasSubstr("dead end"));
}

TEST_F(Driver, FailsNamingTheLine) {
    // The exception is thrown from a timer, after the tap itself has returned, and must still fail
    // the script that tapped.
    addButton(stage(), 100, "Throw",
              [this] { stage().after(0ms, [] { throw std::runtime_error("jammed"); }); });
    addButton(stage(), 200, "Draw", [this] { stage().add<engine::Image>({.path = "absent.png"}); });
    const std::pair<const char*, const char*> cases[] = {
        {"expect energy 200\nexpect energy < 200",
         "test:2: expect energy < 200\n  not so: it is 200"},
        {"tap Throw", "timer: jammed"},
        {"tap Draw", "missing asset: absent.png"},
        {"wait text Never within 2s", "waited in vain"},
        {"jump", "unknown command"},
        {"wait 3s more", "unexpected \"more\""},
        {"type \"open", "not closed"},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT(play(script), HasSubstr(message));
}

TEST_F(Driver, MonkeyFailsNamingItsLastActions) {
    const std::pair<Callback, const char*> cases[] = {
        {[this] { stage().after(0ms, [] { throw std::runtime_error("jammed"); }); },
         "timer: jammed"},
        {[] { engine::native().showAlert({.title = fileErrorTitle(), .message = "disk full"}); },
         "could not save: disk full"},
    };
    for (const auto& [action, message] : cases) {
        addButton(stage(), 100, "Fail", action);
        EXPECT_THAT(play("monkey 200"), AllOf(HasSubstr(message), HasSubstr("at action"),
                                              HasSubstr("tap button at 150 100")));
        // Ends the failed case before the next one puts its own button at the same place.
        session.restart(true);
    }
}

TEST_F(Driver, MonkeyFailsAtADeadEnd) {
    addButton(stage(), 100, "Cover", [this] {
        stage()
            .add<engine::Rectangle>(engine::Engine::current().screen(), engine::colors::black)
            .blocksTouches = true;
    });
    // The first tap brings up the cover, after which nothing can be pressed.
    EXPECT_THAT(play("monkey 200"), AllOf(HasSubstr("dead end"), HasSubstr("tap button")));
}

TEST_F(Driver, MonkeyFailsAtASoftLockButNotWhileTheGameChanges) {
    int saves = 0;
    // Writes a new number each time. Writing the same text again would not show that the game
    // moves on.
    addButton(stage(), 100, "Save", [&saves] {
        (void)engine::Engine::current().runtime().files().write("Note", std::to_string(++saves));
    });
    engine::Node* saving = stage().children().back();
    // 1500 actions are well beyond the 600 of a soft lock. The stage is never left, so only the
    // changing save keeps this run alive.
    EXPECT_EQ(play("monkey 1500"), "");

    // With the saving button gone, the one left changes nothing, and the same number of actions
    // now has to fail.
    saving->remove();
    addButton(stage(), 300, "Nothing", [] {});
    EXPECT_THAT(play("monkey 1500"),
                AllOf(HasSubstr("soft lock: the stage could not be left in 600 actions"),
                      HasSubstr("at action"), HasSubstr("tap button at 150 300")));
}

TEST_F(Driver, MonkeyFinishesWhatTakesTwoTapsOnOneControlAmongMany) {
    // As in a battle: a tap on a target aims at it, a second tap fires, and any other tap drops
    // the aim. Among thirty squares, a monkey that never presses one control twice in a row never
    // fires.
    constexpr int columns = 6;
    constexpr int rows = 5;
    constexpr int targets = 3;
    // The target aimed at; empty when there is no aim.
    std::optional<int> aim;
    int shots = 0;
    const auto addSquare = [this](float x, float y, const std::string& name, Callback action) {
        auto& square = stage().add<engine::Group>({.x = x, .y = y, .name = name});
        square.add<engine::Rectangle>({.width = 90, .height = 70});
        square.onTap(std::move(action));
    };
    // The squares fill x 100 to 600 and the targets stand at 800, so no tap can hit both. Each
    // square only drops the aim.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            addSquare(100 + 100 * float(column), 100 + 80 * float(row),
                      fmt::format("square-{},{}", column, row), [&aim] { aim.reset(); });
    for (int target = 0; target < targets; ++target)
        addSquare(800, 100 + 150 * float(target), "target", [&aim, &shots, target] {
            // `exchange` sets the new aim and returns the old one. With no aim, a tap on target 1
            // stores 1 and returns here; a second tap finds 1 already there and goes on to fire. A
            // tap on target 2 in between would only move the aim.
            if (std::exchange(aim, target) != target)
                return;
            aim.reset();
            (void)engine::Engine::current().runtime().files().write("Shots",
                                                                    std::to_string(++shots));
        });

    // Just a shot saves anything, so an empty result means that shots kept coming often enough to
    // hold off the soft lock.
    EXPECT_EQ(play("monkey 1500"), "");
    EXPECT_GT(shots, 0);
}

TEST_F(DriverOfTheGame, TheWatchSeesABattleGoOnThoughItSavesNothingButNotItsAnimations) {
    ASSERT_EQ(play("open StartBattleView\nwait 3s"), "");
    Surroundings surroundings;
    const std::uint64_t before = surroundings.sight().state;
    // Three seconds pass without an action. Whatever moves on the screen meanwhile must not count
    // as a change of state.
    session.run(3s);
    EXPECT_EQ(surroundings.sight().state, before);

    // The tutorial counts no turns, and saves nothing until it ends.
    ASSERT_EQ(play("fight 6"), "");
    // The view is still the same, so the new state comes from the battle and not from a change of
    // screen.
    ASSERT_EQ(currentView(), "StartBattleView");
    EXPECT_NE(surroundings.sight().state, before);
}

} // namespace
} // namespace orbivane::drive
