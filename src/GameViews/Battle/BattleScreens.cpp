/*
 * Ties BattleView to the battle's view name in the screen registry it is handed.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Battle/BattleView.hpp"
#include "GameViews/Screens.hpp"

namespace orbivane {

void registerBattleScreens(gameui::ScreenRegistry& screens) {
    screens.add<battle::BattleView>(views::battle);
}

} // namespace orbivane
