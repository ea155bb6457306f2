/// The plate of a panel that slides in from the left edge of the screen.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

inline constexpr float sideFrameWidth = 168;
/// Where such a panel waits, from the screen's left edge.
inline constexpr float sidePanelHiddenX = -190;
inline constexpr Millis sidePanelSlideTime{500};

/// Its caps are centred on the top and bottom edges of `box`, and keep their proportions.
Group& createSideFrame(Group& group, const Bounds& box, bool isGrey = false);

} // namespace orbivane::gameui
