/*
 * Turns a flight, landing, battle or run into a loss of armor or food, applies it to the model at
 * once and answers a report with the texts and prices to show. implementDamage() picks the kind of
 * loss and makes sure there is a ship, which crash() and scrape() then use without a test of their
 * own. Prices are written as negative amounts.
 */
#include "GameModel/ManagerDamages.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>

namespace orbivane {
namespace {

constexpr int crashTitles = 7;
constexpr int leastCrashPercent = 10;
constexpr int mostCrashPercent = 20;
constexpr double meal = 5;

} // namespace

std::optional<DamageReport> ManagerDamages::implementDamage(DamageType type) {
    if (GLOBALS().videoMode || !_model.getShip())
        return std::nullopt;
    switch (type) {
    case DamageType::galaxyFly:
        return crash();
    case DamageType::galaxyLanding:
        return scrape();
    case DamageType::personFly:
        return eat("damage_ship_apartments_food_1");
    case DamageType::personBattle:
        return eat("damage_ship_apartments_food_3");
    case DamageType::personRunner:
        return eat("damage_ship_apartments_food_4");
    }
    return std::nullopt;
}

DamageReport ManagerDamages::crash() {
    const int title = engine::random().between(1, crashTitles);
    const int percent = engine::random().between(leastCrashPercent, mostCrashPercent);
    GameModule& hull = _model.getShip()->stock();
    // The percentage is taken of the full armor, but no more is lost than is left: 15% of 200 is
    // 30, yet a hull down to 12 loses 12.
    const double loss = std::min(roundHalfUp(hull.maxValue(features::armor) * percent / 100),
                                 hull.currentValue(features::armor));
    hull.incCurrentValueForOption(-loss, features::armor);
    return {.t1 = LOC("damage_galaxy_fly_" + std::to_string(title)) + "\n" +
                  LOC("ship.damagedShip") + ".",
            .t2 = LOC("damage_price"),
            .prices = {{features::armor, 0 - loss}}};
}

DamageReport ManagerDamages::scrape() {
    _model.getShip()->stock().incCurrentValueForOption(-landingScrape, features::armor);
    return {.t1 = LOC("damage_galaxy_landing_1"), .prices = {{features::armor, -landingScrape}}};
}

DamageReport ManagerDamages::eat(std::string_view titleKey) {
    // With 3 food left the meal costs 3, so a small store is emptied instead of the cost being
    // refused.
    const double loss = std::min(meal, _model.mainResourceAmount(features::food));
    // Subtracting from 0 keeps a loss of nothing at plain 0, where negating it would give -0.
    const Resources eaten = {{features::food, 0 - loss}};
    _model.incMainResources(eaten);
    return {.t1 = LOC(titleKey), .prices = eaten};
}

} // namespace orbivane
