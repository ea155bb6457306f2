/// Opening a web page from the game, with a word to the player when the system cannot.
#pragma once

#include <string>

namespace orbivane::gameui {

/// Opens the page in the system's browser; where there is none, a notice gives its address, so
/// that the player can open it himself.
void openLink(const std::string& address);

} // namespace orbivane::gameui
