/// How the game words the news that something has come aboard.
#pragma once

#include <string>

namespace orbivane {

/// `what` is ready to show: a unit's name, or the word for a kind of item.
std::string addedToHoldText(const std::string& what);

/// The news as an exclamation, marked as its language marks one: "¡Añadido a la bodega: Cavador!".
std::string exclaimed(const std::string& news);

/// An implant waits in the hold, and is fitted to the Captain under Upgrades.
std::string implantAddedText();

} // namespace orbivane
