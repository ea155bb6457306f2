/*
 * Works out what could go into the converter's slot for a load, without changing the hold.
 * `baseReagents` takes reagent classes from the action and, for an update, component classes from
 * the target, turns them into rows and sorts the whole. The item already in the slot (`load.item`)
 * is left out of the counts, so a row may stand at 0 and then has no `next`. The remaining
 * functions label a row or match an item against one.
 */
#include "GameViews/Converter/Rules/SlotRows.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>
#include <set>

namespace orbivane::converter {
namespace {

namespace lists = ResourceTypes::stock;

constexpr double firstImplantClass = 9;
constexpr double lastImplantClass = 15;

/// The hero sees a sample of these while he has none.
constexpr std::string_view sampledClasses[] = {"13", "14", "15"};

// Ids are text; one that does not parse counts as 0, which sorts it before class 1 and keeps it
// out of the implants.
double numberOf(const std::string& id) {
    return engine::parseNumber(id).value_or(0);
}

std::vector<std::string> reagentClassesFor(Action action) {
    switch (action) {
    case Action::container:
        return {"1", "2"};
    case Action::unfreeze:
        return {"6"};
    case Action::demount:
        return {"7"};
    default:
        return {};
    }
}

// The row stays even when nothing is held, with a count of 0. `back` on an empty list would be
// undefined, hence the test.
SlotRow reagentRow(const std::string& classId, const Load& load) {
    const ObjectList held = heldItems(lists::reagents, classId, load);
    return {.unitType = lists::reagents,
            .classId = classId,
            .count = int(held.size()),
            .fileName = "GameResources/units/reagents/" + classId + "/avatar.png",
            .next = held.empty() ? nullptr : held.back()};
}

// Components may be accepted by the target itself and by its damage part, so both lists are
// joined, and the set drops a class named by both. Either source may be absent. The set sorts as
// text, "10" before "9", which `baseReagents` puts right.
std::set<std::string> acceptedClasses(GameObject& target) {
    std::set<std::string> classes;
    for (const auto& part :
         {target.selfUpdateObjectForType(features::damage), target.shared_from_this()}) {
        if (part && part->convertationData()) {
            const auto& accepted = part->convertationData()->updateComponents;
            classes.insert(accepted.begin(), accepted.end());
        }
    }
    return classes;
}

/// The row, as yet with a count of 0; none for a component that could do nothing for the target.
std::optional<SlotRow> componentRow(const GameComponent& component, GameObject& target,
                                    const ConverterPolicy& policy) {
    SlotRow row{.unitType = lists::components,
                .classId = component.id(),
                .typeId = component.typeId(),
                .fileName = component.avatarPath()};
    if (const Resource* feature = component.feature()) {
        const auto holder = target.selfUpdateObjectForType(feature->type());
        if (!holder || !holder->getMaxObjectForOption(feature->type()))
            return {};
        row.feature = *feature;
        row.calculateWithPercent = component.calculateWithPercent();
        row.icon = componentIcon(component, policy.showsWeaponIcons ? &target : nullptr);
        return row;
    }
    if (component.id() != componentClasses::nanoClean || medalsOf(target) <= 0)
        return {};
    // Negative, because the medals go away: with 3 of them the amount is -3.
    row.feature = {medalType(target), -medalsOf(target)};
    row.icon = "lstar-f";
    return row;
}

/// One row for each type of the class that the hold has.
std::vector<SlotRow> rowsOfClass(const std::string& classId, const Load& load,
                                 const ConverterPolicy& policy) {
    GameModel& model = GameModel::instance();
    auto held = model.getShip()->stock().objectsAs<GameComponent>(lists::components);
    std::erase_if(held, [&](const auto& component) { return component->id() != classId; });

    std::vector<SlotRow> rows;
    // The sample is built, not held, so its row keeps the count of 0 and has nothing to tap.
    if (held.empty() && isHero(*load.object) && std::ranges::count(sampledClasses, classId) > 0) {
        const auto sample = model.objects.build<GameComponent>({.id = classId, .typeId = "1"},
                                                               lists::components.name());
        if (const auto row = sample ? componentRow(*sample, *load.object, policy) : std::nullopt)
            rows.push_back(*row);
    }
    for (const auto& component : held) {
        auto row = std::ranges::find(rows, component->typeId(), &SlotRow::typeId);
        if (row == rows.end()) {
            const auto fresh = componentRow(*component, *load.object, policy);
            if (!fresh)
                continue;
            // `insert` may move the rows in memory, so the iterator is taken anew from its result.
            row = rows.insert(row, *fresh);
        }
        // Tested after the row exists, so a type whose one item is in the slot keeps its row at 0.
        // Of three items with one in the slot, the first of the other two becomes `next` and the
        // count ends at 2.
        if (component != load.item && row->count++ == 0)
            row->next = component;
    }
    return rows;
}

} // namespace

bool SlotRow::standsFor(const GameObject& item) const {
    return item.unitType() == unitType && item.id() == classId &&
           (!isComponent() || item.typeId() == typeId);
}

std::vector<SlotRow> baseReagents(const Load& load, const ConverterPolicy& policy) {
    std::vector<SlotRow> rows;
    for (const std::string& classId : reagentClassesFor(load.action))
        rows.push_back(reagentRow(classId, load));
    if (load.action == Action::update) {
        for (const std::string& classId : acceptedClasses(*load.object))
            std::ranges::move(rowsOfClass(classId, load, policy), std::back_inserter(rows));
    }
    // By number, not text: class 9 comes before 10, and within a class type 2 before 10.
    std::ranges::sort(rows, {}, [](const SlotRow& row) {
        return std::pair(numberOf(row.classId), numberOf(row.typeId));
    });
    return rows;
}

ObjectList heldItems(ResourceType list, const std::string& classId, const Load& load) {
    ObjectList held = GameModel::instance().getShip()->stock().objects(list);
    std::erase_if(held,
                  [&](const auto& item) { return item->id() != classId || item == load.item; });
    return held;
}

bool isImplant(const GameObject& component) {
    const double classNumber = numberOf(component.id());
    return classNumber >= firstImplantClass && classNumber <= lastImplantClass;
}

// The weapon's own icon comes first and needs a target; without a weapon, or with an empty icon,
// the choice falls through to the fixed classes and then to the feature's own image.
std::string componentIcon(const GameComponent& component, GameObject* target) {
    const Resource* feature = component.feature();
    if (!feature)
        return "lstar-f";
    if (target && feature->type() == features::damage) {
        const auto weapon = target->selfUpdateObjectForType(features::damage);
        if (std::string icon = weapon ? weaponInfoIcon(weapon->id()) : ""; !icon.empty())
            return icon;
    }
    if (component.id() == componentClasses::repairTool)
        return "info-repair";
    if (component.id() == componentClasses::treatment)
        return "info-hill";
    return feature->type().infoView().value_or(DisplayRecord()).icon;
}

// A negative value brings its own minus sign, and 0 gets no sign.
std::string bonusText(double value, bool isPercent) {
    return (value > 0 ? "+" : "") + numberText(value) + (isPercent ? "%" : "");
}

} // namespace orbivane::converter
