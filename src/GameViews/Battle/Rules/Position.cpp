/*
 * Converts squares to and from text, and measures and lists the squares of the grid. Both listing
 * functions leave out what lies off the board, so callers can index tiles by the results.
 */
#include "GameViews/Battle/Rules/Position.hpp"

#include "Engine/Core/Numbers.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::battle {

std::string Position::text() const {
    return std::to_string(x) + "," + std::to_string(y);
}

std::optional<Position> Position::fromText(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return {};
    const auto column = engine::parseNumber(text.substr(0, comma));
    const auto row = engine::parseNumber(text.substr(comma + 1));
    if (!column || !row)
        return {};
    const Position position{engine::roundToInt(*column), engine::roundToInt(*row)};
    // "3,2" gives column 3, row 2; "7,1" gives none, and so does "0,0", which text() writes for a
    // unit off the board.
    return position.isOnBoard() ? std::optional(position) : std::nullopt;
}

int distanceBetween(Position a, Position b) {
    // An offset of 2 by 1 is 2.24 and counts as 2, but 2 by 2 is 2.83 and counts as 3, though it
    // takes two steps to walk.
    return engine::roundToInt(std::hypot(b.x - a.x, b.y - a.y));
}

std::vector<Position> positionsInRange(Position centre, int range) {
    std::vector<Position> window;
    // The centre is included. Around {1,1} with range 1 this leaves {1,1}, {1,2}, {2,1} and {2,2}.
    for (int x = std::max(centre.x - range, 1); x <= std::min(centre.x + range, boardWidth); ++x) {
        for (int y = std::max(centre.y - range, 1); y <= std::min(centre.y + range, boardHeight);
             ++y)
            window.push_back({x, y});
    }
    return window;
}

std::vector<Position> positionsNextTo(Position centre) {
    // The path search tries neighbours in this order, so changing it can change which of several
    // equally short ways is taken.
    static constexpr Position offsets[] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1},
                                           {0, 1}, {1, 0},   {0, -1}, {-1, 0}};
    std::vector<Position> around;
    for (const Position offset : offsets) {
        const Position next{centre.x + offset.x, centre.y + offset.y};
        if (next.isOnBoard())
            around.push_back(next);
    }
    return around;
}

} // namespace orbivane::battle
