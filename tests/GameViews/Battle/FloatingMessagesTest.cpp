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
        messages.show({.title = "Hit!"}, nullptr, [point] { return std::optional{point}; });
        run(600ms);
        const Node* shown = this->shown("message");
        ASSERT_TRUE(shown) << test.what;
        const Vec2 centre = shown->stageBounds().center();
        EXPECT_LT(std::abs(centre.x - point.x), 260) << test.what;
        EXPECT_LT(std::abs(centre.y - point.y), 160) << test.what;
        EXPECT_EQ(!shown->stageBounds().overlaps(test.taken), test.isFree) << test.what;
    }
}

/// Its own unit's head, and another's on the side where its nearest free place would be.
TEST_F(Messages, AMessageStandsWhereNoOtherUnitsHeadIsNearerThanItsOwn) {
    const Vec2 own{660, 400};
    // Above and below are taken, and left and right of it are free alike.
    const Vec2 other{own.x - 130, own.y};
    gameui::Screen& screen = onBlankScene();
    auto& messages = screen.add<FloatingMessages>();
    messages.keepClearOf({.whatIsRead =
                              [&] {
                                  return FloatingMessages::Taken{
                                      .read = {{own.x - 60, own.y - 150, own.x + 60, own.y + 150}},
                                      .heads = {{own}, {other}}};
                              },
                          .room =
                              [] {
                                  return Bounds{0, 0, 1334, 750};
                              }});
    messages.show({.title = "Hit!"}, nullptr, [own] { return std::optional{own}; });
    run(600ms);
    const Node* shown = this->shown("message");
    ASSERT_TRUE(shown);
    const Vec2 centre = shown->stageBounds().center();
    EXPECT_LT((centre - own).length(), (centre - other).length());
}

/// Figures stand all round its unit for two squares, and only its head is read among them.
TEST_F(Messages, AMessageLiesOverABodyBesideItsUnitRatherThanStandAcrossTheBoard) {
    const Vec2 point{660, 400};
    const Bounds figures{point.x - 330, point.y - 200, point.x + 330, point.y + 200};
    const Bounds head{point.x - 40, point.y - 30, point.x + 40, point.y + 30};
    gameui::Screen& screen = onBlankScene();
    auto& messages = screen.add<FloatingMessages>();
    messages.keepClearOf(
        {.whatIsRead =
             [&] { return FloatingMessages::Taken{.read = {head}, .figures = {{figures}}}; },
         .room =
             [] {
                 return Bounds{0, 0, 1334, 750};
             }});
    messages.show({.title = "Hit!"}, nullptr, [point] { return std::optional{point}; });
    run(600ms);
    const Node* shown = this->shown("message");
    ASSERT_TRUE(shown);
    const Bounds box = shown->stageBounds();
    EXPECT_LT(std::abs(box.center().x - point.x), 200);
    EXPECT_LT(std::abs(box.center().y - point.y), 120);
    EXPECT_FALSE(box.overlaps(head));
}

TEST_F(Messages, AMessageFollowsItsUnitAndPointsToItWhenItMustStandApart) {
    Vec2 head{700, 300};
    // Above and below its head is taken, from the start: it stands off to a side, with a line
    // back to the head between the two.
    const Bounds above{head.x - 150, head.y - 250, head.x + 150, head.y - 8};
    const Bounds below{head.x - 150, head.y + 8, head.x + 150, head.y + 250};
    gameui::Screen& screen = onBlankScene();
    auto& messages = screen.add<FloatingMessages>();
    messages.keepClearOf({.whatIsRead =
                              [&] {
                                  return FloatingMessages::Taken{.read = {above, below}};
                              },
                          .room =
                              [] {
                                  return Bounds{0, 0, 1334, 750};
                              }});
    messages.show({.title = "Hit!"}, nullptr, [&head] { return std::optional{head}; });
    run(300ms);
    const Node* plate = shown("message");
    ASSERT_TRUE(plate);
    EXPECT_FALSE(plate->stageBounds().overlaps(above) || plate->stageBounds().overlaps(below));
    const Node* leader = shown("leader");
    ASSERT_TRUE(leader);
    EXPECT_TRUE(leader->stageBounds().grown(8).contains(head)) << "the line ends at the head";

    // The board stands back: the unit is now elsewhere, and so are its message and line, at once.
    const Vec2 before = plate->stageBounds().center();
    head = head + Vec2{-300, 100};
    run(50ms);
    const Vec2 moved = plate->stageBounds().center() - before;
    EXPECT_NEAR(moved.x, -300, 2);
    EXPECT_NEAR(moved.y, 100, 4);
    EXPECT_TRUE(leader->stageBounds().grown(8).contains(head));
}

