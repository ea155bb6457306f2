/// Putting the army on the board before the fight.
#pragma once

#include "GameViews/Battle/Rules/Board.hpp"

namespace orbivane::battle {

class Battle;

/// Why a unit may not be put on a square, as the player is told when he drops it there.
enum class PlacementRefusal {
    none,
    /// Beyond the columns of the player's side.
    enemySide,
    /// Somebody stands there already.
    taken,
    /// The unit cannot stand on that ground.
    ground,
};

class Placement {
public:
    explicit Placement(Battle& battle) : _battle(battle) {}

    /// When none of them can be placed, play starts with those already on the board.
    void open(const Board::Units& candidates);
    bool isOpen() const { return _isOpen; }

    /// Those still to be placed.
    Board::Units waiting() const;
    /// The free squares of the player's half that the unit can stand on.
    std::vector<Position> squaresFor(const TileUnit& unit) const;
    bool place(const TileUnit& unit, Position position);
    /// The position must be on the board.
    PlacementRefusal refusal(const TileUnit& unit, Position position) const;

    bool canStart() const;
    /// Leaves behind whoever is not placed.
    void start();

private:
    Battle& _battle;
    bool _isOpen = false;
};

} // namespace orbivane::battle
