#include "GameViews/Screens.hpp"

namespace orbivane {

void registerApartmentsScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
