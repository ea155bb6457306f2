/// The things that the hold keeps besides units, and the ore that passes through it.
#pragma once

#include "BusinessLayer/GameObjects/GameObject.hpp"

namespace orbivane {

/// Takes everything from the block of its type id. Ore has no name of its own.
class GameItem : public GameObject {
public:
    GameItem(const DefinitionData& data, const engine::Record& currentParams);

    std::string name() const override { return {}; }
};

/// An implant, which the converter installs to raise one option.
class GameComponent : public GameItem {
public:
    GameComponent(const DefinitionData& data, const engine::Record& currentParams);

    /// The option that it raises and by how much; null for one that carries only medals.
    const Resource* feature() const;
    /// How many of a unit's slots it fills.
    int medals() const { return int(currentValue(features::medal)); }
    /// Whether the feature's value is a percentage of the option's maximum.
    bool calculateWithPercent() const { return _calculateWithPercent; }
    ItemKind kind() const { return {id(), typeId()}; }

    ResourceType unitType() const override { return ResourceTypes::stock::components; }
    std::string name() const override;
    std::string avatarPath() const override;
    ObjectPicture converterViewParams() const override;
    engine::Record dataForSave() const override { return identityForSave(); }

private:
    bool _calculateWithPercent;
};

/// One piece of ore on its way into a container. Its id is the name of its kind.
class GameOre : public GameItem {
public:
    GameOre(const DefinitionData& data, const engine::Record& currentParams);

    /// How much of a container it fills.
    int weight() const;

    bool hasRigObject() const override { return true; }
};

class GameContainer : public GameItem {
public:
    using GameItem::GameItem;

    /// Loads the whole piece, even past the capacity. Answers whether there is room for more.
    bool addGameOre(const GameOre& piece);
    /// An empty container of the same kind and capacity.
    std::shared_ptr<GameContainer> emptyTwin() const;

    ResourceType unitType() const override { return ResourceTypes::stock::containers; }
    std::string name() const override;
    ActiveEvents checkActiveEvents() const override;
    std::string description() const override;
    std::string avatarPath() const override;
    InfoViewParams infoViewParams() const override;
    ObjectPicture converterViewParams() const override;
    std::vector<ResourceType> infoOptions() const override;
    std::vector<ResourceType> converterCheckOptions() const override;
};

/// A stack of collectables; its `capacity` counts them.
class GameElement : public GameItem {
public:
    using GameItem::GameItem;

    ResourceType unitType() const override { return ResourceTypes::stock::elements; }
    std::string name() const override;
    std::string description() const override;
    bool hasRigObject() const override { return true; }
    RigData rigData() const override;
    InfoViewParams infoViewParams() const override;
    ObjectPicture converterViewParams() const override;
};

/// A capsule with frozen units in it.
class GameFreezed : public GameItem {
public:
    GameFreezed(const DefinitionData& data, const engine::Record& currentParams);

    /// What thawing yields, as its event carries it: class key to list of object records.
    const engine::Record& resultCapacity() const { return _resultCapacity; }

    ResourceType unitType() const override { return ResourceTypes::stock::freezed; }
    std::string name() const override;
    ActiveEvents checkActiveEvents() const override;
    std::string description() const override;
    std::string avatarPath() const override;
    InfoViewParams infoViewParams() const override;
    ObjectPicture converterViewParams() const override;

private:
    engine::Record _resultCapacity;
};

/// An additive that changes the outcome of a converter job.
class GameReagent : public GameItem {
public:
    using GameItem::GameItem;

    ResourceType unitType() const override { return ResourceTypes::stock::reagents; }
    /// The name that its pack is sold under.
    std::string name() const override;
    std::string description() const override;
    std::string avatarPath() const override;
    std::vector<ResourceType> infoOptions() const override;
    std::vector<ResourceType> converterCheckOptions() const override;
    engine::Record dataForSave() const override { return identityForSave(); }
};

} // namespace orbivane
