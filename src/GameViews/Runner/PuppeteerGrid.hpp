/// A puzzle: puppeteers hide in a grid, and every other cell counts those in line with it.
#pragma once

#include <vector>

namespace orbivane::runner {

/// Cells are numbered column by column, from 0.
class PuppeteerGrid {
public:
    /// Draws a size and the puppeteers' places.
    PuppeteerGrid();

    int size() const { return _size; }
    int puppeteers() const;
    bool hidesPuppeteer(int cell) const { return _cells.at(cell).hidesPuppeteer; }
    /// Those in its row, its column and both its diagonals.
    int puppeteersSeenFrom(int cell) const;

    bool isFound(int cell) const { return _cells.at(cell).isFound; }
    void uncover(int cell) { _cells.at(cell).isFound = true; }
    bool isSolved() const;

private:
    struct Cell {
        bool hidesPuppeteer = false;
        bool isFound = false;
    };

    int _size;
    std::vector<Cell> _cells;
};

} // namespace orbivane::runner
