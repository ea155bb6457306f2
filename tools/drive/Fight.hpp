/// Makes the battle player's moves on the screen, by real touches.
#pragma once

#include "drive/Session.hpp"

namespace orbivane::drive {

/// Waits for a battle's scene and plays it, following the tutorial's guide if there is one. Ends
/// when the result, a window or another scene is shown, or after that many touches. With
/// `watchesCoverings` it fails as soon as anything hides what the player reads
/// (`describeCoverings`), at any moment of the play.
void playBattle(Session& session, std::optional<int> touches = {}, bool watchesCoverings = false);

} // namespace orbivane::drive
