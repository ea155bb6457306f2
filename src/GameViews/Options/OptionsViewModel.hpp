/// The rules of the options and support windows. They work with or without a loaded game.
#pragma once

#include "GameModel/Navigation.hpp"

namespace orbivane::options {

/// Says what a press would do: "Turn off sound" while it is on.
std::string toggleCaption(bool isOn, std::string_view subjectKey);

/// The language that an answer of the language list asks for, unless it is spoken already.
std::optional<std::string_view> chosenLanguage(const ViewAnswer& answer);

/// The way out of a stuck game: drops every event, and all of the position but the planet system,
/// from the save and from the loaded game.
void clearEvents();

} // namespace orbivane::options
