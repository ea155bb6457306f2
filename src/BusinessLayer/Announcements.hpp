/// How the game words the news that something has come aboard.
#pragma once

#include <string>

namespace orbivane {

/// `what` is ready to show: a unit's name, or the word for a kind of item.
std::string addedToHoldText(const std::string& what);

/// The hold keeps implants too, but the player finds them in the crew quarters.
std::string implantAddedText();

} // namespace orbivane
