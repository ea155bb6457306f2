/*
 * Hands the one registry to each area's function in turn; an area's screens are added by its call
 * here, so a new area needs a line too.
 */
#include "GameViews/Screens.hpp"

namespace orbivane {

void registerScreens(gameui::ScreenRegistry& screens) {
    registerStoryScreens(screens);
    registerOptionsScreens(screens);
    registerSpaceScreens(screens);
    registerBattleScreens(screens);
    registerTutorialScreens(screens);
    registerShipScreens(screens);
    registerStockScreens(screens);
    registerConverterScreens(screens);
    registerApartmentsScreens(screens);
    registerShopScreens(screens);
    registerRunnerScreens(screens);
}

} // namespace orbivane
