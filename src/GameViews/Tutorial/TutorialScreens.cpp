/*
 * Ties views::startBattle to StartBattleView, so that the registry knows the opening battle's
 * screen.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Screens.hpp"
#include "GameViews/Tutorial/StartBattleView.hpp"

namespace orbivane {

void registerTutorialScreens(gameui::ScreenRegistry& screens) {
    screens.add<tutorial::StartBattleView>(views::startBattle);
}

} // namespace orbivane
