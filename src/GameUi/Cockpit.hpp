/// The frame of the canopy through which the player looks at the space map.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

/// It keeps to the edges of the visible screen, and takes no touches.
Group& createIlluPanel(Group& group);

} // namespace orbivane::gameui
