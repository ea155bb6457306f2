/// When one thing drawn on the board hides another.
#pragma once

#include "Engine/Display/Geometry.hpp"

#include <optional>

namespace orbivane::battle {

/// Points across and down that two figures' boxes must share before one hides the other: boxes
/// reach beyond the drawing, and a hand over a neighbour's shoulder hides nothing.
inline constexpr float leastOverlap = 12;

inline bool hides(const std::optional<engine::Bounds>& front, const engine::Bounds& behind) {
    if (!front || !front->overlaps(behind))
        return false;
    const engine::Bounds shared = front->intersected(behind);
    return shared.width() > leastOverlap && shared.height() > leastOverlap;
}

} // namespace orbivane::battle
