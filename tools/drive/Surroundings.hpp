/// Where the monkey stands, and whether the game has moved since it last looked.
#pragma once

#include "drive/Standstill.hpp"

#include <cstdint>
#include <string>

namespace orbivane::drive {

/// The screen on top, with the scene beneath a window and the map's level: "DialogView on
/// ShuttleLandingView", "SpaceScene sites". The way on from a dialog over the landing is not that
/// from one over the map.
std::string placeName();
/// The scene under every window.
std::string sceneName();

class Surroundings {
public:
    /// The screens open, and a fingerprint of what the saves hold, with the progress of a battle,
    /// which is saved only at its end. The resources, which grow by themselves with time, and the
    /// preferences, which hold the clock, are left out.
    Sight sight();

private:
    std::uint64_t savedState();

    std::uint64_t _changesRead = 0;
    std::uint64_t _savedState = 0;
    bool _isRead = false;
};

} // namespace orbivane::drive
