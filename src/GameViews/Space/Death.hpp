/// The captain's death in a dialog, on the map or on the ground.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::space {

/// Blacks the scene out, shows the death screen over it, and then begins a new game.
void playDeath(Group& scene);

} // namespace orbivane::space
