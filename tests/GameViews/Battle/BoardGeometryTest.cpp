/*
 * Checks the perspective of the board, by fixed coordinates for single cells and by the corners
 * that neighbouring cells share.
 */
#include "GameViews/Battle/Board/BoardGeometry.hpp"

#include <gtest/gtest.h>

namespace orbivane::battle {
namespace {

constexpr float tolerance = 0.02f;

TEST(BoardGeometry, CellsLeanTowardsTheMiddleAndShrinkWithDistance) {
    const BoardGeometry board;
    const Footing nearLeft = board.footing({1, 5});
    EXPECT_EQ(nearLeft.centre, (engine::Vec2{154.5f, 580}));
    // Corners run from the top left by way of the top right and bottom right to the bottom left.
    // The far edge is 198.02 wide and the near one 211.98.
    const engine::Quad expected = {{{72.02f, 525}, {270.04f, 525}, {243.96f, 635}, {31.98f, 635}}};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR((nearLeft.outline()[i] - expected[i]).length(), 0, tolerance) << i;

    const Footing farRight = board.footing({6, 1});
    EXPECT_NEAR(farRight.outline()[0].y, 235.02f, tolerance);
    EXPECT_NEAR(farRight.figureScale / farRight.scale, 1.39f, 0.001f);
}

TEST(BoardGeometry, NeighboursShareTheirCornersOnEveryBoard) {
    const BoardGeometry deep{.rowFactor = 0.825f, .edgeAngle = 59, .spreadsFarRows = false};
    for (const BoardGeometry& board : {BoardGeometry(), deep}) {
        // Corner 2 of a cell must meet corner 0 of its diagonal neighbour, so both loops stop one
        // short of the edge.
        for (int x = 1; x < boardWidth; ++x) {
            for (int y = 1; y < boardHeight; ++y) {
                const engine::Vec2 bottomRight = board.footing({x, y}).outline()[2];
                const engine::Vec2 topLeft = board.footing({x + 1, y + 1}).outline()[0];
                EXPECT_NEAR((bottomRight - topLeft).length(), 0, tolerance) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace orbivane::battle
