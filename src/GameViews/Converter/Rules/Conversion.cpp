/*
 * Turns a load and its offer into a job or a failure, and later applies what a finished job has
 * made. `carryOut` counts the use, takes the item out of the hold and passes on to the
 * `Conversion` operation for the action. What the job will yield is settled when it starts and
 * travels in its results, under keys that `itemOfJob` reads back. `collectJob` closes the demount,
 * unfreeze and repair jobs.
 */
#include "GameViews/Converter/Rules/Conversion.hpp"

#include "BusinessLayer/Announcements.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ShipHold.hpp"
#include "GameViews/Converter/Rules/SlotRows.hpp"
#include "Utils/audio.hpp"

namespace orbivane::converter {
namespace {

/// The roll stops short of 100, so a chance of 90 is certain.
constexpr int highestRoll = 90;

void countFor(ResourceType mission) {
    GameModel::instance().hero()->incCurrentValueForOption(1, mission);
}

Record kindRecord(const GameObject& item) {
    return ItemKind{item.id(), item.typeId()}.toRecord();
}

/// One conversion, with an operation for each action.
struct Conversion {
    // The three references are borrowed, so a `Conversion` must not outlive the arguments of
    // `carryOut`.
    const Load& load;
    const Offer& offer;
    const ConverterPolicy& policy;
    // Its initializer reads `load`, so it has to stay declared after it. The load must hold an
    // object.
    GameObject& object = *load.object;

    // Rolls start at 1, so a chance of 0 always fails. A chance of 45 covers 45 of the 90 values
    // and succeeds half the time.
    bool roll() const { return engine::random().between(1, highestRoll) <= offer.chanceValue; }

    // The shared end of every operation that succeeds. The chance goes into the record even for
    // containers and repairs, which make no roll against it.
    Outcome start(EventType type, Record results, std::string message) const {
        results.set(startedChanceKey, offer.chanceValue);
        playSound(type == EventType::containerConverter ? sounds::interface::converterStart
                                                        : sounds::interface::converterSuccess);
        return {.job = GameEvent::createJob(type, object, totalProgressTimeForUnit(load, policy),
                                            std::move(results)),
                .message = std::move(message)};
    }

    Outcome fail(std::string message) const {
        playSound(sounds::interface::converterDamage);
        // A failed upgrade costs only the component, which `carryOut` has already removed; a
        // failed unfreeze or demount costs the object as well.
        const bool isLost = load.action != Action::update;
        if (isLost)
            hold().removeObject(object);
        return {.isObjectLost = isLost, .message = std::move(message)};
    }

    Outcome openContainer() const {
        Record results = Record::map({{"resources", Record::list()}});
        // The amounts are drawn now, between the bounds of the offer, and stay fixed while the job
        // runs. A yield with a high bound of 0 gets no entry.
        for (const Yield& yield : offer.resources) {
            if (yield.high > 0)
                results.edit("resources")
                    .push(
                        Record::map({{"t", yield.option.name()},
                                     {"value", engine::random().between(yield.low, yield.high)}}));
        }
        // The item has left the hold by now, so this record is what `itemOfJob` needs to show the
        // reagent again.
        if (load.item && policy.recordsReagent)
            results.set("reagent", kindRecord(*load.item));
        return start(EventType::containerConverter, results, "converter.container.actionSuccess");
    }

    Outcome install() const {
        // An item that is no component makes the installation fail, whatever the roll.
        const auto component = load.component();
        if (!roll() || !component)
            return fail("converter.update.actionCrash");
        const auto unit = object.as<GameUnit>();
        // The hero is left out because `carryOut` has already counted `usedImplants` for him;
        // counting here too would double it.
        if (policy.tracksInstalledDetails && unit && !isHero(object)) {
            if (isImplant(*component))
                countFor(missions::usedImplants);
            else
                unit->addInstalledDetail(component->kind());
        }
        return start(EventType::upgradeConverter,
                     Record::map({{"component", kindRecord(*component)}}),
                     "converter.update.actionSuccess");
    }

    Outcome unfreeze() const {
        // Without a reagent the offer's chance is 0, so this roll fails and the capsule is lost.
        if (!roll())
            return fail("converter.unfreeze.actionCrash");
        return start(EventType::unfreezeConverter,
                     Record::map({{"resultCapacity", object.as<GameFreezed>()->resultCapacity()}}),
                     "converter.unfreeze.actionSuccess");
    }

