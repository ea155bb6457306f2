/*
 * Turns book entries into tiles, and a page into a scrolling sheet. A chosen tile's index leads
 * back to its entry, whose page goes to the caller's handler; that handler can then draw it with
 * addBookPage. The sheet is stacked from the top, with the text placed by where the image ends.
 */
#include "GameViews/Apartments/Panels/BookPanels.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/Panels/Columns.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <algorithm>

namespace orbivane::apartments {
namespace {

/// Of the plate on which the page lies.
constexpr float rim = 14;
constexpr float imageMargin = 4;
constexpr float textMargin = 16;

/// Answers where the image ends; 0 when there is none to show.
float addImage(Group& sheet, float pageWidth, const BookPage& page) {
    // The first path that exists wins. An empty list of paths ends the same way as one whose files
    // are all missing.
    const auto path = std::ranges::find_if(page.imagePaths, ui::imageExists);
    if (path == page.imagePaths.end())
        return 0;
    const auto [width, height] = page.imageSize;
    // Images are shrunk but not enlarged. On a page 608 wide, an 800 by 296 image gets a scale of
    // 0.75 and becomes 600 by 222, so it ends at 226.
    const float scale = std::min(1.0f, (pageWidth - 2 * imageMargin) / width);
    ui::createImageRect({.group = sheet,
                         .image = *path,
                         .x = pageWidth / 2,
                         .y = imageMargin,
                         .width = width * scale,
                         .height = height * scale,
                         .align = anchors::top,
                         .showsAThing = true,
                         .name = "illustration"});
    return imageMargin + height * scale;
}

} // namespace

void showBookEntries(TileList& list, std::vector<BookEntry> entries,
                     std::function<void(const BookPage&)> onChosen) {
    std::vector<Tile> tiles;
    tiles.reserve(entries.size());
    // The tile's number comes from the size before it is added, so the first is 1. Tiles keep the
    // order of the entries, which the index in the handler depends on.
    for (const BookEntry& entry : entries)
        tiles.push_back({.name = "entry" + std::to_string(tiles.size() + 1),
                         .title = entry.title,
                         .subTitle = entry.subTitle});
    // The entries move into the handler only after the loop has read them. The handler then owns
    // them, so a page passed to onChosen lasts only as long as the list keeps this handler.
    list.setTiles(tiles, tileHeight,
                  [entries = std::move(entries), onChosen = std::move(onChosen)](
                      std::size_t index) { onChosen(entries[index].page); });
}

void addBookPage(Group& group, Bounds box, const BookPage& page) {
    // Shrinking the box first keeps the scrolling area off the rim of the plate.
    box = {box.left + rim, box.top + rim, box.right - rim, box.bottom - rim};
    auto& scroll = group.add<engine::ScrollView>(engine::scrollOver(box));
    // Without an image the text starts at 16; after an image that ends at 226 it starts at 242.
    const float textTop = addImage(scroll.content(), box.width(), page) + textMargin;
    const auto& text = ui::createText({.group = scroll.content(),
                                       .text = page.text,
                                       .x = textMargin,
                                       .y = textTop,
                                       .width = box.width() - 2 * textMargin,
                                       .size = 24,
                                       .color = pColor::wcaption,
                                       .align = anchors::topLeft});
    // The length depends on the height of the finished text, so it can be set only once the text
    // exists.
    scroll.setScrollLength(textTop + text.height() + textMargin);
    ui::addScrollSigns(scroll);
}

} // namespace orbivane::apartments
