/*
 * Derives what screens show for one option from the object's current value, its maximum and its
 * level table. The showing methods feed the others: a repair is priced from the current value and
 * the maximum, and a converter job starts from the rounded maximum. An upgrade instead reads the
 * next level from the object. Whether a weapon mends rather than harms is settled in
 * `weaponRepairOrHill`, which decides both the icon and whether shots multiply the damage. Only
 * the repair methods ask the host what is on hand.
 */
#include "BusinessLayer/GameObjects/InfoOption.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"

#include <algorithm>

namespace orbivane {

namespace {

/// Stands in for a damage that has no value.
constexpr Range tokenDamage{1, 2};
constexpr double highestChance = 100;
/// The rocket, whose implants raise only its highest damage.
constexpr std::string_view rocketId = "3";

// Rounds to a whole number, so 10 percent of 15 is 1.5 and counts as 2.
double percentOf(double value, double percent) {
    return roundHalfUp(value * percent / 100);
}

// Answers 1 without a unit or a shot count, so that multiplying by it leaves the damage as it is.
double shotsOf(const GameObject* unit) {
    const Resource* shots = unit ? unit->getCurrentObjectForOption(features::shootsCount) : nullptr;
    return shots ? shots->getValue() : 1;
}

ResourceType repairMaterial(ResourceType option) {
    return option == features::life ? features::food : features::metals;
}

} // namespace

InfoOption::InfoOption(std::shared_ptr<const GameObject> object, ResourceType option)
    : _object(std::move(object)), _option(option) {}

// Showing

Resource InfoOption::currentObjectForOption() const {
    const Resource* current = _object->getCurrentObjectForOption(_option);
    return current ? *current : Resource(_option, 0);
}

Value InfoOption::currentOptionValue(const GameObject* parent) const {
    const Value value = currentObjectForOption().value();
    const bool isDamage = _option == features::damage;
    if (!value.hasValue())
        return isDamage ? Value(tokenDamage) : Value(0);
    // Only a damage range shown for a carrier goes on to be multiplied.
    if (value.plainNumber() || !isDamage || parent == nullptr)
        return value.rounded();

    const auto range = value.range();
    if (!range)
        return tokenDamage;
    // A weapon that mends is shown per use, not per turn: with 2 shots, 3 to 5 damage reads 6 to
    // 10, but 3 to 5 repair stays 3 to 5.
    const double shots = weaponRepairOrHill() == WeaponAid::none ? shotsOf(parent) : 1;
    return Range{range->min * shots, range->max * shots};
}

std::string InfoOption::currentValueText(const GameObject* parent) const {
    return withSign(currentOptionValue(parent).text());
}

std::string InfoOption::withSign(std::string written) const {
    return written + _option.infoView().value_or(DisplayRecord()).postFix;
}

Value InfoOption::defaultAtCurrentOptionValue() const {
    const Resource* maximum = _object->getMaxObjectForOption(_option);
    return maximum ? maximum->value().rounded() : Value();
}

int InfoOption::currentOptionLevel() const {
    return _object->defaultOptionsIndexForOption(_option);
}

int InfoOption::maxAvaliableLevel() const {
    return _object->totalLevelsInDefaultOption(_option);
}

WeaponAid InfoOption::weaponRepairOrHill() const {
    const auto* weapon = dynamic_cast<const GameWeapon*>(_object.get());
    if (!weapon || _option != features::damage)
        return WeaponAid::none;
    // Armor is asked about first, so a weapon that can mend both armor and life counts as a repair
    // weapon.
    if (weapon->canHillOption(features::armor))
        return WeaponAid::repair;
    return weapon->canHillOption(features::life) ? WeaponAid::hill : WeaponAid::none;
}

DisplayRecord InfoOption::optionIconParams() const {
    const WeaponAid aid = weaponRepairOrHill();
    if (aid == WeaponAid::none)
        return _option.infoView().value_or(DisplayRecord());
    return {.icon = aid == WeaponAid::repair ? "info-repair" : "info-hill", .tint = "black"};
}

DisplayRecord InfoOption::optionIconParamsPrice() const {
    return _option.priceView().value_or(DisplayRecord());
}

DisplayRecord InfoOption::optionIconParamsConverter() const {
    return _option.converterView().value_or(DisplayRecord());
}

// Repairing

bool InfoOption::canRepair() const {
    // An option that the host keeps as a main resource is never repaired, whatever its gap.
    const bool isCap = ObjectHost::current().mainResourceAmount(_option).has_value();
    // A scratch that rounds away has no price, and shows as the full value.
    return !isCap && _object->avaliableIncrementValueForOption(_option).value_or(0) > 0.5;
}

double InfoOption::repairValue() const {
    return _object->maxValue(_option);
}

double InfoOption::repairDifference(double current) const {
    const double gap = repairValue() - current;
    // Only armor and life are limited by what is on hand. Other options offer the whole gap,
    // though their price is still named in metals.
    if (_option != features::armor && _option != features::life)
        return gap;
    // With nothing on hand the whole gap is offered, so that paying for it names what is missing.
    const double onHand =
        ObjectHost::current().mainResourceAmount(repairMaterial(_option)).value_or(0);
    // With a maximum of 100 and 40 left, the gap is 60: 25 metals on hand offer 25 points, 80
    // offer 60, and none offer 60.
    return onHand > 0 ? std::min(gap, onHand) : gap;
}

Resources InfoOption::repairPriceData() const {
    // A price is negative, one unit of material for each point. It starts from the rounded current
    // value, so 39.6 of 100 counts as 40 and costs at most 60.
    return {{repairMaterial(_option), -roundToInt(repairDifference(currentOptionValue().read()))}};
}

// Upgrading

bool InfoOption::canUpdate() const {
    return _object->canUpdateOption(_option);
}

Value InfoOption::updateValueAtLevel(int level) const {
    const OptionLevel* found = _object->baseObject().level(_option, level);
    return found ? found->resource.value() : Value();
}

Resources InfoOption::updatePriceData() const {
    const OptionLevel* next = _object->getNextUpdateObjectForOption(_option);
    return next ? next->priceData : Resources();
}

int InfoOption::updateTimeData() const {
    const OptionLevel* next = _object->getNextUpdateObjectForOption(_option);
    return next ? roundToInt(next->timeData.value_or(0)) : 0;
}

Resources InfoOption::forceUpdatePrice() {
    return {{features::minerals, -1}};
}

ConverterUpdate InfoOption::converterUpdateValue(const ConverterRequest& request) const {
    const Value maximum = defaultAtCurrentOptionValue();
    const auto range = maximum.range();
    if (!range)
        return {};
    if (_option == features::damage)
        return converterDamageUpdate(*range, request);

    const double before = maximum.read();
    // With a maximum of 80, an amount of 15 adds 12 as a percentage and 15 as plain points.
    const double gain =
        request.calculateWithPercent ? percentOf(before, request.amount) : request.amount;
    const bool isChance = _option == features::accuracy || _option == features::response;
    // The cap touches only the text: accuracy 95 with a gain of 10 reads 100, while the returned
    // gain stays 10.
    return {gain, numberText(isChance ? std::min(before + gain, highestChance) : before + gain)};
}

ConverterUpdate InfoOption::converterDamageUpdate(Range damage,
                                                  const ConverterRequest& request) const {
    if (request.amount == 0)
        return {damage, Value(damage).text()};

    // Both ends are rounded on their own and stay per shot: 10 percent on 10 to 20 gives 1 to 2,
    // or 0 to 2 for the rocket.
    const Range gain{_object->id() == rocketId ? 0 : percentOf(damage.min, request.amount),
                     percentOf(damage.max, request.amount)};
    const double shots = shotsOf(request.parent);
    const double highest = std::max(1.0, (damage.max + gain.max) * shots);
    // The highest end is worked out first and held at 1 or more, because std::clamp needs its
    // lower bound not to exceed its upper one. Damage 10 to 20 with a gain of 1 to 2 and 2 shots
    // reads 22 to 44.
    const double lowest = std::clamp((damage.min + gain.min) * shots, 1.0, highest);
    return {gain, Value(Range{lowest, highest}).text()};
}

} // namespace orbivane
