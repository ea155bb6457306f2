/*
 * Places a square by stepping back from the nearest row, with each row smaller than the last, then
 * leans the cell's corners onto the tilted column lines. The resulting footing carries one scale
 * for the ground and another for figures. Outlines use the first, figures' boxes the second, and
 * two footings can be blended for a place between them.
 */
#include "GameViews/Battle/Board/BoardGeometry.hpp"

#include "Utils/Constants.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::battle {
namespace {

constexpr int middleLine = boardWidth / 2;

float unitScaleForRow(int row) {
    constexpr int lastPlainRow = 4;
    constexpr float gainPerRow = 0.13f;
    // Rows from 4 on stay at 1, while row 1 gets 1 + 3 * 0.13 = 1.39.
    return 1 + float(std::max(0, lastPlainRow - row)) * gainPerRow;
}

float farRowSpread(int row) {
    return row == boardHeight ? 1 : 1.24f - 0.04f * float(row);
}

/// Where a border of columns, counted from the middle one, is at a height above the nearest row.
float columnLineX(int line, float height, float edgeAngle) {
    // The tilt grows evenly from none at the middle line to its full value at the outermost: 20
    // degrees for an edge angle of 70.
    const float tilt = (90 - edgeAngle) * float(line) / middleLine;
    return centerX + float(line) * squareSize.width - height * std::tan(engine::toRadians(tilt));
}

} // namespace

engine::Quad Footing::outline() const {
    engine::Quad points = engine::Bounds::centered(squareSize).corners();
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = centre + (points[i] + corners[i]) * scale;
    return points;
}

engine::Bounds onBoard(const Footing& footing, const engine::Bounds& box) {
    const float scale = footing.figureScale;
    return {footing.centre.x + box.left * scale, footing.centre.y + box.top * scale,
            footing.centre.x + box.right * scale, footing.centre.y + box.bottom * scale};
}

Footing mix(const Footing& from, const Footing& to, float share) {
    const auto between = [share](auto a, auto b) { return a + (b - a) * share; };
    Footing result{.centre = between(from.centre, to.centre),
                   .scale = between(from.scale, to.scale),
                   .figureScale = between(from.figureScale, to.figureScale)};
    for (std::size_t i = 0; i < result.corners.size(); ++i)
        result.corners[i] = between(from.corners[i], to.corners[i]);
    return result;
}

Footing BoardGeometry::footing(Position position) const {
    float scale = 1;
    float height = 0;
    for (int row = boardHeight; row > position.y; --row) {
        // Half of this row plus half of the next, so it must be added before `scale` shrinks: the
        // first step at a factor of 0.84 is 110 * 1.84 / 2 = 101.2.
        height += squareSize.height * scale * (1 + rowFactor) / 2;
        scale *= rowFactor;
    }
    const float spread = scale * (spreadsFarRows ? farRowSpread(position.y) : 1);
    const float pitch = squareSize.width * (1 + spread) / 2;
    const float baseline = screenH - bottomMargin;

    Footing result{
        .centre = {centerX + (float(position.x - middleLine) - 0.5f) * pitch, baseline - height},
        .scale = scale,
        .figureScale = scale * unitScaleForRow(position.y)};
    const engine::Quad upright = result.outline();
    for (std::size_t i = 0; i < upright.size(); ++i) {
        // A cell's right border has the same number as its right neighbour's left one, so the two
        // cells meet without a gap.
        const int line = position.x - middleLine - (upright[i].x < result.centre.x ? 1 : 0);
        const float x = columnLineX(line, baseline - upright[i].y, edgeAngle);
        // Divided by the scale because `outline` multiplies the lean by it again.
        result.corners[i].x = (x - upright[i].x) / scale;
    }
    return result;
}

} // namespace orbivane::battle
