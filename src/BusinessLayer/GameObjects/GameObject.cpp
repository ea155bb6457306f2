/*
 * Keeps the level reached and the current value of an object's options, while the values of the
 * levels themselves stay in the owned BaseObject. Construction reads the options out of the save
 * record and puts raised maxima back into the levels, and dataForSave writes a record of the same
 * shape. Current values are found through the virtual currentResource and changed through
 * setCurrentValueForOption, which turns negatives into 0 where the type demands it and has the
 * host refresh a main resource. Upgrades, converter raises and repairs end in that setter.
 */
#include "BusinessLayer/GameObjects/GameObject.hpp"

#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {

using engine::Record;

namespace {

/// The converter hands numbers over as text.
Value asNumberIfPlain(const Value& value) {
    const auto number = value.plainNumber();
    return number ? Value(*number) : value;
}

/// A save holds either the bare value, or the level, the value and the raised maximum.
CurrentOption loadOption(const OptionLevels& levels, const Record& saved) {
    CurrentOption option;
    // With five levels, a saved index of 9 loads as 5, and 0 or a missing index as 1. The list
    // must hold at least one level, or the clamp has no valid range.
    option.index = std::clamp(saved["index"].integerOr(1), 1, int(levels.size()));
    option.newDefaultValue = Value::fromRecord(saved["newDefaultValue"]);
    // The level's own value is the starting point, so an option without a saved value begins
    // there.
    option.resource = levels[option.index - 1].resource;
    if (const Value value = Value::fromRecord(saved.isMap() ? saved["value"] : saved);
        value.hasValue())
        option.resource.setValue(value);
    return option;
}

// The bare form drops the index, which then loads as 1. It serves an option with neither upgrades
// nor a raised maximum, and also one that has no value at all.
Record saveOption(const CurrentOption& option, bool hasLevels) {
    const Value& value = option.resource.value();
    if (!value.hasValue() || (!hasLevels && !option.newDefaultValue.hasValue()))
        return value.toRecord();
    return Record::map({{"index", option.index},
                        {"value", value.toRecord()},
                        {"newDefaultValue", asNumberIfPlain(option.newDefaultValue).toRecord()}});
}

} // namespace

GameObject::GameObject(std::unique_ptr<BaseObject> baseObject, const Record& currentParams)
    : _baseObject(std::move(baseObject)) {
    for (const auto& [type, levels] : defaultOptions()) {
        const CurrentOption option =
            loadOption(levels, currentParams[type.parentType()][type.name()]);
        // The raised maximum goes into the level itself because getMaxObjectForOption reads it
        // from there, not from the saved field.
        if (option.newDefaultValue.hasValue())
            _baseObject->setLevelValue(type, option.index, option.newDefaultValue);
        _currentOptions[type] = option;
    }
}

GameObject::~GameObject() = default;

// Reading options

CurrentOption* GameObject::ownOption(ResourceType type) {
    const auto found = _currentOptions.find(type);
    return found == _currentOptions.end() ? nullptr : &found->second;
}

Resource* GameObject::currentResource(ResourceType type) {
    CurrentOption* option = ownOption(type);
    return option ? &option->resource : nullptr;
}

// C++ lets a derived class call the protected currentResource only on objects of its own type;
// this static member lets it reach another GameObject as well.
Resource* GameObject::currentResourceOf(GameObject& other, ResourceType type) {
    return other.currentResource(type);
}

const Resource* GameObject::getCurrentObjectForOption(ResourceType type) const {
    // One lookup serves both; asking changes nothing.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast)
    return const_cast<GameObject*>(this)->currentResource(type);
}

const Resource* GameObject::getMaxObjectForOption(ResourceType type) const {
    const OptionLevel* level = _baseObject->level(type, defaultOptionsIndexForOption(type));
    return level ? &level->resource : nullptr;
}

double GameObject::currentValue(ResourceType type) const {
    const Resource* current = getCurrentObjectForOption(type);
    return current ? current->getValue() : 0;
}

double GameObject::maxValue(ResourceType type) const {
    const Resource* maximum = getMaxObjectForOption(type);
    return maximum ? maximum->getValue() : 0;
}

std::optional<double> GameObject::avaliableIncrementValueForOption(ResourceType type) const {
    if (!getMaxObjectForOption(type))
        return {};
    // Negative when the current value stands above the maximum: 100 minus 110 gives -10, which a
    // repair takes as nothing to do.
    return maxValue(type) - currentValue(type);
}

bool GameObject::hasCurrentOption(ResourceType type) const {
    return _currentOptions.contains(type);
}

bool GameObject::hasDefaultOption(ResourceType type) const {
    return _baseObject->hasDefaultOption(type);
}

InfoOption GameObject::createInfoOption(ResourceType type) const {
    // Throws std::bad_weak_ptr unless a std::shared_ptr already holds the object, so it cannot be
    // called during construction.
    return {shared_from_this(), type};
}

// Changing options

bool GameObject::setCurrentValueForOption(Value value, ResourceType type) {
    Resource* current = currentResource(type);
    if (!current)
        return false;
    // With 5 left, a change of -8 asks for -3 and stores 0. A value that is no plain number counts
    // as 0 in this test and is stored as it came.
    if (type.onlyPositive() && value.plainNumber().value_or(0) < 0)
        value = 0;
    current->setValue(std::move(value));

    // A module's option of that type is the resource's cap.
    if (ObjectHost& host = ObjectHost::current(); host.mainResourceAmount(type))
        host.refreshMainResource(type);
    return true;
}

