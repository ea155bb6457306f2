/// A place on the board of six columns by five rows, and the geometry of that grid.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbivane::battle {

inline constexpr int boardWidth = 6;
inline constexpr int boardHeight = 5;
/// The army is placed in the columns up to this one.
inline constexpr int placementColumns = boardWidth / 2;

/// Columns and rows count from 1, row 5 being the nearest. {0, 0} is off the board: where the ship
/// is, and a unit that has not been placed.
struct Position {
    int x = 0;
    int y = 0;

    bool isOnBoard() const { return x >= 1 && x <= boardWidth && y >= 1 && y <= boardHeight; }
    /// As files write it: "3,2".
    std::string text() const;
    /// None unless the text names a square of the board.
    static std::optional<Position> fromText(std::string_view text);

    // clang-tidy mistakes the zero that a defaulted comparison compares with for a pointer.
    auto operator<=>(const Position&) const = default; // NOLINT(modernize-use-nullptr)
};

/// As the crow flies, rounded: a diagonal neighbour is at distance 1.
int distanceBetween(Position a, Position b);

/// The squares whose column and row each differ by at most `range`, column by column.
std::vector<Position> positionsInRange(Position centre, int range);

/// The up to eight squares around, the diagonal ones first.
std::vector<Position> positionsNextTo(Position centre);

} // namespace orbivane::battle
