/*
 * Loot is grouped in one pass that both kinds of stack share and that differs only in the key it
 * is given. Objects with a converter job go straight to the result, and the rest gather under
 * their key and follow once the pass is over. The small tests beside it tell machines and wrecks
 * apart by unit type and features.
 */
#include "GameViews/Stock/LootStacks.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"

#include <algorithm>
#include <cstdlib>

namespace orbivane::stock {
namespace {

/// Greys that look alike share a stack.
std::string stackIdOf(const GameObject& trophy) {
    // A gray trophy with id "2" is keyed as "22", so it joins the grays that really have that id.
    // Other types keep their own ids.
    static const std::map<std::string, std::string> lookAlikes = {
        {"2", "22"}, {"5", "23"}, {"8", "24"}, {"11", "25"}, {"14", "26"}};
    const auto twin = lookAlikes.find(trophy.id());
    const bool isGray = trophy.unitType().name() == "gray";
    return isGray && twin != lookAlikes.end() ? twin->second : trophy.id();
}

bool isInConverter(const GameObject& object) {
    const ActiveEvents jobs = object.checkActiveEvents();
    return jobs.demountConverterEvent || jobs.repairConverterEvent || jobs.unfreezeConverterEvent;
}

LootStacks stackBy(const ObjectList& objects, std::string (*keyOf)(const GameObject&)) {
    LootStacks stacks;
    std::map<std::string, LootStack> idle;
    for (const auto& object : objects) {
        if (isInConverter(*object)) {
            object->demounting = true;
            stacks.push_back({object});
        } else {
            idle[keyOf(*object)].push_back(object);
        }
    }
    // The map yields its keys in text order, so a key ending in "-10" comes before the same kind's
    // "-2". Within a stack the objects keep the order of the input.
    for (auto& [key, stack] : idle)
        stacks.push_back(std::move(stack));
    return stacks;
}

} // namespace

ObjectList& sortById(ObjectList& objects, IdOrder order) {
    const int sign = order == IdOrder::ascending ? 1 : -1;
    // Descending order negates the key: 3 and 12 become -3 and -12, so 12 comes first. Reversing
    // an ascending result instead would also turn equal ids round.
    std::ranges::stable_sort(
        objects, {}, [sign](const auto& object) { return sign * std::atoi(object->id().c_str()); });
    return objects;
}

LootStacks stackTrophies(const ObjectList& trophies) {
    return stackBy(trophies, [](const GameObject& trophy) {
        return std::string(trophy.unitType().name()) + "-" + stackIdOf(trophy);
    });
}

LootStacks stackCapsules(const ObjectList& capsules) {
    return stackBy(capsules, [](const GameObject& capsule) { return capsule.typeId(); });
}

bool isMachine(const GameObject& object) {
    const ResourceType kind = object.unitType();
    return kind == ResourceTypes::stock::soldiers || kind == ResourceTypes::stock::workers ||
           kind == ResourceTypes::stock::spacesuits;
}

bool isWrecked(const GameObject& object) {
    const bool isSpacesuit = object.unitType() == ResourceTypes::stock::spacesuits;
    // An object with neither life nor armor is not a wreck.
    if (!isSpacesuit && object.hasCurrentOption(features::life))
        return object.currentValue(features::life) <= 0;
    return object.hasCurrentOption(features::armor) && object.currentValue(features::armor) <= 0;
}

} // namespace orbivane::stock
