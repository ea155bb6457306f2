/*
 * Registers the stock detail view under its view name, for navigation to open.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Screens.hpp"
#include "GameViews/Stock/StockDetailView.hpp"

namespace orbivane {

void registerStockScreens(gameui::ScreenRegistry& screens) {
    screens.add<stock::StockDetailView>(views::stockDetail);
}

} // namespace orbivane
