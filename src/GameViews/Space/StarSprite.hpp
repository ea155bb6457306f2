/// A planet system as the galaxy map shows it: one or two stars that turn and twinkle.
#pragma once

#include "GameViews/Space/Trips.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::space {

Group& addStarSprite(Group& group, const PlanetSystem& system);

} // namespace orbivane::space
