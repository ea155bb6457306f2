/// How long the game takes to save its ship and to load it again, by the size of the hold.
#pragma once

#include "Engine/Core/Time.hpp"

namespace orbivane::bench {

struct SaveTimes {
    /// Encoding the ship's save and writing it, as the game does each time the ship changes,
    /// then reading the file and building the ship from it; the middle of several tries.
    engine::Millis smallHold;
    engine::Millis largeHold;
    /// Writing the same files with a flush onto the disk that holds the program, which the
    /// timing above leaves to memory; the middle of several tries.
    engine::Millis smallFlush;
    engine::Millis largeFlush;
};

/// Times a hold of each size, in turns, so that a busy moment of the computer weighs on both.
SaveTimes saveAndLoadTimes(int smallHold, int largeHold);

} // namespace orbivane::bench
