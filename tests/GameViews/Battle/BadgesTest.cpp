#include "GameViews/Battle/Board/Badges.hpp"

#include "Engine/Display/Shapes.hpp"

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
        const CellRoom room{.inside = {-100, -50, 100, 50}, .taken = taken};
        fitIntoCell(badge, room);
        const Bounds placed = badge.bounds();
        EXPECT_NEAR(badge.yScale, scale, 0.01f);
        EXPECT_NEAR(placed.bottom, room.inside.bottom, 0.01f) << "it stands low in its part";
        EXPECT_GE(placed.left, room.inside.left);
        EXPECT_LE(placed.right, room.inside.right);
        for (const Bounds& box : taken)
            EXPECT_FALSE(placed.intersected(box).hasArea());
    }
}

} // namespace
} // namespace orbivane::battle
