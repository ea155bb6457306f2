#include "GameViews/Screens.hpp"

namespace orbivane {

void registerBattleScreens(gameui::ScreenRegistry&) {}

} // namespace orbivane
