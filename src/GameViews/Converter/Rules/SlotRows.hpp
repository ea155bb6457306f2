/// The reagents and components that may go into the converter's slot, and how they are labelled.
#pragma once

#include "GameViews/Converter/Rules/ConverterPolicy.hpp"

namespace orbivane::converter {

namespace componentClasses {
inline constexpr std::string_view repairTool = "7";
inline constexpr std::string_view nanoClean = "16";
inline constexpr std::string_view treatment = "18";
} // namespace componentClasses

/// One class of reagents, or one class and type of components.
struct SlotRow {
    /// The list of the hold: `reagents` or `components`.
    ResourceType unitType = {};
    std::string classId = {};
    /// Empty for reagents.
    std::string typeId = {};
    /// How many are held outside the slot.
    int count = 0;
    std::string fileName = {};
    /// The one that a tap would take; null when `count` is 0.
    std::shared_ptr<GameObject> next = {};

    // Components only
    /// The option that it raises; for the nano-clean, the medals that it frees.
    Resource feature = {};
    bool calculateWithPercent = false;
    std::string icon = {};

    bool isComponent() const { return unitType == ResourceTypes::stock::components; }
    bool standsFor(const GameObject& item) const;
};

/// The rows for the load's object and action, in order.
std::vector<SlotRow> baseReagents(const Load& load, const ConverterPolicy& policy);

/// The items of that class in a list of the hold, without the one in the slot.
ObjectList heldItems(ResourceType list, const std::string& classId, const Load& load);

/// Implants may be installed again and again.
bool isImplant(const GameObject& component);

/// The interface image for what a component improves: with a target, in that unit's weapon.
std::string componentIcon(const GameComponent& component, GameObject* target = nullptr);
/// "+5", "+20%", "-3".
std::string bonusText(double value, bool isPercent);

} // namespace orbivane::converter
