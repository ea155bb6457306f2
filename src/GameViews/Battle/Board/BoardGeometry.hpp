/// The board's perspective: where each square lies on the screen, and how large things stand on it.
#pragma once

#include "Engine/Display/Geometry.hpp"
#include "GameViews/Battle/Rules/Position.hpp"

namespace orbivane::battle {

/// Of the nearest row.
inline constexpr engine::Size squareSize{205, 110};

/// The place of one square, or of a walker between two.
struct Footing {
    engine::Vec2 centre = {};
    /// Of the cell.
    float scale = 1;
    /// Of whatever stands on it: figures shrink less with distance than the ground does.
    float figureScale = 1;
    /// How far the cell's corners lean, clockwise from the top left and before `scale`.
    engine::Quad corners = {};

    /// The cell's outline on the screen.
    engine::Quad outline() const;
};

Footing mix(const Footing& from, const Footing& to, float share);

/// Where a box of a figure, in the figure's own units, lies on the board when it stands at rest at
/// its footing.
engine::Bounds onBoard(const Footing& footing, const engine::Bounds& box);

struct BoardGeometry {
    /// Each row is this much smaller than the one before it.
    float rowFactor = 0.84f;
    /// Of the board's outer sides, in degrees from the horizontal.
    float edgeAngle = 70;
    /// From the middle of the nearest row to the bottom of the content area.
    float bottomMargin = 170;
    /// Steep sides leave the far rows wide, so their figures stand further apart.
    bool spreadsFarRows = true;

    Footing footing(Position position) const;
};

} // namespace orbivane::battle
