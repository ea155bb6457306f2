/*
 * Turns a unit or a ship into icon and text pairs that the shop can print. Two helpers do the
 * reading: one takes an option's present value, the other the value at the highest level that can
 * be reached. Both accept a null holder and then answer "0" with the option's usual icon, so
 * callers pass on a weapon or module without checking it first.
 */
#include "GameViews/Shop/OfferFacts.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"

namespace orbivane::shop {
namespace {

constexpr std::string_view rocketRackId = "21";
constexpr int firstAidKit = 2;

Fact nothingOf(ResourceType option) {
    return {option.infoView()->icon, "0"};
}

Fact currentFact(const GameObject* holder, ResourceType option) {
    if (!holder)
        return nothingOf(option);
    // Damage prefers an icon chosen by the weapon's id, so that the row shows which weapon it is.
    // Where there is none, and for the other options, the option's own icon is used.
    const InfoOption info = holder->createInfoOption(option);
    std::string icon = option == features::damage ? weaponInfoIcon(holder->id()) : "";
    if (icon.empty())
        icon = info.optionIconParams().icon;
    return {std::move(icon), info.currentValueText()};
}

Fact bestFact(const GameObject* holder, ResourceType option) {
    if (!holder || !holder->hasDefaultOption(option))
        return nothingOf(option);
    // The option is read at its highest available level and not at the holder's present one, and
    // the text carries its sign.
    const InfoOption info = holder->createInfoOption(option);
    return {info.optionIconParams().icon,
            info.withSign(info.updateValueAtLevel(info.maxAvaliableLevel()).text())};
}

} // namespace

std::vector<Fact> unitFacts(GameUnit& unit) {
    const bool isSuit = unit.unitType().name() == ResourceTypes::stock::spacesuits.name();
    // In a suit, number 2 is the first aid kit, which the hill row below shows, so the further
    // weapon is looked up under 3.
    const auto extraWeapon = unit.weaponStandart(isSuit ? firstAidKit + 1 : 2);
    std::vector<Fact> facts;
    for (const ResourceType option : unit.shopUnitInfoOptions()) {
        // The hill row quotes the damage figure of the kit, not a value of the unit. Without a kit
        // the row stays and reads "0".
        if (option != features::hill)
            facts.push_back(currentFact(unit.selfUpdateObjectForType(option).get(), option));
        else if (const auto kit = unit.weaponStandart(firstAidKit))
            facts.push_back(currentFact(kit.get(), features::damage));
        else
            facts.push_back(nothingOf(option));
        if (option == features::damage && extraWeapon)
            facts.push_back(currentFact(extraWeapon.get(), option));
    }
    return facts;
}

ShipFacts shipFacts(const ShipObject& ship) {
    const auto jumper = ship.moduleWithType(ResourceTypes::ship::jumper);
    const auto stock = ship.moduleWithType(ResourceTypes::ship::stock);
    const auto apartments = ship.moduleWithType(ResourceTypes::ship::apartments);
    const auto gun = ship.weaponStandart();
    // The gun may be null: its fact is then "0" and `firesRockets` is false, because the null test
    // comes before the id is read.
    return {.capacity = {bestFact(jumper.get(), features::energy),
                         bestFact(stock.get(), features::metals),
                         bestFact(apartments.get(), features::food)},
            .gun = bestFact(gun.get(), features::damage),
            .firesRockets = gun && gun->id() == rocketRackId,
            .armor = bestFact(stock.get(), features::armor),
            .generate = currentFact(jumper.get(), features::generate)};
}

} // namespace orbivane::shop
