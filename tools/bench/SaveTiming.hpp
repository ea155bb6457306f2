/// How long the game takes to save its ship and to load it again, by the size of the hold.
#pragma once

#include "Engine/Core/Time.hpp"

namespace orbivane::bench {

/// Encoding and writing the ship's save, then reading and building it, with this many objects
/// in the hold: the middle one of several tries.
engine::Millis saveAndLoadTime(int objects);

} // namespace orbivane::bench
