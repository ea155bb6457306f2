/// The hero's rank and medals, above the missions that earn them.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::apartments {

struct Missions;

void addMissionsPanel(Group& group, Bounds box, const Missions& sheet);

} // namespace orbivane::apartments
