/// Puts every screen of the game into the registry. Each area lists its own.
#pragma once

namespace orbivane {

namespace gameui {
class ScreenRegistry;
}

void registerScreens(gameui::ScreenRegistry& screens);

// Defined in each area's folder
void registerStoryScreens(gameui::ScreenRegistry& screens);
void registerOptionsScreens(gameui::ScreenRegistry& screens);
void registerSpaceScreens(gameui::ScreenRegistry& screens);
void registerBattleScreens(gameui::ScreenRegistry& screens);
void registerTutorialScreens(gameui::ScreenRegistry& screens);
void registerShipScreens(gameui::ScreenRegistry& screens);
void registerStockScreens(gameui::ScreenRegistry& screens);
void registerConverterScreens(gameui::ScreenRegistry& screens);
void registerApartmentsScreens(gameui::ScreenRegistry& screens);
void registerShopScreens(gameui::ScreenRegistry& screens);
void registerRunnerScreens(gameui::ScreenRegistry& screens);

} // namespace orbivane
