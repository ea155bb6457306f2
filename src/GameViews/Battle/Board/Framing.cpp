#include "GameViews/Battle/Board/Framing.hpp"

#include "GameViews/Battle/Board/BoardView.hpp"
#include "Utils/Constants.hpp"

#include <algorithm>

namespace orbivane::battle {
namespace {

/// Between the board and the edges of the screen or of a window beside it.
constexpr float edgeRoom = 16;
/// Between the figures and a panel above them: as much as a figure rises and falls as it idles.
constexpr float headRoom = 4;
const std::string framingTag = "framing";

/// The board's squares where the rules put them, and the figures on them as they are drawn now.
engine::Bounds drawnBounds(const BoardView& board) {
    engine::Bounds all = engine::Bounds::around(board.footing({1, 1}).outline());
    for (int x = 1; x <= boardWidth; ++x)
        for (int y = 1; y <= boardHeight; ++y)
            all = all.united(engine::Bounds::around(board.footing({x, y}).outline()));
    if (const auto figures = board.figuresBounds())
        all = all.united(*figures);
    return all;
}

bool fits(const engine::Bounds& box, const engine::Bounds& room) {
    return box.left >= room.left && box.right <= room.right && box.top >= room.top &&
           box.bottom <= room.bottom;
}

/// How far a box must move, along one side, to lie between `low` and `high`.
float shiftInto(float from, float to, float low, float high) {
    if (from < low)
        return low - from;
    return to > high ? high - to : 0;
}

void stand(BoardView& board, Vec2 place, float scale, Millis time) {
    board.cancelAnimations(framingTag);
    if (time <= 0ms) {
        board.setScale(scale);
        board.moveTo(place);
        return;
    }
    board.animate({.time = time,
                   .x = place.x,
                   .y = place.y,
                   .scale = scale,
                   .easing = Easing::outCubic,
                   .tag = framingTag});
}

} // namespace

engine::Bounds roomLeftOf(float edge) {
    return engine::Bounds{originX(), originY(), edge, originY() + visibleH()}.grown(-edgeRoom);
}

engine::Bounds roomBelow(const BoardView& board, float edge) {
    return {originX() + edgeRoom, edge + headRoom, screenW - originX() - edgeRoom,
            drawnBounds(board).bottom};
}

void standWithin(BoardView& board, const engine::Bounds& room, Millis time) {
    const engine::Bounds drawn = drawnBounds(board);
    if (fits(drawn, room)) {
        standInPlace(board, time);
        return;
    }
    // The board shrinks around its own middle, and then moves the least way into the room.
    const float scale =
        std::min({1.f, room.width() / drawn.width(), room.height() / drawn.height()});
    const Vec2 middle = drawn.center();
    const Vec2 half = Vec2{drawn.width(), drawn.height()} * (scale / 2);
    const Vec2 shift{shiftInto(middle.x - half.x, middle.x + half.x, room.left, room.right),
                     shiftInto(middle.y - half.y, middle.y + half.y, room.top, room.bottom)};
    stand(board, middle - middle * scale + shift, scale, time);
}

void standInPlace(BoardView& board, Millis time) {
    stand(board, {}, 1, time);
}

} // namespace orbivane::battle
