#include "GameViews/Screens.hpp"

namespace orbivane {

void registerOptionsScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
