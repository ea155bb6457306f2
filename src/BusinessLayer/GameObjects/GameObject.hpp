/// The player's side of one object: the level and the current value of each of its options.
#pragma once

#include "BusinessLayer/BaseObjects/BaseObject.hpp"
#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/GameObjects/InfoOption.hpp"
#include "BusinessLayer/ViewParams.hpp"

namespace orbivane {

enum class EventType;

struct CurrentOption {
    /// The level reached, from 1. That level's value is the option's maximum.
    int index = 1;
    /// The current value, which nothing caps at the maximum.
    Resource resource = {};
    /// The maximum as last raised at this level; no value while it never was.
    Value newDefaultValue = {};
};

using CurrentOptions = std::map<ResourceType, CurrentOption>;

/// The jobs in the event list that work on an object, finished or not; null where there is none.
struct ActiveEvents {
    std::shared_ptr<GameEvent> upgradeEvent = {};
    std::shared_ptr<GameEvent> upgradeConverterEvent = {};
    std::shared_ptr<GameEvent> containerConverterEvent = {};
    std::shared_ptr<GameEvent> demountConverterEvent = {};
    std::shared_ptr<GameEvent> repairConverterEvent = {};
    std::shared_ptr<GameEvent> unfreezeConverterEvent = {};
};

/// Live objects are always held by `std::shared_ptr`; `ObjectFactory` builds them.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    GameObject(std::unique_ptr<BaseObject> baseObject, const engine::Record& currentParams);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject();

    /// This object as one of that class, or null.
    template <typename T>
    std::shared_ptr<T> as() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    // Identity and definition

    const std::string& id() const { return _baseObject->id(); }
    const std::string& typeId() const { return _baseObject->typeId(); }
    /// Tells this object from all others, also after a reload.
    const std::string& uniqId() const { return _baseObject->uniqId(); }
    /// The object's kind; for most, also the list of the hold that keeps it.
    virtual ResourceType unitType() const { return {}; }
    const BaseObject& baseObject() const { return *_baseObject; }
    const Resources& price() const { return _baseObject->price(); }
    ResourceType rank() const { return _baseObject->rank(); }
    const std::optional<ConvertationData>& convertationData() const {
        return _baseObject->convertationData();
    }

    // Reading options. A spacesuit and the crew quarters answer for the hero where he has one.

    /// Null when the object lacks the option.
    const Resource* getCurrentObjectForOption(ResourceType type) const;
    virtual const Resource* getMaxObjectForOption(ResourceType type) const;
    /// The same two as numbers; 0 when the object lacks the option.
    double currentValue(ResourceType type) const;
    double maxValue(ResourceType type) const;
    /// The maximum minus the current value.
    std::optional<double> avaliableIncrementValueForOption(ResourceType type) const;
    virtual bool hasCurrentOption(ResourceType type) const;
    virtual bool hasDefaultOption(ResourceType type) const;
    InfoOption createInfoOption(ResourceType type) const;

    // Changing options. Both answer false, and change nothing, when the object lacks the option.

    virtual bool setCurrentValueForOption(Value value, ResourceType type);
    virtual bool incCurrentValueForOption(double delta, ResourceType type);

    // Levels, which are always the object's own

    const CurrentOptions& currentOptions() const { return _currentOptions; }
    const DefaultOptions& defaultOptions() const { return _baseObject->defaultOptions(); }
    /// The level reached; 0 when the object lacks the option.
    int defaultOptionsIndexForOption(ResourceType type) const;
    int totalLevelsInDefaultOption(ResourceType type) const;
    bool hasUpdateForOption(ResourceType type) const;
    bool canUpdateOption(ResourceType type) const;
    /// The level that the next upgrade reaches; null at the last.
    const OptionLevel* getNextUpdateObjectForOption(ResourceType type) const;

    // Upgrades and repairs

    /// The object that an upgrade of the option changes: a unit's weapon for its damage, say.
    /// Null when that weapon or container is missing.
    virtual std::shared_ptr<GameObject> selfUpdateObjectForType(ResourceType type);
    /// One level up, with the current value at the new maximum. Nothing at the last level.
    virtual void finishUpdateForOptionType(ResourceType type);
    /// Gives the option a new maximum, and that current value, without changing its level.
    void finishUpdateConverter(ResourceType option, const Value& updateValue);
    /// Raises the maximum by the step between the second and the third level.
    void finishUpdateDialogForOptionType(ResourceType type);
    /// Restores that many points, whatever their sign; without a value, all that are missing.
    void finishRepairForOptionType(ResourceType option, std::optional<double> value = {});
    /// Sets the current value and that of level 1, as a battle does to scale a new enemy.
    void setBaseValueForOption(const Value& value, ResourceType type);
    /// Takes every feature but the kept ones, with its levels, from a new object of this kind.
    void resetFeaturesFrom(const GameObject& fresh, std::span<const ResourceType> kept = {});

    virtual ActiveEvents checkActiveEvents() const { return {}; }
    /// Set while the converter works on the object; never saved.
    bool demounting = false;

    // Presentation. Texts are ready to show; what a kind does not have is empty.

    virtual std::string name() const { return id(); }
    virtual std::string description() const { return {}; }
    virtual std::string avatarPath() const { return {}; }
    const ViewParams& viewParams() const { return _baseObject->viewParams(); }
    const SoundParams& soundParams() const { return _baseObject->soundParams(); }
    virtual bool hasRigObject() const { return false; }
    virtual RigData rigData() const { return {}; }
    virtual InfoViewParams infoViewParams() const { return {}; }
    virtual ObjectPicture converterViewParams() const { return {}; }
    /// Only droids and spacesuits have a picture for the trader.
    virtual std::optional<ObjectPicture> saleshopViewParams() const { return {}; }

    // The options that each kind of screen lists, in order

    virtual std::vector<ResourceType> infoOptions() const { return {}; }
    virtual std::vector<ResourceType> shopUnitInfoOptions() const;
    virtual std::vector<ResourceType> converterCheckOptions() const { return {}; }
    static std::vector<ResourceType> battleArrangeInfoOptions();

    /// The record from which the factory builds the object again.
    virtual engine::Record dataForSave() const;

protected:
    /// Where the option's current value is kept, or null.
    virtual Resource* currentResource(ResourceType type);
    static Resource* currentResourceOf(GameObject& other, ResourceType type);
    /// The object's own record of the option, or null.
    CurrentOption* ownOption(ResourceType type);
    void raiseOneLevel(ResourceType type);
    std::shared_ptr<GameEvent> findEvent(EventType type) const;
    /// The save record without any state.
    engine::Record identityForSave() const;
    /// The folder of the object's art within that of its kind.
    const std::string& artFolder() const;

private:
    std::unique_ptr<BaseObject> _baseObject;
    CurrentOptions _currentOptions;
};

} // namespace orbivane
