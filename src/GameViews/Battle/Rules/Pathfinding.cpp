/*
 * Runs a breadth-first search over the eight neighbours of each square, and answers both "where
 * can it go" and "by which way" from that one run. The constructor does the whole search and fills
 * the nodes with parents; pathTo then only walks those parents back. With a target the range no
 * longer limits the spread, and the search stops on reaching it.
 */
#include "GameViews/Battle/Rules/Pathfinding.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

/// Spreads out from a unit, ring by ring, to the edge of its range or until it meets a target.
class Search {
public:
    Search(const Board& board, const TileUnit& unit, std::optional<Position> target = {})
        : _unit(unit) {
        const int range = unit.movementRange();
        node(unit.position) = {.isFound = true, .isClosed = true};
        found.push_back(unit.position);
        // A unit with range 0 finds only its own square, so even pathToward gives it no way to any
        // other.
        if (range <= 0 || target == unit.position)
            return;

        std::vector<Position> open{unit.position};
        for (std::size_t next = 0; next < open.size(); ++next) {
            const Position from = open[next];
            for (const Position to : positionsNextTo(from)) {
                if (node(to).isClosed || (to != target && !board.canEnter(unit, to)))
                    continue;
                reach(to, from);
                if (to == target)
                    return;
                // With range 2 from {1,1}, {2,2} is one step away and spreads on, while {3,3} is
                // found at step 2 and goes no further. Such an edge square stays unclosed, so a
                // later neighbour may replace its parent, at the same step count.
                if (target || node(to).steps < range) {
                    node(to).isClosed = true;
                    open.push_back(to);
                }
            }
        }
    }

    std::optional<Path> pathTo(Position to) {
        if (!node(to).isFound)
            return {};
        Path path;
        for (Position at = to; at != _unit.position; at = node(at).parent)
            path.push_back(at);
        // For a way over {2,2} and {3,3} to {4,4} this gives {3,3}, {4,4}. For an adjacent square
        // the first entry is the unit's own.
        if (_unit.isPolzun() && !path.empty())
            return Path{node(to).parent, to}; // It burrows to the last square but one.
        std::ranges::reverse(path);
        return path;
    }

    std::vector<Position> found;

private:
    struct Node {
        bool isFound = false;
        bool isClosed = false;
        int steps = 0;
        Position parent = {};
    };

    Node& node(Position position) { return _nodes.at(indexOf(position)); }

    void reach(Position to, Position from) {
        if (!node(to).isFound)
            found.push_back(to);
        node(to) = {.isFound = true, .steps = node(from).steps + 1, .parent = from};
    }

    const TileUnit& _unit;
    std::array<Node, std::size_t{boardWidth}* boardHeight> _nodes = {};
};

} // namespace

std::vector<Position> reachableSquares(const Board& board, const TileUnit& unit) {
    return Search(board, unit).found;
}

std::optional<Path> calculateMovementPath(const Board& board, const TileUnit& unit, Position to) {
    return Search(board, unit).pathTo(to);
}

std::optional<Path> pathToward(const Board& board, const TileUnit& unit, Position target) {
    return Search(board, unit, target).pathTo(target);
}

} // namespace orbivane::battle
