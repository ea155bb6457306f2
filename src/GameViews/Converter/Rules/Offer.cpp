/*
 * Works out what a conversion costs, its chance, its yield and its duration, before anything is
 * paid. `calculateConvertation` builds the offer from the load and the policy; `carryOut` later
 * rolls against its chance and draws from its yields. Prices are negative amounts.
 */
#include "GameViews/Converter/Rules/Offer.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::converter {
namespace {

namespace lists = ResourceTypes::stock;

/// The power at which a container gives just what it holds.
constexpr double evenPower = 50;
constexpr double yieldSpreadPercent = 10;
// Full power leaves a chance of 90, which is just enough to be certain.
constexpr double upgradeRisk = 10;

constexpr int minute = 60;

// A base of 100 at full power has a mean of 150. A reagent worth 20 lifts it to 180, and the
// spread of 18 gives 162 to 198.
Yield yieldOf(const Load& load, ResourceType option) {
    const int base = valueForObjectWithOption(*load.object, option);
    if (base == 0)
        return {option};
    double mean = yieldAtPower(base, load.power);
    if (load.item)
        mean += mean * load.item->currentValue(option) / 100;
    const double spread = mean * yieldSpreadPercent / 100;
    const double low = std::max(mean - spread, 0.0);
    // The high bound is kept at least 1 above the low one before rounding, so a mean of 1 offers
    // 1-2 and not 1-1.
    return {option, roundToInt(low), roundToInt(std::max(mean + spread, low + 1))};
}

Offer repairOffer(const Load& load) {
    const double cost = repairCost(*load.object, features::minerals);
    // Here the power is an amount of minerals: 30 of the 40 needed give a quality of 75. Spending
    // more than the cost cannot pass 100, and a robot that needs no minerals is repaired fully.
    const double quality = cost > 0 ? std::min(100.0, roundHalfUp(load.power * 100 / cost)) : 100;
    return {.prices = {{features::minerals, -roundToInt(load.power)},
                       {features::energy, -repairCost(*load.object, features::energy)},
                       {features::metals, -repairCost(*load.object, features::metals)}},
            .power = quality,
            .chanceValue = quality};
}

double chanceOf(const Load& load) {
    switch (load.action) {
    case Action::update:
        return load.item ? std::max(load.power - upgradeRisk, 0.0) : 0;
    case Action::demount:
        // The item is optional here; without one the chance equals the power.
        return load.power - (load.item ? load.item->currentValue(features::crash) : 0);
    case Action::unfreeze: {
        // The risk belongs to the capsule, not to the reagent.
        const Resource* risk = load.object->getCurrentObjectForOption(features::crash);
        return load.item && risk ? std::max(load.power - risk->getValue(), 0.0) : 0;
    }
    default:
        return load.power;
    }
}

double baseAmount(const GameObject& object, ResourceType option) {
    const ResourceType kind = object.unitType();
    // These hold their amounts directly; for anything else the amount is derived from its armor,
    // life or price.
    if (kind == lists::containers || kind == lists::reagents)
        return object.currentValue(option);
    if (option == features::metals)
        return object.maxValue(features::armor) / 2;
    if (option == features::food && kind != lists::spacesuits)
        return object.maxValue(features::life) / 2;
    if (option == features::minerals)
        return std::abs(amountOf(object.price(), option)) / 10;
    return 0;
}

} // namespace

std::string Yield::text() const {
    return high == 0 ? "0" : std::to_string(low) + "-" + std::to_string(high);
}

Offer calculateConvertation(const Load& load, const ConverterPolicy& policy) {
    if (load.action == Action::none || load.action == Action::ask)
        return {.prices = {{features::food, 0}}};
    // Has to come before the general price, which would take the minerals in `power` for per cent.
    if (load.action == Action::repair)
        return repairOffer(load);

    const bool takesFood = load.action == Action::update && trainsOnFood(*load.object);
    Offer offer{.prices = {{takesFood ? features::food : features::energy,
                            -load.power * policy.pricePerPower}},
                .power = load.power,
                .chanceValue = chanceOf(load)};
    if (load.action == Action::container) {
        for (ResourceType option : checkOptionsForItem(*load.object))
            offer.resources.push_back(yieldOf(load, option));
    }
    return offer;
}

int totalProgressTimeForUnit(const Load& load, const ConverterPolicy& policy) {
    if (policy.isInstantInVideoMode && GLOBALS().videoMode)
        return 0;
    switch (load.action) {
    case Action::update: {
        // Each medal takes a minute longer than the one before.
        const auto component = load.component();
        const int medals = medalsOf(*load.object) + (component ? component->medals() : 0);
        // Medals already installed count too: 2 in the unit and 1 in the component make 60 * 3 * 4
        // / 2 = 360 seconds.
        return minute * medals * (medals + 1) / 2;
    }
    case Action::repair:
        return minute;
    case Action::unfreeze:
        return 10 * minute;
    default:
        return 5 * minute;
    }
}

std::vector<ResourceType> checkOptionsForItem(const GameObject& item) {
    if (item.unitType() == lists::reagents && item.hasCurrentOption(features::freeze))
        return {features::freeze};
    return {features::metals, features::food, features::minerals};
}

int valueForObjectWithOption(const GameObject& object, ResourceType option) {
    // Rounding up keeps small amounts alive: a maximum armor of 25 gives 13 metals, and 0 is left
    // to mean none.
    return int(std::ceil(baseAmount(object, option)));
}

// Full power gives one and a half times the base, and the lowest power of 10 gives 60 per cent of
// it.
double yieldAtPower(double base, double power) {
    return base + base * (power - evenPower) / 100;
}

} // namespace orbivane::converter
