#include "GameViews/Battle/Board/FloatingMessages.hpp"

#include "support/game/ScreenTest.hpp"

namespace orbivane::battle {
namespace {

class Messages : public ScreenTest {};

/// Where a message stands, against its own point, when the board around it is taken.
TEST_F(Messages, AMessageStandsBesideItsOwnUnitEvenWhenTheBoardIsCrowded) {
    const Vec2 point{660, 400};
    const struct {
        const char* what;
        Bounds taken;
        bool isFree = true;
    } cases[] = {
        // Its own place is taken, the squares beside it are free.
        {"beside", {point.x - 60, point.y - 40, point.x + 60, point.y + 20}},
        // Every place within a square is taken, but not the next row down.
        {"a square off", {point.x - 230, point.y - 130, point.x + 230, point.y + 70}},
        // Everything within three squares is taken: the nearest free place, at the screen's
        // edge, would read as another unit's message.
        {"crowded all round", {point.x - 500, point.y - 320, point.x + 500, point.y + 300}, false},
    };
    for (const auto& test : cases) {
        gameui::Screen& screen = onBlankScene();
        auto& messages = screen.add<FloatingMessages>();
        messages.keepClearOf(
            {.whatIsRead = [&test] { return FloatingMessages::Taken{.read = {test.taken}}; },
             .room =
                 [] {
                     return Bounds{0, 0, 1334, 750};
                 }});
        messages.show({.title = "Hit!"}, point);
        run(600ms);
        const Node* shown = this->shown("message");
        ASSERT_TRUE(shown) << test.what;
        const Vec2 centre = shown->stageBounds().center();
        EXPECT_LT(std::abs(centre.x - point.x), 260) << test.what;
        EXPECT_LT(std::abs(centre.y - point.y), 160) << test.what;
        EXPECT_EQ(!shown->stageBounds().overlaps(test.taken), test.isFree) << test.what;
    }
}

TEST_F(Messages, AMessageThatStoodClearGivesWayOnceWhatIsReadGrowsAroundIt) {
    const Vec2 point{660, 400};
    Bounds taken{0, 0, 10, 10};
    gameui::Screen& screen = onBlankScene();
    auto& messages = screen.add<FloatingMessages>();
    messages.keepClearOf(
        {.whatIsRead = [&taken] { return FloatingMessages::Taken{.read = {taken}}; },
         .room =
             [] {
                 return Bounds{0, 0, 1334, 750};
             }});
    messages.show({.title = "Hit!"}, point);
    run(300ms);
    ASSERT_TRUE(shown("message"));
    // The next unit's targets are marked all round.
    taken = {point.x - 500, point.y - 320, point.x + 500, point.y + 300};
    run(300ms);
    EXPECT_FALSE(shown("message"));
}

} // namespace
} // namespace orbivane::battle
