/// The names of the files that make up a saved game.
#pragma once

#include "Engine/Core/Preferences.hpp"

#include <algorithm>
#include <string>
#include <string_view>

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

inline constexpr std::string_view planetSystemPrefix = "GamePlanetSystem_";

inline std::string planetSystem(const std::string& id) {
    return std::string(planetSystemPrefix) + id;
}

/// Whether the game writes a save of that name. The launch clears only these of temporary files,
/// and a journal of changes may name no other.
inline bool isSaveName(std::string_view name) {
    for (const std::string_view fixed :
         {mainResources, ships, galaxy, events, userCircsEvents, user, shipsInPlain})
        if (name == fixed)
            return true;
    if (!name.starts_with(planetSystemPrefix))
        return false;
    const std::string_view id = name.substr(planetSystemPrefix.size());
    return !id.empty() && id.size() <= 2 && !id.starts_with('0') &&
           std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
}

/// The saves and the preferences: every document that the game writes.
inline bool isDocumentName(std::string_view name) {
    return isSaveName(name) || name == engine::Preferences::fileName;
}

} // namespace orbivane::saveFiles
