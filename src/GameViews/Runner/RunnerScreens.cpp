#include "GameViews/Screens.hpp"

namespace orbivane {

void registerRunnerScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
