#include "GameViews/Screens.hpp"

namespace orbivane {

void registerStoryScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
