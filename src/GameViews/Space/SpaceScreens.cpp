#include "GameViews/Screens.hpp"

namespace orbivane {

void registerSpaceScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
