/// The loaded ship's hold, as rules and screens reach it from anywhere in the game.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ResourceTypes.hpp"

namespace orbivane {

/// Only while a game is loaded.
GameModuleStock& hold();

/// One of the hold's lists, such as `ResourceTypes::stock::soldiers`.
ObjectList& held(ResourceType list);

} // namespace orbivane
