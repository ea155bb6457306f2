/*
 * Supplies the default functions that a `ConverterPolicy` points to: the check before power is
 * raised, the loot of a demount and the notice of a shortage. The loot functions read the wreck's
 * conversion data and give nothing where it has none.
 */
#include "GameViews/Converter/Rules/ConverterPolicy.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ViewModel.hpp"

namespace orbivane::converter {
namespace {

constexpr int secondComponentPercent = 40;

} // namespace

ResourceType lacksForPower(const Load& raised) {
    const auto lacks = [](ResourceType type, double needed) {
        // Having exactly the needed amount is enough.
        return needed > GameModel::instance().mainResourceAmount(type);
    };
    if (isHero(*raised.object) && lacks(features::food, raised.power))
        return features::food;
    const bool isGrayPartner =
        raised.action == Action::update && raised.object->unitType() == ResourceTypes::units::gray;
    // A gray partner uses food only while being upgraded; taking one apart runs on energy.
    const ResourceType fuel = isGrayPartner ? features::food : features::energy;
    return lacks(fuel, raised.power / 2) ? fuel : ResourceType();
}

std::vector<ItemKind> drawLootComponent(const GameObject& wreck) {
    const auto& data = wreck.convertationData();
    if (!data || data->lootComponents.empty())
        return {};
    const bool isSecond = engine::random().between(1, 100) <= secondComponentPercent;
    // A wreck with a single component always gives that one, and entries after the second are not
    // drawn.
    return {data->lootComponents[isSecond && data->lootComponents.size() > 1 ? 1 : 0]};
}

Resources drawLootResources(const GameObject& wreck) {
    Resources loot =
        wreck.convertationData() ? wreck.convertationData()->lootResources : Resources();
    for (Resource& entry : loot)
        entry.setValue(entry.getValue());
    return loot;
}

Loot lootByChance(const Load& load, double chance) {
    Loot loot;
    // The player's own robot needs no reagent to yield a component.
    if (load.action == Action::owndemount || load.item)
        loot.components = drawLootComponent(*load.object);
    loot.resources = drawLootResources(*load.object);
    for (Resource& entry : loot.resources)
        entry.setValue(roundHalfUp(entry.getValue() * chance / 100));
    return loot;
}

// The toast is the same for every purchase; the unnamed parameters only make the function fit
// `tellShortage`.
void tellShortageInToast(const ViewModel&, ResourceType missing, Purchase) {
    showShortageToast(missing);
}

} // namespace orbivane::converter