TEST_F(Messages, AMessageStepsOffABadgeThatTurnedUnderItBeforeTheNextFrame) {
    const Vec2 point{660, 400};
    // Its own place is taken from the start, so that it has just looked for another.
    std::vector<Bounds> taken{{point.x - 60, point.y - 40, point.x + 60, point.y + 20}};
    gameui::Screen& screen = onBlankScene();
    auto& messages = screen.add<FloatingMessages>();
    messages.keepClearOf({.whatIsRead = [&taken] { return FloatingMessages::Taken{.read = taken}; },
                          .room =
                              [] {
                                  return Bounds{0, 0, 1334, 750};
                              }});
    messages.show({.title = "Hit!"}, nullptr, [point] { return std::optional{point}; });
    run(engine::stepTime);
    const Node* plate = shown("message");
    ASSERT_TRUE(plate);
    // A badge turns to the side of its head where the message now stands.
    taken.push_back(plate->stageBounds());
    run(engine::stepTime);
    ASSERT_TRUE(shown("message"));
    for (const Bounds& box : taken)
        EXPECT_FALSE(plate->stageBounds().overlaps(box));
}

/// Once placed, a message that what is read comes around gives way rather than jump across the
/// board: the next unit's targets are marked all round, for two squares or for three.
TEST_F(Messages, AMessageThatStoodClearGivesWayOnceWhatIsReadGrowsAroundIt) {
    const Vec2 point{660, 400};
    for (const Bounds around :
         {Bounds{point.x - 360, point.y - 210, point.x + 360, point.y + 210},
          Bounds{point.x - 500, point.y - 320, point.x + 500, point.y + 300}}) {
        Bounds taken{0, 0, 10, 10};
        gameui::Screen& screen = onBlankScene();
        auto& messages = screen.add<FloatingMessages>();
        messages.keepClearOf(
            {.whatIsRead = [&taken] { return FloatingMessages::Taken{.read = {taken}}; },
             .room =
                 [] {
                     return Bounds{0, 0, 1334, 750};
                 }});
        messages.show({.title = "Hit!"}, nullptr, [point] { return std::optional{point}; });
        run(300ms);
        ASSERT_TRUE(shown("message"));
        taken = around;
        run(300ms);
        EXPECT_FALSE(shown("message")) << around.width();
    }
}

/// Below its unit's head, the only room lies over bodies: its own unit's on one side of its point,
/// a neighbour's on the other.
TEST_F(Messages, AMessageLiesOverItsOwnUnitsBodyRatherThanANeighbours) {
    const Vec2 point{660, 400};
    const int own = 0;
    const int neighbour = 0;
    const Bounds band{point.x - 220, point.y + 25, point.x + 220, point.y + 70};
    const Bounds ownBody{band.left, band.top, point.x, band.bottom};
    const Bounds neighboursBody{point.x, band.top, band.right, band.bottom};
    // All but the band is read, from the room's edges in.
    const std::vector<Bounds> read{{0, 0, 1334, band.top},
                                   {0, band.bottom, 1334, 750},
                                   {0, band.top, band.left, band.bottom},
                                   {band.right, band.top, 1334, band.bottom}};
    gameui::Screen& screen = onBlankScene();
    auto& messages = screen.add<FloatingMessages>();
    messages.keepClearOf({.whatIsRead =
                              [&] {
                                  return FloatingMessages::Taken{
                                      .read = read,
                                      .figures = {{ownBody, &own}, {neighboursBody, &neighbour}},
                                      .heads = {{.point = point, .speaker = &own}}};
                              },
                          .room =
                              [] {
                                  return Bounds{0, 0, 1334, 750};
                              }});
    messages.show({.title = "Hit!"}, &own, [point] { return std::optional{point}; });
    run(300ms);
    const Node* plate = shown("message");
    ASSERT_TRUE(plate);
    EXPECT_TRUE(plate->stageBounds().overlaps(ownBody));
    EXPECT_FALSE(plate->stageBounds().overlaps(neighboursBody));
}

} // namespace
} // namespace orbivane::battle
