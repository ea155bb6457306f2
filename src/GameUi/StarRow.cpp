#include "GameUi/StarRow.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {

Group& createStarRow(const StarRowOptions& options) {
    auto& row = options.group->add<Group>({.x = options.x, .y = options.y, .name = "stars"});
    row.anchorsChildren = true;
    row.anchor = options.align;
    // A level or a medal is read as a figure is, so what comes over the screen keeps off it.
    row.showsAThing = true;

    // Rows of even length: a last star left alone on a row of its own reads as broken.
    const int rows = options.perRow > 0 ? (options.count + options.perRow - 1) / options.perRow : 1;
    const int perRow = std::max(1, (options.count + rows - 1) / rows);
    // From the last to the first, so that filled stars lie on top of empty ones.
    for (int index = options.count - 1; index >= 0; --index) {
        const int line = index / perRow;
        ui::createImageRect(
            {.group = row,
             .image = ui::interfaceImage(index < options.filled ? "lstar-f" : "lstar-e"),
             .x = options.spacing * float(index % perRow),
             .y = options.rowSpacing * float(line),
             .width = options.size,
             .height = options.size});
    }
    return row;
}

} // namespace orbivane::gameui
