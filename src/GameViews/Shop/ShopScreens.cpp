/*
 * Registers the shop and the sale shop with the screen registry, each under its own view name.
 */
#include "GameViews/Screens.hpp"

#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Shop/SaleShopView.hpp"
#include "GameViews/Shop/ShopDetailView.hpp"

namespace orbivane {

void registerShopScreens(gameui::ScreenRegistry& screens) {
    screens.add<shop::ShopDetailView>(views::shop);
    screens.add<shop::SaleShopView>(views::saleShop);
}

} // namespace orbivane
