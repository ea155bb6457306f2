#include "GameViews/Screens.hpp"

namespace orbivane {

void registerShipScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
