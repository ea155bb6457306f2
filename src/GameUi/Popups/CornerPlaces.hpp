/// Where the announcements at the top of the screen stand: one at a time, clear of the texts,
/// buttons and pictures in sight and wholly inside or outside each frame, stepping aside as they
/// come and go. One that comes while another shows waits unseen for it to leave, unless it answers
/// the player at once, as a damage notice does, and then stands below those in sight. Where the way
/// down is not free above the lower third of the screen, one goes to the free place there nearest
/// its own; one alone, or one in sight already, goes wherever a place is free.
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
/// How far in from the right edge that row reaches: no announcement stands in the corner above
/// `buttonsBottom` and right of it, so that none is over a back button that comes up under it.
constexpr float buttonsWidth = 160;
/// How deep the band and the corner ornaments of a window's frame reach into it.
constexpr float frameBand = 30;

/// Where an announcement that comes now stands: below all that show already; none while it has
/// to wait.
std::optional<Bounds> placeFor(Popups& layer, Bounds home, bool isUrgent = false);
/// Where an answer to the player's tap that comes now stands clear of every frame as well as of
/// what is read; none where no such place is free, as in a window that fills the screen, so that
/// the caller may try a smaller form of it before it settles for `placeFor`.
std::optional<Bounds> placeClearOfAllFor(Popups& layer, Bounds home);
/// Lets those that come later know where it rests, and steps aside for what is read and pressed.
/// Call it once the window is shown, which hides it while it waits; its `stay` stands still
/// meanwhile, so that it is seen for all of its time.
void claimPlace(Popups& layer, Window& window, const Bounds& home,
                const std::optional<Bounds>& place, Timer stay, bool isUrgent = false);
/// As `claimPlace` for one that keeps the place that it comes to: it comes by `arrive`, now or once
/// a place is free, and is hidden until then.
void claimFixedPlace(Popups& layer, Window& window, const Bounds& home,
                     std::function<void(const Bounds&)> arrive);
/// Once one that kept its place has come, it steps aside as the others do, and its `stay` stands
/// still while it waits.
void settle(Popups& layer, const Window& window, Timer stay);
/// Once it begins to leave, it keeps its place and stands still there until it is gone, so that
/// none comes over it on its way out.
void leave(Popups& layer, const Window& window);
/// Once it is gone at once, the next may stand there.
void givePlaceUp(Popups& layer, const Window& window);

} // namespace orbivane::gameui::corner
