/// How the board stands back while a window or a panel lies beside it, so that nothing of it is
/// hidden.
#pragma once

#include "Engine/Display/Geometry.hpp"
#include "Utils/Common.hpp"

namespace orbivane::battle {

class BoardView;

/// Where the board and all that stands on it may be drawn: inside the visible screen and left of
/// `edge`.
engine::Bounds roomLeftOf(float edge);
/// Where the board and all that stands on it may be drawn: below `edge`, and no nearer to the
/// player than the rules put the board, since the controls of the turn lie below it.
engine::Bounds roomBelow(const BoardView& board, float edge);

/// Shrinks the board, with its figures as they are drawn, just enough to fit the room, and moves it
/// the least way into it, at once or over `time`; a board that fits already stands in its place.
void standWithin(BoardView& board, const engine::Bounds& room, Millis time = {});

/// Brings the board back to where the rules put it.
void standInPlace(BoardView& board, Millis time = 350ms);

} // namespace orbivane::battle
