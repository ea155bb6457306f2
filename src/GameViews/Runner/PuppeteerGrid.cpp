/*
 * Hides puppeteers at random in a square grid and counts those in line with a cell. The
 * constructor settles their places for good; afterwards only isFound changes, and the puzzle is
 * solved once each hiding cell is uncovered.
 */
#include "GameViews/Runner/PuppeteerGrid.hpp"

#include "Engine/Core/Runtime.hpp"

#include <algorithm>

namespace orbivane::runner {

PuppeteerGrid::PuppeteerGrid()
    : _size(engine::random().between(3, 6)), _cells(std::size_t(_size) * std::size_t(_size)) {
    const int count = engine::random().between(_size * 3 / 2, _size * 2);
    for (int placed = 0; placed < count; ++placed) {
        // The draw leaves as many cells after it as are taken, so a free one follows.
        int cell = engine::random().between(1, _size * _size - placed) - 1;
        // With 9 cells and 2 placed, the draw ends at cell 6; if 6 and 7 are taken, the walk stops
        // at 8.
        while (hidesPuppeteer(cell))
            ++cell;
        _cells[cell].hidesPuppeteer = true;
    }
}

int PuppeteerGrid::puppeteers() const {
    return int(std::ranges::count_if(_cells, &Cell::hidesPuppeteer));
}

int PuppeteerGrid::puppeteersSeenFrom(int cell) const {
    int seen = 0;
    for (int other = 0; other < _size * _size; ++other) {
        const int across = std::abs(other / _size - cell / _size);
        const int down = std::abs(other % _size - cell % _size);
        // At size 4, cells 1 and 6 are one column and one row apart, so they share a diagonal.
        if (hidesPuppeteer(other) && (across == 0 || down == 0 || across == down))
            ++seen;
    }
    return seen;
}

bool PuppeteerGrid::isSolved() const {
    return std::ranges::all_of(
        _cells, [](const Cell& cell) { return !cell.hidesPuppeteer || cell.isFound; });
}

} // namespace orbivane::runner
