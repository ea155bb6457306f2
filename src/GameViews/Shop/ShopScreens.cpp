#include "GameViews/Screens.hpp"

namespace orbivane {

void registerShopScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
