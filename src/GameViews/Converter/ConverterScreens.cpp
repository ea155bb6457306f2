#include "GameViews/Screens.hpp"

namespace orbivane {

void registerConverterScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
