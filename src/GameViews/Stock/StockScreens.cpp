#include "GameViews/Screens.hpp"

namespace orbivane {

void registerStockScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
