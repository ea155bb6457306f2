/// The names of the files that make up a saved game.
#pragma once

#include <string>

namespace orbivane::saveFiles {

inline constexpr const char* mainResources = "MainResources";
inline constexpr const char* ships = "GameShips";
inline constexpr const char* galaxy = "GameGalaxy";
inline constexpr const char* events = "Events";
inline constexpr const char* userCircsEvents = "UserCircsEvents";
/// The account, which a new game keeps.
inline constexpr const char* user = "user";
/// Written for developers to read, never read by the game.
inline constexpr const char* shipsInPlain = "GameShipsClean.txt";

inline std::string planetSystem(const std::string& id) {
    return "GamePlanetSystem_" + id;
}

} // namespace orbivane::saveFiles
