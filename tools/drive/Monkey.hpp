/// A player without a plan, who presses whatever can be pressed.
#pragma once

#include "drive/Session.hpp"

namespace orbivane::drive {

/// A restless monkey also suspends and restarts the game, and sets the clock forth and back.
void playMonkey(Session& session, int actions, bool isRestless);

} // namespace orbivane::drive
