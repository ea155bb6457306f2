/*
 * Builds a captioned window 85% as wide as the screen and places the trait list inside its frame.
 */
#include "GameViews/Apartments/CharactersView.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/Panels/TraitList.hpp"

namespace orbivane::apartments {

void CharactersView::create() {
    dim();
    gameui::WindowOptions options = standardWindow();
    options.width = 0.85f * screenW;
    options.caption = ui::Caption{.text = LOC("ship.apartments.characters")};
    gameui::Window& window = createWindow(options);

    const Bounds frame = window.frame();
    // The list is inset by 100 at the top but by 40 at the bottom, which leaves room for the
    // caption.
    addTraitList(window.content(),
                 {frame.left + 55, frame.top + 100, frame.right - 55, frame.bottom - 40});
    window.show({.animate = gameui::Animate::fade});
}

} // namespace orbivane::apartments
