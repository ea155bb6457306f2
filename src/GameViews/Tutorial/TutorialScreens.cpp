#include "GameViews/Screens.hpp"

namespace orbivane {

void registerTutorialScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
