/*
 * Chooses between two bars for the orbited body, charge or descent, and hands the chosen one to
 * the hud. Both report back through the same wrapper, which closes the bar and acts only on a yes.
 * The callbacks hold `model` and `hud` by reference, so both must outlive the open bar.
 */
#include "GameViews/Space/OrbitBar.hpp"

namespace orbivane::space {

void showOrbitBar(SpaceSceneModel& model, MapHud& hud, const Planet& planet, Callback onDescend) {
    const auto closingThen = [&hud](Callback action) {
        return [&hud, action = std::move(action)](bool confirmed) {
            // The bar closes first, whatever the answer. In the opposite order, a bar opened by
            // the action would be closed again at once.
            hud.removeInfoWindow();
            if (confirmed)
                action();
        };
    };
    // A van or a station is headed by its name like any planet; its description belongs to the map.
    const std::string title = localizationForKey(planet.name());
    const std::string description = localizationForKey(planet.descriptionOrbit());

    // Charging takes precedence: where it is possible, no way down is offered and `onDescend` is
    // dropped uncalled.
    if (canChargeAt(planet))
        return hud.setBar(gameui::showPlanetOrbitInfoChargeWindow(
            {.group = hud.bars(),
             .text = "space.doChargeFromPlanet",
             .name = title,
             .descriptionText = description,
             .tripPrice = chargePrice(),
             .onstartcharge = closingThen([&model] { model.charge(); })}));

    hud.setBar(gameui::showPlanetOrbitInfoWindow(
        {.group = hud.bars(),
         .text = isStation(planet) ? "space.doFlyToUfo" : "space.doFlyToOrbit",
         .name = title,
         .descriptionText = description,
         .tripPrice = doFlyToOrbitPrice(),
         .isLandingAvaliablel = checkShipforAvaliableLanding(planet),
         .onstartfly = closingThen(std::move(onDescend))}));
}

} // namespace orbivane::space
