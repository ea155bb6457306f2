/// Which of the things drawn on the screen are its ground rather than something that the player
/// reads or presses: what comes over the screen later, as an announcement, may lie over them.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::ui {

/// A surface as wide as the screen, as a map that is dragged or a page that is tapped anywhere to
/// go on, or one that runs off the screen and takes most of its height, as a planet seen close from
/// its orbit. `seen` is the part of it that is in sight, on the stage.
bool isBackdrop(const engine::Node& node, const Bounds& seen);

} // namespace orbivane::ui
