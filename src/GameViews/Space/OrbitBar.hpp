/// The bar of the body whose orbit the ship is in.
#pragma once

#include "GameViews/Space/MapLayer.hpp"

namespace orbivane::space {

/// Offers a charge where the ship can take one, and otherwise the way down.
void showOrbitBar(SpaceSceneModel& model, MapHud& hud, const Planet& planet, Callback onDescend);

} // namespace orbivane::space
