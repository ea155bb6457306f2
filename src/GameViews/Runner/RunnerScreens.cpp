/*
 * Puts the ore run and the puppeteer puzzle on the registry, each under the view name that stands
 * for it.
 */
#include "GameViews/Screens.hpp"

#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Runner/MiniGamePuppeteer.hpp"
#include "GameViews/Runner/RunnerView.hpp"

namespace orbivane {

void registerRunnerScreens(gameui::ScreenRegistry& screens) {
    screens.add<runner::RunnerView>(views::runner);
    screens.add<runner::MiniGamePuppeteer>(views::miniGamePuppeteer);
}

} // namespace orbivane
