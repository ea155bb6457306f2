/// Where a unit can walk, and by which way. Each step goes to one of the eight squares around.
#pragma once

#include "GameViews/Battle/Rules/Board.hpp"

namespace orbivane::battle {

/// The squares to step on, in order.
using Path = std::vector<Position>;

/// The squares within the unit's movement range, its own first.
std::vector<Position> reachableSquares(const Board& board, const TileUnit& unit);

/// The way to one of those; none to any other square.
std::optional<Path> calculateMovementPath(const Board& board, const TileUnit& unit, Position to);

/// The way to a square however far, which ends on it even when it is taken or impassable.
std::optional<Path> pathToward(const Board& board, const TileUnit& unit, Position target);

} // namespace orbivane::battle
