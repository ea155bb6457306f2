/// The definition of one object: what its data file says. Each live object has its own copy.
#pragma once

#include "BusinessLayer/BaseObjects/Appearance.hpp"
#include "BusinessLayer/BaseObjects/OptionLevels.hpp"
#include "BusinessLayer/ObjectData.hpp"

namespace orbivane {

/// What a definition is built from. The records need only outlive the construction.
struct DefinitionData {
    std::string id;
    std::string typeId;
    /// The saved identity; a new one is issued when it is empty.
    std::string uniqId;
    /// The object's entry in its data file.
    const engine::Record& params;
    /// The upgrade rules of the whole file.
    const engine::Record& updates;

    /// The entry's block for `typeId`; a null record when there is none.
    const engine::Record& typeInfo() const;
    /// The same identity over the type block, which is where stock items keep everything.
    DefinitionData ofTypeBlock() const;
};

/// What the converter can do with an object.
struct ConvertationData {
    Resources repairResources = {};
    Resources lootResources = {};
    std::vector<ItemKind> lootComponents = {};
    /// The ids of the implants that the object accepts.
    std::vector<std::string> updateComponents = {};
    /// How many medals' worth of implants it holds.
    std::optional<int> medals = {};
};

class BaseObject {
public:
    explicit BaseObject(const DefinitionData& data);
    virtual ~BaseObject() = default;

    const std::string& id() const { return _id; }
    /// Empty for an object without variants.
    const std::string& typeId() const { return _typeId; }
    const std::string& uniqId() const { return _uniqId; }

    const Resources& price() const { return _price; }
    /// The rank needed to buy the object, or no type.
    ResourceType rank() const { return _rank; }
    const std::optional<ConvertationData>& convertationData() const { return _convertationData; }
    const ViewParams& viewParams() const { return _viewParams; }
    const SoundParams& soundParams() const { return _soundParams; }

    // Option levels

    const DefaultOptions& defaultOptions() const { return _defaultOptions; }
    /// Empty for an option that the object lacks.
    const OptionLevels& levels(ResourceType type) const;
    /// Levels count from 1; null when there is no such level.
    const OptionLevel* level(ResourceType type, int index) const;
    bool hasDefaultOption(ResourceType type) const { return !levels(type).empty(); }
    bool hasUpdateForOption(ResourceType type) const { return levels(type).size() > 1; }
    /// Does nothing when there is no such level.
    void setLevelValue(ResourceType type, int index, Value value);
    /// Adds the option, or replaces all its levels.
    void setLevels(ResourceType type, OptionLevels levels);

protected:
    /// Adds an option that cannot be upgraded.
    void setOnlyLevel(ResourceType type, Value value);

    ViewParams _viewParams;
    SoundParams _soundParams;
    DefaultOptions _defaultOptions;

private:
    std::string _id;
    std::string _typeId;
    std::string _uniqId;
    Resources _price;
    ResourceType _rank;
    std::optional<ConvertationData> _convertationData;
};

} // namespace orbivane
