/// A row of stars for medals and levels, filled from the left.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

struct StarRowOptions {
    ui::Parent group = {};
    float x = 0;
    float y = 0;
    Vec2 align = anchors::center;
    int count = 0;
    int filled = 0;
    float size = 31;
    /// From one star's centre to the next; medals overlap.
    float spacing = 16;
    /// Above 0: the most stars on a row; more are shared out over rows of even length, each at
    /// the same left edge.
    int perRow = 0;
    float rowSpacing = 26;
};

Group& createStarRow(const StarRowOptions& options);

} // namespace orbivane::gameui
