/// The settings that the application starts with.
#pragma once

#include "BuildSettings.hpp"

namespace orbivane::config {

inline constexpr const char* applicationName = "Orbivane";
inline constexpr const char* version = settings::version;

/// The developer's switches. Both are off in a game that is given to players.
inline constexpr bool debugMode = false;
inline constexpr bool videoMode = false;

} // namespace orbivane::config