    // Makes no roll: the chance is the quality of the repair, and it decides how much of armor and
    // damage comes back.
    Outcome repair() const {
        Record restored = Record::list();
        for (ResourceType option : {features::armor, features::damage}) {
            const auto holder = object.selfUpdateObjectForType(option);
            if (!holder)
                continue;
            // The shortfall from full quality is passed as a percentage: a quality of 80 gives
            // -20, and a full repair gives 0.
            const ConverterUpdate update = holder->createInfoOption(option).converterUpdateValue(
                {.amount = offer.chanceValue - 100, .calculateWithPercent = true});
            // An option without an update text is left out of the results.
            if (!update.updateValueString.empty())
                restored.push(Record::map(
                    {{"optionName", option.name()}, {"updateValue", update.updateValueString}}));
        }
        return start(EventType::repairConverter, Record::map({{"resultFeatures", restored}}), {});
    }

    Outcome demount() const {
        if (!roll()) {
            // This payment is not reduced by the chance, unlike the loot of a successful demount
            // under `lootByChance`.
            grantScrap();
            return fail("converter.demount.actionCrash");
        }
        // Only a demount that succeeds counts for this mission.
        countFor(missions::doneDemont);
        const Loot loot = policy.demountLoot(load, offer.chanceValue);
        Record components = Record::list();
        for (const ItemKind& kind : loot.components)
            components.push(kind.toRecord());
        Record resources = Record::list();
        for (const Resource& entry : loot.resources)
            resources.push(Record::map({{"key", entry.name()}, {"value", entry.getValue()}}));
        return start(EventType::demountConverter,
                     Record::map({{"componentsData", components}, {"resources", resources}}),
                     "converter.demount.actionSuccess");
    }

    /// A wreck that falls apart gives all its resources at once, but no component.
    void grantScrap() const {
        const Resources scrap = drawLootResources(object);
        if (scrap.empty())
            return;
        GameModel::instance().results.showResourceResult.emit({.resources = scrap});
        GameModel::instance().incMainResources(scrap);
    }
};

} // namespace

Outcome carryOut(const Load& load, const Offer& offer, const ConverterPolicy& policy) {
    countFor(isHero(*load.object) ? missions::usedImplants : missions::usedConverter);
    // The item goes before the roll, so it is used up whether or not the conversion succeeds. The
    // load's own pointer keeps it alive for the operations that still read it.
    if (load.item)
        hold().removeObject(*load.item);

    const Conversion conversion{load, offer, policy};
    switch (load.action) {
    case Action::container:
        return conversion.openContainer();
    case Action::update:
        return conversion.install();
    case Action::unfreeze:
        return conversion.unfreeze();
    case Action::repair:
        return conversion.repair();
    case Action::demount:
    case Action::owndemount:
        return conversion.demount();
    // Nothing to carry out: the outcome has no job, no loss and no message.
    case Action::none:
    case Action::ask:
        break;
    }
    return {};
}

// Needs a load whose `hasNanoClean` is true, as it uses both object and item unchecked. There is
// no roll and no job; the effect is immediate.
void carryOutNanoClean(const Load& load) {
    if (!isHero(*load.object))
        countFor(missions::usedConverter);
    load.object->as<GameUnit>()->nanoClean();
    hold().removeObject(*load.item);
}

// `install` writes the "component" key and `openContainer` the "reagent" key. Each goes with the
// class list in which the object is looked up.
std::shared_ptr<GameObject> itemOfJob(const GameEvent& job) {
    for (const auto& [key, classKey] :
         {std::pair("component", "components"), std::pair("reagent", "reagents")}) {
        if (job.results().has(key))
            return GameModel::instance().objects.gameUnit(
                ObjectData::fromRecord(job.results()[key]), classKey);
    }
    return nullptr;
}

void collectJob(GameEvent& job, const ConverterPolicy& policy) {
    GameModel& model = GameModel::instance();
    // The job must be marked before the event list is checked. It is still read afterwards, so the
    // caller has to keep it alive.
    job.setChecked();
    model.events.checkFinishedEventsAndNotify();

    std::string announcement;
    if (job.type() == EventType::unfreezeConverter) {
        model.doEndUnfreezeConverterEvent(job);
        // Only the news of the hold is exclaimed: "Un nuevo aliado. ¡Añadido a la bodega!".
        announcement = LOC("main.partner") + " " + exclaimed(LOC("ship.stockAdded"));
    } else if (job.type() == EventType::repairConverter) {
        model.doEndRepairConverterEvent(job);
        // Looked up only after the repair has been applied; if the robot is not in the hold, there
        // is no announcement.
        if (const auto robot = hold().findObject(job.uniqId()))
            announcement = exclaimed(addedToHoldText(robot->name()));
    } else {
        // All other types end up here, so only jobs that `isCollected` accepts may be passed in.
        model.doEndDemountConverterEvent(job);
        if (policy.announcesDemount)
            announcement = exclaimed(addedToHoldText(LOC("main.component")));
    }
    if (!announcement.empty())
        model.results.showBattleResult.emit({.title = announcement});
}

} // namespace orbivane::converter
