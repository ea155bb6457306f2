/*
 * Shows a puzzle of hidden puppeteers as a square board of cells that are uncovered by touch. The
 * rules and the state of play are in `_grid`; this view draws them and passes on the touches.
 * `drawGrid` rebuilds the board from the grid, at the start and after a restart, and each cell
 * then updates itself and the closing text when it is uncovered.
 */
#include "GameViews/Runner/MiniGamePuppeteer.hpp"

#include "GameUi/GameInterface.hpp"
#include "GameUi/gameui.hpp"
#include "Utils/graphics/Shaders.hpp"

namespace orbivane::runner {
namespace {

// Leaves 150 above and below the board; the heading and the restart text sit in the middle of
// those strips, 75 from the edge.
constexpr float gridSide = screenH - 300;
constexpr float textMargin = 75;
constexpr float blocksAcross = 25;
constexpr float pressedValue = 0.7f;

} // namespace

void MiniGamePuppeteer::create() {
    add<Rectangle>(
        {.x = centerX, .y = centerY, .width = screenW, .height = screenH, .color = pColor::black});
    _board = &add<Group>();
    _gameOver = &ui::createText({.group = this,
                                 .text = "Game Over",
                                 .x = centerX,
                                 .y = centerY,
                                 .size = 120,
                                 .color = pColor::green,
                                 .shadow = ui::Shadow{5, 5}});
    ui::createText({.group = this,
                    .text = "RESTART",
                    .x = centerX,
                    .y = screenH - textMargin,
                    .size = 60,
                    .shadow = ui::Shadow{4, 4}})
        .onTap([this] {
            // The new grid must be in place before the drawing, because `addCell` reads the
            // numbers from it at once. The restart text is outside the board and so survives its
            // clearing.
            _grid = PuppeteerGrid();
            drawGrid();
        });
    drawGrid();
}

void MiniGamePuppeteer::willShow() {
    gameui::hidePanels();
}

void MiniGamePuppeteer::drawGrid() {
    _board->clear();
    _gameOver->isVisible = false;
    ui::createText({.group = _board,
                    .text = "Number of Pupeteeres is " + std::to_string(_grid.puppeteers()),
                    .x = centerX,
                    .y = textMargin,
                    .size = 60});
    for (int cell = 0; cell < _grid.size() * _grid.size(); ++cell)
        addCell(cell);
}

void MiniGamePuppeteer::addCell(int cell) {
    const float side = gridSide / float(_grid.size());
    // Cells are numbered down the columns: on a board of side 5, cell 7 is in column 1, row 2,
    // both counted from 0.
    const int column = cell / _grid.size();
    const Vec2 at = Vec2{centerX - gridSide / 2, centerY - gridSide / 2} +
                    Vec2{float(column) + 0.5f, float(cell % _grid.size()) + 0.5f} * side;
    auto& square = _board->add<Rectangle>({.x = at.x,
                                           .y = at.y,
                                           .width = 0.95f * side,
                                           .height = 0.95f * side,
                                           .cornerRadius = 0.05f * side,
                                           .color = pColor::main,
                                           .name = "cell"});
    graphics::applyPixelization(square, blocksAcross);
    // The text is fixed here and merely hidden until the cell is uncovered. A cell with a
    // puppeteer gets an empty one.
    const std::string count =
        _grid.hidesPuppeteer(cell) ? "" : std::to_string(_grid.puppeteersSeenFrom(cell));
    auto& number = ui::createText({.group = _board,
                                   .text = count,
                                   .x = at.x,
                                   .y = at.y,
                                   .size = 50,
                                   .shadow = ui::Shadow{3, 3}});
    number.isVisible = false;

    square.onTouch([this, &square, &number, cell](const Touch& touch) {
        if (touch.began())
            square.takeFocus();
        if (touch.began() && !_grid.isFound(cell))
            square.animate({.time = 100ms, .effect = {{"value", pressedValue}}});
        // A touch that began elsewhere has not given this square the focus, so ending it here
        // uncovers nothing.
        if (touch.ended() && square.hasFocus()) {
            _grid.uncover(cell);
            square.name = "uncovered";
            number.isVisible = true;
            _gameOver->isVisible = _grid.isSolved();
            // After a quick tap the press animation may still be running towards 0.7; it has to
            // stop before the same value is taken to 0.
            square.cancelAnimations();
            square.animate({.time = 200ms, .effect = {{"value", 0}}});
        }
        return true;
    });
}

} // namespace orbivane::runner
