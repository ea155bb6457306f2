/*
 * Checks that badges are scaled and moved to fit a cell of the board, first with plain rectangles
 * and then with a real attack preview. A test builds a badge in an empty group, hands fitIntoCell
 * or fitAttackBadge the room in the cell, and reads scale and bounds back from the badge, which
 * they change in place.
 */
#include "GameViews/Battle/Board/Badges.hpp"

#include "Engine/Display/Shapes.hpp"
#include "support/game/TestGame.hpp"

#include <gtest/gtest.h>

namespace orbivane::battle {
namespace {

TEST(Badges, APreviewKeepsClearOfEveryBadgeInItsCellAndShrinksOnlyToFit) {
    // The cell's own health badge in its top left corner, and a neighbour's reaching in at the top.
    const Bounds own{-100, -50, -40, -10};
    const Bounds neighbours{-10, -50, 50, -20};
    struct Case {
        std::vector<Bounds> taken;
        float scale;
    };
    for (const auto& [taken, scale] :
         {Case{{}, 1}, Case{{own}, 1}, Case{{own, neighbours}, 1},
          // A badge across the cell leaves 17 points below it, gap aside, for 40.
          Case{{own, Bounds{-100, -50, 100, 30}}, 17.0f / 40}}) {
        engine::Group cell;
        auto& badge = cell.add<engine::Group>();
        badge.add<engine::Rectangle>(
            {.width = 60, .height = 40, .anchor = engine::anchors::topLeft});
        // The badge is 60 by 40 in a cell of 200 by 100. A badge that reaches down to y = 30
        // leaves 20 points, 3 of them for the gap, so 17 of the 40 are left and the scale is
        // 0.425.
        const CellRoom room{.inside = {-100, -50, 100, 50}, .taken = taken};
        fitIntoCell(badge, room);
        const Bounds placed = badge.bounds();
        EXPECT_NEAR(badge.yScale, scale, 0.01f);
        EXPECT_NEAR(placed.bottom, room.inside.bottom, 0.01f) << "it stands low in its part";
        EXPECT_GE(placed.left, room.inside.left);
        EXPECT_LE(placed.right, room.inside.right);
        // Touching edges pass, since an intersection without area counts as clear.
        for (const Bounds& box : taken)
            EXPECT_FALSE(placed.intersected(box).hasArea());
    }
}

TEST(Badges, ASpreadPreviewStandsOffTheHeadsInItsCellWhileItStillReadsThere) {
    const Bounds inside{-100, -50, 100, 50};
    struct Case {
        const char* what;
        Bounds head;
        float scale;
        bool isOffTheHead;
    };
    // At 0.72 the badge is 43 wide, which fits into the 70 points beside the middle head. Above a
    // head from -20 there are 30 points less a gap of 3, and 27 / 40 = 0.675. Above one from -35
    // just 12 would be left, a scale of 0.3, so the badge lies over the head at the full 0.72
    // instead.
    for (const auto& [what, head, scale, isOffTheHead] : {
             Case{"beside a head in the middle", {-30, 10, 30, 50}, 0.72f, true},
             // 27 points above the head, gap aside, for 40.
             Case{"above a head across the cell", {-100, -20, 100, 50}, 27.0f / 40, true},
             Case{"over a head that leaves too little", {-100, -35, 100, 50}, 0.72f, false},
         }) {
        engine::Group cell;
        auto& badge = cell.add<engine::Group>();
        badge.add<engine::Rectangle>(
            {.width = 60, .height = 40, .anchor = engine::anchors::topLeft});
        fitIntoCell(badge, {.inside = inside, .heads = {head}, .largest = 0.72f});
        const Bounds placed = badge.bounds();
        EXPECT_NEAR(badge.yScale, scale, 0.01f) << what;
        EXPECT_TRUE(placed.left >= inside.left && placed.right <= inside.right &&
                    placed.top >= inside.top && placed.bottom <= inside.bottom)
            << what;
        EXPECT_EQ(!placed.intersected(head).hasArea(), isOffTheHead) << what;
    }
}

/// Plates need the game's pictures.
class PreviewBadges : public GameTest {};

TEST_F(PreviewBadges, ASpreadOneTakesOneLineOrTwoWhicheverReadsLarger) {
    const AttackPreview spread{.accuracy = 88, .low = 13, .high = 19, .isSpread = true};
    struct Case {
        const char* what;
        Bounds inside;
        bool isOneLine;
    };
    for (const auto& [what, inside, isOneLine] : {
             Case{"a wide, shallow square", {-150, -20, 150, 20}, true},
             Case{"a narrow, deep square", {-60, -60, 60, 60}, false},
         }) {
        engine::Group cell;
        auto& badge = cell.add<engine::Group>();
        fitAttackBadge(badge, spread, {.inside = inside, .largest = 0.72f});
        const Bounds size = badge.localBounds();
        // Measured before scaling: one line is more than twice as wide as it is high, two lines
        // are not.
        EXPECT_EQ(size.width() > 2 * size.height(), isOneLine) << what;
        EXPECT_LE(badge.yScale, 0.72f) << what;
    }
}

} // namespace
} // namespace orbivane::battle
