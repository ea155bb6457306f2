/// Where the announcements at the top right of the screen stand: each below those that came before
/// it and below the buttons in sight, stepping aside as buttons come and go.
#pragma once

#include "GameUi/Popups/Popups.hpp"

namespace orbivane::gameui {
class Window;
}

namespace orbivane::gameui::corner {

/// Between two announcements, one below the other.
constexpr float gap = 6;
/// Lists and notices stand at the right edge below the row of the close and back buttons in the top
/// right corner, which a window or a battle may show at any moment while they are there.
constexpr float buttonsBottom = 150;

/// Where an announcement that comes now stands: below all that show already.
Bounds placeFor(Popups& layer, Bounds home);
/// Lets those that come later know where it rests; one that `moves` steps aside for buttons.
void claimPlace(Popups& layer, Window& window, const Bounds& home, const Bounds& place,
                bool moves = true);
/// Once it begins to leave, the next may stand there.
void givePlaceUp(Popups& layer, const Window& window);

} // namespace orbivane::gameui::corner
