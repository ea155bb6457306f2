/// How the hold and the converter order what they list, and stack like loot on one card.
#pragma once

#include "BusinessLayer/Forward.hpp"

namespace orbivane::stock {

/// Never empty. Its card shows the first object and the count.
using LootStack = ObjectList;
using LootStacks = std::vector<LootStack>;

enum class IdOrder { ascending, descending };

/// Sorts by the id read as a number, in place; equal ids keep their order.
ObjectList& sortById(ObjectList& objects, IdOrder order = IdOrder::ascending);

/// Stacks by kind and id. One with a converter job, running or waiting to be collected, is marked
/// `demounting` and stands alone, before the others.
LootStacks stackTrophies(const ObjectList& trophies);
/// The same for frozen capsules, which stack by their type id.
LootStacks stackCapsules(const ObjectList& capsules);

/// A soldier, a worker or a spacesuit: what the converter can repair.
bool isMachine(const GameObject& object);
/// Dead or broken. Life decides where there is any, but a spacesuit's is the hero's.
bool isWrecked(const GameObject& object);

} // namespace orbivane::stock
