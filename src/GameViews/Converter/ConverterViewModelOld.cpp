/*
 * Gives the core model the older policy, and has the player settle what happens to a broken robot.
 * choices() lists the actions on offer, choose() stores one and puts the same object in again, and
 * actionForBrokenRobot keeps the stored choice while the id stays the same.
 */
#include "GameViews/Converter/ConverterViewModelOld.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

constexpr std::size_t mostLootComponents = 2;

/// All the resources, and one component, or both with a reagent.
Loot fullLoot(const Load& load, double) {
    const auto& data = load.object->convertationData();
    // With an item in the slot and data on the object the listed components are taken, otherwise
    // drawn ones. Of three listed, the first two remain.
    std::vector<ItemKind> components =
        load.item && data ? data->lootComponents : drawLootComponent(*load.object);
    // The smaller size is taken because resize would otherwise pad a short list with default
    // kinds.
    components.resize(std::min(components.size(), mostLootComponents));
    return {std::move(components), drawLootResources(*load.object)};
}

ConverterPolicy olderPolicy() {
    return {.refusalCount = &Globals::oldPowerRefusalCount,
            .demountLoot = fullLoot,
            .tracksInstalledDetails = false,
            .repairedFirst = {features::armor},
            .recordsReagent = false,
            .isInstantInVideoMode = false,
            .countsAttemptsAsUse = true,
            .showsHints = false,
            .showsWeaponIcons = false,
            .chimesAfterUpgrade = false,
            .announcesDemount = true};
}

} // namespace

ConverterViewModelOld::ConverterViewModelOld() : ConverterCoreModel(olderPolicy()) {}

std::vector<Action> ConverterViewModelOld::choices() const {
    if (!load().object || actionFor(*load().object) != Action::ask || stage() == Stage::finished)
        return {};
    if (stage() == Stage::running)
        return {load().action};
    // A robot whose repair costs no minerals is offered demounting alone.
    if (repairCost(*load().object, features::minerals) <= 0)
        return {Action::owndemount};
    return {Action::repair, Action::owndemount};
}

void ConverterViewModelOld::choose(Action action) {
    // The count also covers an empty converter, for which choices() answers nothing.
    if (isLocked() || job() || std::ranges::count(choices(), action) == 0)
        return;
    _choice = action;
    setContainer(load().object);
}

Action ConverterViewModelOld::actionForBrokenRobot(const GameObject& robot) {
    // This compares with what load() holds during the call. Once a new robot had taken that place
    // the ids would agree, and the old choice would pass to it.
    if (!load().object || load().object->uniqId() != robot.uniqId())
        _choice = Action::ask;
    return _choice;
}

} // namespace orbivane::converter
