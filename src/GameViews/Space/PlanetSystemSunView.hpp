/// The sun of a planet system, or its two suns.
#pragma once

#include "GameViews/Space/Trips.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::space {

/// On the screen: clear of the side menu, and left of every planet.
inline constexpr Vec2 sunPlace{290, 470};

/// At `sunPlace` of the group.
void addSuns(Group& group, const PlanetSystem& system);

} // namespace orbivane::space
