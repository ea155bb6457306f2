/*
 * Divides a window into columns and runs a scrolling list of tiles. The column helpers work from
 * left to right, with takeColumn shrinking the box that the next call receives. The list keeps,
 * for each tile, pointers to the nodes it recolours or lights. Taps and choices made by code both
 * pass through choose, which checks them, moves the light and then calls the handler.
 */
#include "GameViews/Apartments/Panels/Columns.hpp"

#include "GameUi/gameui.hpp"

#include <algorithm>

namespace orbivane::apartments {
namespace {

constexpr Vec2 windowMargin{36, 40};
constexpr float columnGap = 8;

constexpr float titleBar = 64;
constexpr float titleMiddle = 34;
constexpr float textMargin = 20;
constexpr float imageSize = 82;

} // namespace

Bounds innerBox(const gameui::Window& window) {
    const Bounds frame = window.frame();
    return {frame.left + windowMargin.x, frame.top + windowMargin.y, frame.right - windowMargin.x,
            frame.bottom - windowMargin.y};
}

// The box is changed in place: cutting 250 from one that runs from 100 to 900 returns 100 to 350
// and leaves 358 to 900. The width must leave room for the gap.
Bounds takeColumn(Bounds& box, float width) {
    Bounds column = box;
    column.right = column.left + width;
    box.left = column.right + columnGap;
    return column;
}

Group& addPlate(Group& group, Bounds box) {
    return gameui::createFrame(group, {.box = box, .type = gameui::WindowType::info});
}

TileList::TileList(Bounds box) : ScrollView(engine::scrollOver(box, false)) {}

void TileList::setTiles(const std::vector<Tile>& tiles, float height, ChoiceHandler onChosen) {
    // The rows point to nodes inside the content, so the two must be emptied together.
    content().clear();
    _rows.clear();
    _onChosen = std::move(onChosen);
    // The index is the number of rows before this one is added, so it starts at 0 and matches the
    // row's place in the vector, as choose requires.
    for (const Tile& tile : tiles)
        _rows.push_back(addRow(tile, _rows.size(), height));
    setScrollLength(height * float(tiles.size()));
    // A new set of tiles starts at the top, wherever the old one had been scrolled to.
    scrollTo(0);
}

TileList::Row TileList::addRow(const Tile& tile, std::size_t index, float height) {
    // The group sits at the row's centre, and its children are placed around that point. With a
    // height of 160, row 0 is centred at 80 and row 2 at 400.
    auto& group = content().add<Group>({.x = size.width / 2, .y = (float(index) + 0.5f) * height});
    gameui::createFrame(group,
                        {.box = Bounds::centered({size.width, height}), .titleHeight = titleBar});

    const bool isPictured = !tile.image.empty();
    const float textWidth = size.width - 2 * textMargin - 8;
    // The middle of the space between the title bar and the bottom margin: at a height of 160 that
    // space runs from -16 to 60, so its middle is 22.
    const float bodyY = (titleBar - textMargin) / 2;
    auto& light = ui::createImageRect({.group = group,
                                       .image = ui::interfaceImage("kauta-chosen"),
                                       .y = bodyY,
                                       .width = textWidth,
                                       .height = height - titleBar,
                                       .hide = true});
    auto& title = ui::createText({.group = group,
                                  .text = isPictured ? ui::upper(tile.title) : tile.title,
                                  .y = titleMiddle - height / 2,
                                  .size = isPictured ? 28.0f : 20.0f,
                                  .font = isPictured ? pFont::panel : pFont::main,
                                  .maxWidth = textWidth});
    // Holds for a pictured tile, whose title changes colour when chosen. Without a picture the
    // subtitle takes over as the caption, with yellow as its lit colour.
    Row row{&title, pColor::green, &light};
    if (isPictured) {
        // The image shrinks in a low row: a height of 160 leaves 76, which is less than the usual
        // 82.
        ui::createImageRect({.group = group,
                             .image = tile.image,
                             .y = bodyY,
                             .width = std::min(imageSize, height - titleBar - textMargin),
                             .showsAThing = true});
    } else {
        row.litColor = pColor::yellow;
        row.caption = &ui::createText({.group = group,
                                       .text = ui::upper(tile.subTitle),
                                       .y = bodyY,
                                       .width = textWidth,
                                       .size = 26,
                                       .font = pFont::panel,
                                       .text_align = TextAlign::center,
                                       .maxHeight = height - titleBar - textMargin});
    }
    // The button covers the whole row, so a tap anywhere on the tile counts.
    ui::createButton({.group = group,
                      .name = tile.name,
                      .width = size.width,
                      .height = height,
                      .onpress = [this, index] { choose(index); }});
    return row;
}

void TileList::choose(std::size_t index) {
    // The index test makes a choice on an empty list harmless. The acceptsChoice test also stops
    // choices made by code, not just taps.
    if (index >= _rows.size() || (acceptsChoice && !acceptsChoice()))
        return;
    for (const Row& row : _rows) {
        // Addresses are compared, which works because row is a reference into the same vector; a
        // copy would never match.
        const bool isChosen = &row == &_rows[index];
        row.caption->setTextColor(isChosen ? row.litColor : pColor::main);
        row.light->isVisible = isChosen;
    }
    // The handler comes after the loop, so it finds the light already moved and may replace the
    // tiles without disturbing the walk over the rows. Choosing the lit tile again calls it again.
    callIfSet(_onChosen, index);
}

} // namespace orbivane::apartments
