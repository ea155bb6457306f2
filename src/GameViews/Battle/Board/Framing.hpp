/// How the board stands back while a window lies at its side, so that nothing of it is hidden.
#pragma once

#include "Engine/Display/Geometry.hpp"

namespace orbivane::battle {

class BoardView;

/// Where the board and all that stands on it may be drawn: inside the visible screen and left of
/// `edge`.
engine::Bounds roomLeftOf(float edge);

/// Shrinks the board and moves it into the room, at once, so that the player sees every square
/// while choosing where to stand; a board that fits already stays where it is.
void standWithin(BoardView& board, const engine::Bounds& room);

/// Brings the board back to where the rules put it.
void standInPlace(BoardView& board);

} // namespace orbivane::battle
