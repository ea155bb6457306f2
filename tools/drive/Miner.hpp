/// A player of the ore run, who throws the claw whenever it points at something.
#pragma once

#include "drive/Session.hpp"

namespace orbivane::drive {

/// Waits for the run to begin, and returns when a window opens over it.
void mineUntilInterrupted(Session& session);

} // namespace orbivane::drive
