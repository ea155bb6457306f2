/*
 * Answers the questions that the rules ask about an object: which action suits it, how many medals
 * it has and can hold, what its repair costs and which job is at work on it. Nothing is stored
 * here; each answer is read from the object itself.
 */
#include "GameViews/Converter/Rules/Load.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameViews/Converter/Rules/SlotRows.hpp"
#include "GameViews/Stock/LootStacks.hpp"

namespace orbivane::converter {
namespace {

namespace lists = ResourceTypes::stock;

} // namespace

std::shared_ptr<GameComponent> Load::component() const {
    return item ? item->as<GameComponent>() : nullptr;
}

bool Load::hasNanoClean() const {
    // `component()` is tested first, so an empty slot never reaches `item->id()`.
    return component() && item->id() == componentClasses::nanoClean;
}

bool isHero(const GameObject& object) {
    return dynamic_cast<const GameUnitPerson*>(&object) != nullptr;
}

bool trainsOnFood(const GameObject& object) {
    return isHero(object) || object.unitType() == ResourceTypes::units::gray;
}

// The order matters: containers and capsules are sorted out by type first, and the hero is
// upgraded whatever his condition. Only then do wrecks part into machines, which leave the choice
// to the player, and the rest, which are demounted.
Action actionFor(const GameObject& object) {
    if (object.unitType() == lists::containers)
        return Action::container;
    if (object.unitType() == lists::freezed)
        return Action::unfreeze;
    if (isHero(object) || !stock::isWrecked(object))
        return Action::update;
    return stock::isMachine(object) ? Action::ask : Action::demount;
}

Pose animationForObject(const GameObject& unit) {
    return {.name = stock::isWrecked(unit) ? unitAnimations::death : unitAnimations::idle};
}

ResourceType medalType(const GameObject& unit) {
    return isHero(unit) ? features::updatemedal : features::medal;
}

int medalsOf(const GameObject& unit) {
    return int(unit.currentValue(medalType(unit)));
}

// The hero knows his own limit, while other units take it from their conversion data. Without such
// data the capacity is 0.
int medalCapacity(const GameObject& unit) {
    if (const auto* hero = dynamic_cast<const GameUnitPerson*>(&unit))
        return hero->converationDataMaxMedals();
    return unit.convertationData() ? unit.convertationData()->medals.value_or(0) : 0;
}

double repairCost(const GameObject& robot, ResourceType type) {
    const auto& data = robot.convertationData();
    return data ? amountOf(data->repairResources, type) : 0;
}

// Returns the first job found, in the order of the list below.
std::shared_ptr<GameEvent> converterJobOf(const GameObject& object) {
    const ActiveEvents jobs = object.checkActiveEvents();
    for (const auto& job :
         {jobs.upgradeConverterEvent, jobs.containerConverterEvent, jobs.demountConverterEvent,
          jobs.unfreezeConverterEvent, jobs.repairConverterEvent}) {
        if (job)
            return job;
    }
    return nullptr;
}

// True for demount, unfreeze and repair, the three types that `collectJob` handles.
bool isCollected(const GameEvent& job) {
    return job.type() != EventType::containerConverter && job.type() != EventType::upgradeConverter;
}

} // namespace orbivane::converter
