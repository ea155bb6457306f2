/// What the containers on the board yield, booked and announced at once.
#pragma once

#include "GameViews/Battle/Rules/TileType.hpp"

namespace orbivane::battle {

/// For a container that was shot open. A site that was visited before has little left.
void collectContainer(const TileType& type);

void collectRobberContainer(const TileType& type);

} // namespace orbivane::battle
