/// What upgrades and converter jobs do when they end. Their results were decided at their start.
#include "GameModel/GameModel.hpp"

#include "BusinessLayer/Announcements.hpp"
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;

/// Found as loot, this component is a charged cell: it is drained, not kept.
constexpr std::string_view energyCell = "19";

/// Identities are unique, so whichever list of the hold has the object will do.
std::shared_ptr<GameObject> heldTarget(const GameShip& ship, const GameEvent& job) {
    return ship.stock().findObject(job.uniqId());
}

// A module's type leads to the ship's present module, and the weapon type to its standard gun,
// without a look at the identity. Other targets are sought by identity in the hold and then in the
// apartments, so a unit that moved between the two during the job is still found.
std::shared_ptr<GameObject> upgradeTarget(const GameShip& ship, const GameEvent& job) {
    if (const ResourceType module = ResourceTypes::find("ship", job.unitType()))
        return ship.moduleWithType(module);
    if (job.unitType() == ResourceTypes::weapon.name())
        return ship.weaponStandart();
    const auto held = heldTarget(ship, job);
    return held ? held : ship.apartments().findObject(job.uniqId());
}

// `nameKey` is the field that holds a type's name: "t" in a container's contents, "key" in the
// yield of a demounted object. Entries whose name is no known feature are left out.
Resources amountsOf(const Record& entries, std::string_view nameKey) {
    Resources amounts;
    for (const Record& entry : entries.elements())
        if (const ResourceType type = ResourceTypes::feature(entry[nameKey].textOr("")))
            amounts.emplace_back(type, Value::fromRecord(entry["value"]));
    return amounts;
}

void restoreFeature(GameObject& unit, const Record& feature) {
    const ResourceType option = ResourceTypes::feature(feature["optionName"].textOr(""));
    const auto holder = unit.selfUpdateObjectForType(option);
    if (!holder)
        return;
    Value value = Value::fromRecord(feature["updateValue"]);
    // Without a decided value the option takes one that its holder stores: the max object's if the
    // option has a default, otherwise the current object's. If that is missing too, the option
    // stays as it is.
    if (!value.hasValue()) {
        const Resource* stored = holder->hasDefaultOption(option)
                                     ? holder->getMaxObjectForOption(option)
                                     : holder->getCurrentObjectForOption(option);
        if (!stored)
            return;
        value = stored->value();
    }
    holder->finishUpdateConverter(option, value);
}

} // namespace

// Needs a loaded game, like the other jobs, since the ship is dereferenced at once. The hero's
// count changes before the save because the hero is stored with the ship.
void GameModel::doEndUpgradeEvent(const GameEvent& event) {
    const auto target = upgradeTarget(*getShip(), event);
    if (!target)
        return;
    hero()->incCurrentValueForOption(1, missions::doneUpdates);
    const ResourceType option = ResourceTypes::feature(event.results()["optionName"].textOr(""));
    const auto holder = target->selfUpdateObjectForType(option);
    if (holder && event.results()["action"].text() == "update") {
        results.showBattleResult.emit({.title = LOC("main.updateCompleted")});
        holder->finishUpdateForOptionType(option);
    }
    saveShip();
}

void GameModel::doEndUpgradeConverterEvent(const GameEvent& event) {
    // The component is rebuilt from the job's own record, so the job does not depend on finding it
    // in the hold.
    const auto component = objects.build<GameComponent>(
        ObjectData::fromRecord(event.results()["component"]), "components");
    const auto target = upgradeTarget(*getShip(), event);
    if (!target || !component || !component->feature())
        return;
    const Resource& feature = *component->feature();
    const auto holder = target->selfUpdateObjectForType(feature.type());
    if (!holder)
        return;

    hero()->incCurrentValueForOption(1, missions::doneUpdates);
    // Worked out from the option's state as it is now, before `finishUpdateConverter` changes it.
    // The component decides whether its amount counts as a percentage.
    const ConverterUpdate update =
        holder->createInfoOption(feature.type())
            .converterUpdateValue({
                .amount = feature.getValue(),
                .calculateWithPercent = component->calculateWithPercent(),
            });
    results.showBattleResult.emit({.title = LOC("main.updateCompleted")});
    // The hero collects these medals under a different option than other targets do.
    target->incCurrentValueForOption(component->medals(),
                                     target == hero() ? features::updatemedal : features::medal);
    // An empty string means there is no new value to set; the count and the medals are granted and
    // saved all the same.
    if (!update.updateValueString.empty())
        holder->finishUpdateConverter(feature.type(), update.updateValueString);
    saveShip();
}

