/// A weapon's effect between two points, away from any board.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "Utils/Common.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

char beamColor(const GameWeapon& weapon);

/// `barrels` holds at least one point; a twin weapon also fires from the last. A weapon that shows
/// nothing never calls `onEnd`.
void fireLooseShot(Group& layer, const GameWeapon& weapon, const std::vector<Vec2>& barrels,
                   Vec2 target, Callback onEnd);

} // namespace orbivane::battle
