/*
 * Ties the ids of the ship window, the storage deck and the info view to their classes, so that
 * they can be opened by id.
 */
#include "GameUi/Navigation/ScreenRegistry.hpp"
#include "GameViews/Screens.hpp"
#include "GameViews/Ship/InfoView.hpp"
#include "GameViews/Ship/ShipInsideView.hpp"
#include "GameViews/Ship/ShipView.hpp"

namespace orbivane {

void registerShipScreens(gameui::ScreenRegistry& screens) {
    screens.add<ShipView>(views::ship);
    screens.add<ShipInsideView>(views::shipInside);
    screens.add<InfoView>(views::info);
}

} // namespace orbivane
