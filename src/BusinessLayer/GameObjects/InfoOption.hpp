/// What screens read about one option of one object: its value, and what mending it takes.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/Resource.hpp"

namespace orbivane {

/// What a weapon does in place of harm.
enum class WeaponAid { none, repair, hill };

struct ConverterRequest {
    /// What the implant adds; for damage always a percentage.
    double amount = 0;
    /// Whether the amount is a percentage of the maximum.
    bool calculateWithPercent = false;
    /// The unit that carries the weapon, for damage shown per turn. Leave it out for the value
    /// that is to be applied.
    const GameObject* parent = nullptr;
};

struct ConverterUpdate {
    /// The change of the maximum.
    Value updateValue = {};
    /// The new maximum.
    std::string updateValueString = {};
};

/// Holds no state: each answer is worked out from the object when it is asked for.
class InfoOption {
public:
    InfoOption(std::shared_ptr<const GameObject> object, ResourceType option);

    ResourceType option() const { return _option; }
    const GameObject& object() const { return *_object; }

    // Showing

    /// Reads 0 when the object lacks the option.
    Resource currentObjectForOption() const;
    std::string currentOptionName() const { return _option.title(); }
    /// Rounded. With the unit that carries the weapon, a damage range is times its shots.
    Value currentOptionValue(const GameObject* parent = nullptr) const;
    /// The current value as every screen writes it, with its sign: "88%" for a chance to hit.
    std::string currentValueText(const GameObject* parent = nullptr) const;
    /// A value of this option as written, followed by the option's sign.
    std::string withSign(std::string written) const;
    /// The maximum, rounded.
    Value defaultAtCurrentOptionValue() const;
    int currentOptionLevel() const;
    int maxAvaliableLevel() const;
    WeaponAid weaponRepairOrHill() const;
    DisplayRecord optionIconParams() const;
    DisplayRecord optionIconParamsPrice() const;
    DisplayRecord optionIconParamsConverter() const;

    // Repairing

    bool canRepair() const;
    /// The maximum.
    double repairValue() const;
    /// The points that a repair restores: no more than the metals or the food on hand pay for.
    double repairDifference(double current) const;
    Resources repairPriceData() const;

    // Upgrading. At the last level there is no value, no price and no time.

    bool canUpdate() const;
    int updateLevel() const { return currentOptionLevel() + 1; }
    Value updateValue() const { return updateValueAtLevel(updateLevel()); }
    Value updateValueAtLevel(int level) const;
    Resources updatePriceData() const;
    /// In seconds; 0 for a level without a time.
    int updateTimeData() const;

    /// What a speed-up button shows until the first progress report.
    static Resources forceUpdatePrice();
    static Resources forceRepairPrice() { return forceUpdatePrice(); }

    /// What a converter job does to the maximum; empty for an option that has none.
    ConverterUpdate converterUpdateValue(const ConverterRequest& request) const;

private:
    ConverterUpdate converterDamageUpdate(Range damage, const ConverterRequest& request) const;

    std::shared_ptr<const GameObject> _object;
    ResourceType _option;
};

} // namespace orbivane