bool GameObject::incCurrentValueForOption(double delta, ResourceType type) {
    const Resource* current = getCurrentObjectForOption(type);
    return current != nullptr && setCurrentValueForOption(current->getValue() + delta, type);
}

// Levels

int GameObject::defaultOptionsIndexForOption(ResourceType type) const {
    const auto found = _currentOptions.find(type);
    return found == _currentOptions.end() ? 0 : found->second.index;
}

int GameObject::totalLevelsInDefaultOption(ResourceType type) const {
    return int(_baseObject->levels(type).size());
}

bool GameObject::hasUpdateForOption(ResourceType type) const {
    return _baseObject->hasUpdateForOption(type);
}

bool GameObject::canUpdateOption(ResourceType type) const {
    return getNextUpdateObjectForOption(type) != nullptr;
}

const OptionLevel* GameObject::getNextUpdateObjectForOption(ResourceType type) const {
    return _baseObject->level(type, defaultOptionsIndexForOption(type) + 1);
}

// Upgrades and repairs

std::shared_ptr<GameObject> GameObject::selfUpdateObjectForType(ResourceType) {
    return shared_from_this();
}

void GameObject::finishUpdateForOptionType(ResourceType type) {
    raiseOneLevel(type);
}

void GameObject::raiseOneLevel(ResourceType type) {
    // Fetched before the index moves, since the same call afterwards would answer the level
    // beyond.
    const OptionLevel* next = getNextUpdateObjectForOption(type);
    if (!next)
        return;
    // Dereferenced without a check because the constructor gives each option of the definition an
    // entry.
    CurrentOption& option = *ownOption(type);
    ++option.index;
    // It belonged to the old level; loading would write it over the new one.
    option.newDefaultValue = {};
    setCurrentValueForOption(next->resource.value(), type);
}

// Records the new maximum twice: in the level, where maxValue finds it, and in newDefaultValue,
// which the save carries so that the constructor can restore the level. Text such as "150" is
// stored as the number 150.
void GameObject::finishUpdateConverter(ResourceType option, const Value& updateValue) {
    CurrentOption* own = ownOption(option);
    if (!own || !updateValue.hasValue())
        return;
    const Value maximum = asNumberIfPlain(updateValue);
    _baseObject->setLevelValue(option, own->index, maximum);
    own->newDefaultValue = maximum;
    setBaseValueForOption(maximum, option);
}

void GameObject::finishUpdateDialogForOptionType(ResourceType type) {
    const OptionLevels& levels = _baseObject->levels(type);
    if (levels.size() < 3 || !levels[2].builtValue.isNumber())
        return;
    // Built values of 120 at level 2 and 150 at level 3 give a step of 30, so a maximum of 200
    // becomes 230.
    const double step = levels[2].builtValue.read() - levels[1].builtValue.read();
    finishUpdateConverter(type, maxValue(type) + step);
}

void GameObject::finishRepairForOptionType(ResourceType option, std::optional<double> value) {
    // Both -5 and 5 restore 5 points. An explicit 0 restores nothing, unlike a missing value,
    // which asks for the whole gap.
    const double amount =
        value ? std::abs(*value) : avaliableIncrementValueForOption(option).value_or(0);
    if (amount <= 0)
        return;
    // Repairs are priced in whole points; the fraction that a battle left goes with the last one.
    const double restored = currentValue(option) + amount;
    // With a maximum of 100, 79.6 plus 20 makes 99.6, which rounds to 100 and is stored as exactly
    // 100; 79.4 plus 20 stays at 99.4.
    const bool isFull = roundHalfUp(restored) == maxValue(option);
    setCurrentValueForOption(isFull ? maxValue(option) : restored, option);
}

void GameObject::setBaseValueForOption(const Value& value, ResourceType type) {
    _baseObject->setLevelValue(type, 1, value);
    setCurrentValueForOption(value, type);
}

void GameObject::resetFeaturesFrom(const GameObject& fresh, std::span<const ResourceType> kept) {
    for (const auto& [type, option] : fresh.currentOptions()) {
        const bool isKept = std::find(kept.begin(), kept.end(), type) != kept.end();
        if (type.parentType() != "features" || isKept)
            continue;
        // Levels and current option are taken together, because the option's index counts into
        // that list. Features that the new object lacks stay as they are.
        _baseObject->setLevels(type, fresh.baseObject().levels(type));
        _currentOptions[type] = option;
    }
}

std::shared_ptr<GameEvent> GameObject::findEvent(EventType type) const {
    for (const auto& event : ObjectHost::current().events()) {
        if (event->type() == type && event->uniqId() == uniqId())
            return event;
    }
    return nullptr;
}

// Presentation

const std::string& GameObject::artFolder() const {
    return viewParams().file.empty() ? id() : viewParams().file;
}

std::vector<ResourceType> GameObject::shopUnitInfoOptions() const {
    using namespace features;
    return {armor, speed, response, accuracy, damage, attackDistance};
}

std::vector<ResourceType> GameObject::battleArrangeInfoOptions() {
    using namespace features;
    return {armor, life, speed, response, accuracy, damage, shootsCount, attackDistance};
}

// Saving

Record GameObject::identityForSave() const {
    return ObjectData{.id = id(), .typeId = typeId(), .uniqId = uniqId()}.toRecord();
}

Record GameObject::dataForSave() const {
    Record params = Record::map();
    // Grouped by parent type and then by name, the path by which the constructor looks an option
    // up.
    for (const auto& [type, option] : _currentOptions)
        params.edit(type.parentType())
            .set(type.name(), saveOption(option, hasUpdateForOption(type)));
    return identityForSave().set("params", std::move(params));
}

} // namespace orbivane
