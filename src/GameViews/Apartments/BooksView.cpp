/*
 * Shows a book in a window, with its entries in a left column and the chosen page on a plate
 * beside them. Choosing an entry empties the page group and fills it again. Without a book type in
 * the parameters, the history book opens.
 */
#include "GameViews/Apartments/BooksView.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/Panels/BookPanels.hpp"
#include "GameViews/Apartments/Panels/Columns.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::apartments {
namespace {

constexpr float listWidth = 250;

} // namespace

void BooksView::create() {
    dim();
    gameui::WindowOptions options = standardWindow();
    options.width = 0.85f * screenW;
    gameui::Window& window = createWindow(options);
    Group& content = window.content();

    // takeColumn also moves the left edge of pageBox, so the plate and the handler's copy of the
    // box must come after it.
    Bounds pageBox = innerBox(window);
    auto& list = content.add<TileList>(takeColumn(pageBox, listWidth));
    ui::addScrollSigns(list);
    addPlate(content, pageBox);
    auto& page = content.add<Group>();

    showBookEntries(list, books(params().bookType.value_or(bookIds::history)),
                    [&page, pageBox](const BookPage& chosen) {
                        page.clear();
                        addBookPage(page, pageBox, chosen);
                    });
    // For a book without entries this does nothing, as the list ignores an index it lacks.
    list.choose(0);
    window.show({.animate = gameui::Animate::fade});
}

} // namespace orbivane::apartments