void GameModel::doEndContainerConverterEvent(const GameEvent& event) {
    const auto container = heldTarget(*getShip(), event);
    if (!container)
        return;
    // Removed before the income, because income that changes the hero's life saves the ship at
    // once, and that save must not still hold the container.
    getShip()->stock().removeObject(*container);
    const Resources contents = amountsOf(event.results()["resources"], "t");
    // The report takes both the contents and what was really added, since types that are not main
    // resources are skipped.
    const Payment made = incMainResources(contents);
    // The player waits for this at the bench, so it goes ahead of the deeds that the job won.
    ResultInfo report = incomeReport(LOC("converter.container.done"), contents, made.resultAdded);
    report.answersATap = true;
    results.showResourceResult.emit(report);
    saveShip();
}

void GameModel::doEndDemountConverterEvent(const GameEvent& event) {
    const auto wreck = heldTarget(*getShip(), event);
    if (!wreck)
        return;
    GameModule& hold = getShip()->stock();
    incMainResources(amountsOf(event.results()["resources"], "key"));
    // Of three parts, one with the id "19", two go into the hold with a message each, and the
    // third adds its current energy to the main resources. The hero's count of components still
    // rises by three, as it is raised after either branch.
    for (const auto& part : objects.gameUnits(event.results()["componentsData"], "components")) {
        if (part->id() == energyCell) {
            incMainResources({{features::energy, part->currentValue(features::energy)}});
        } else {
            hold.addObjectForOption(part, lists::components);
            results.showBattleResult.emit(
                {.title = exclaimed(addedToHoldText(LOC("main.component")))});
        }
        hero()->incCurrentValueForOption(1, missions::getComponents);
    }
    hold.removeObject(*wreck);
    saveShip();
}

void GameModel::doEndRepairConverterEvent(const GameEvent& event) {
    const auto unit = heldTarget(*getShip(), event);
    if (!unit)
        return;
    // The values were fixed when the job began; `restoreFeature` passes over an option that no
    // part of the unit holds.
    for (const Record& feature : event.results()["resultFeatures"].elements())
        restoreFeature(*unit, feature);
    unit->demounting = false;

    // Aliens have no list of their own kind.
    const ResourceType ownList = ResourceTypes::find("stock", event.unitType());
    GameModule& hold = getShip()->stock();
    // The unit may change lists within the hold, so it leaves its old one before it enters the new
    // one. The shared pointer `unit` keeps it alive in between.
    hold.removeObject(*unit);
    hold.addObjectForOption(unit, ownList ? ownList : lists::partners);
    hero()->incCurrentValueForOption(1, missions::repairedUnits);
    saveShip();
}

void GameModel::doEndUnfreezeConverterEvent(const GameEvent& event) {
    GameModule& hold = getShip()->stock();
    // `resultCapacity` maps a unit class to records of units. The class is needed to build them,
    // but whatever it is, they join the partners.
    for (const auto& [unitClass, units] : event.results()["resultCapacity"].items())
        for (const auto& unit : objects.gameUnits(units, unitClass))
            hold.addObjectForOption(unit, lists::partners);
    if (const auto capsule = heldTarget(*getShip(), event))
        hold.removeObject(*capsule);
    saveShip();
}

} // namespace orbivane
