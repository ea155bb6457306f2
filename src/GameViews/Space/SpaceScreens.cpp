/*
 * Ties the view keys of the space map and the shuttle landing to the classes that show them.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Screens.hpp"
#include "GameViews/Space/ShuttleLandingView.hpp"
#include "GameViews/Space/SpaceScene.hpp"

namespace orbivane {

void registerSpaceScreens(gameui::ScreenRegistry& screens) {
    screens.add<space::SpaceScene>(views::space);
    screens.add<space::ShuttleLandingView>(views::shuttleLanding);
}

} // namespace orbivane
