#include "GameViews/Battle/Board/Framing.hpp"

#include "GameViews/Battle/Board/BoardView.hpp"
#include "Utils/Constants.hpp"

#include <algorithm>

namespace orbivane::battle {
namespace {

/// Between the board and the room's edges: badges and wide figures reach beyond their squares.
constexpr float edgeRoom = 16;
constexpr Millis returnTime = 350ms;
const std::string framingTag = "framing";

/// The board's squares where the rules put them, with room around them.
engine::Bounds squaresOf(const BoardView& board) {
    engine::Bounds all = engine::Bounds::around(board.footing({1, 1}).outline());
    for (int x = 1; x <= boardWidth; ++x)
        for (int y = 1; y <= boardHeight; ++y)
            all = all.united(engine::Bounds::around(board.footing({x, y}).outline()));
    return all.grown(edgeRoom);
}

} // namespace

engine::Bounds roomLeftOf(float edge) {
    return {originX(), originY(), edge, originY() + visibleH()};
}

void standWithin(BoardView& board, const engine::Bounds& room) {
    board.cancelAnimations(framingTag);
    const engine::Bounds squares = squaresOf(board);
    if (squares.left >= room.left && squares.right <= room.right) {
        board.setScale(1);
        board.moveTo({});
        return;
    }
    // The board shrinks around its own middle, which moves across into the room's middle.
    const float scale = std::min(1.f, room.width() / squares.width());
    const Vec2 middle = squares.center();
    board.setScale(scale);
    board.moveTo(Vec2{room.center().x, middle.y} - middle * scale);
}

void standInPlace(BoardView& board) {
    board.cancelAnimations(framingTag);
    board.animate({.time = returnTime,
                   .x = 0,
                   .y = 0,
                   .scale = 1,
                   .easing = Easing::outCubic,
                   .tag = framingTag});
}

} // namespace orbivane::battle
