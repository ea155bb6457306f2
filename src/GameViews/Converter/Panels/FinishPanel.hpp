/// Shows what a finished demount, unfreeze or repair job has made, until the player collects it.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::converter {

/// Fills an area around the group's origin. Its button is named "done".
void addFinishPanel(Group& group, const Bounds& area, const GameEvent& job, Callback onDone);

} // namespace orbivane::converter
