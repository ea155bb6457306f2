/// The environment of the computer that the game runs on.
#pragma once

#include "Engine/Core/Runtime.hpp"

namespace engine {

/// The real clock, sound and links, the user's language, and a data directory of that name among
/// the user's own. Throws `std::runtime_error`, worded for the player, when the resources or that
/// directory cannot be had.
Environment systemEnvironment(const std::string& applicationName);

} // namespace engine

namespace engine {

/// Shows a message in a window of the system's own, for when the game cannot show its own, and
/// waits until its one button is pressed. Answers whether it could.
bool showSystemMessage(const std::string& title, const std::string& text,
                       const std::string& button);

} // namespace engine
