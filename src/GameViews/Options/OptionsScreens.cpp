/*
 * Adds the options window and its support window to the screen registry, each under its view name.
 */
#include "GameViews/Screens.hpp"

#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Options/OptionsView.hpp"

namespace orbivane {

void registerOptionsScreens(gameui::ScreenRegistry& screens) {
    screens.add<options::OptionsView>(views::options);
    screens.add<options::OptionsSupport>(views::optionsSupport);
}

} // namespace orbivane
