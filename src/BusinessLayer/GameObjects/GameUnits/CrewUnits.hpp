/// The units that the shop sells: soldier droids, worker droids and the hero's spacesuits.
#pragma once

#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"

namespace orbivane {

/// Shown by its shop picture while it is whole, and by its rig once it is broken.
class GameUnitMachinery : public GameUnit {
public:
    using GameUnit::GameUnit;

    ObjectPicture converterViewParams() const override;
    std::optional<ObjectPicture> saleshopViewParams() const override;

protected:
    /// The word for the kind in the name of its shop picture.
    virtual const char* shopPictureKind() const = 0;
    /// The shop picture, drawn so that `share` of it would fill the converter's box.
    ObjectPicture shopPicture(float share, float offsetY = 0) const;
};

class GameUnitDroidSoldier : public GameUnitMachinery {
public:
    using GameUnitMachinery::GameUnitMachinery;

    std::optional<ObjectPicture> saleshopViewParams() const override;

private:
    const char* shopPictureKind() const override { return "soldier"; }
};

/// A droid that also digs for ore, which fills the first container that it carries.
class GameUnitDroidWorker : public GameUnitMachinery {
public:
    GameUnitDroidWorker(const DefinitionData& data, const engine::Record& currentParams,
                        const UnitKind& kind);

    const List<GameContainer>& containersStandart() const { return _containersStandart; }
    /// Containers count from 1; null when there is no such container.
    std::shared_ptr<GameContainer> containerStandart(int number = 1) const;
    void addToContainersStandart(std::shared_ptr<GameContainer> container);
    bool removeContainer(const GameContainer& container);
    /// Hands over the first container and takes an empty one of the same capacity.
    std::shared_ptr<GameContainer> unloadContainer();

    std::shared_ptr<GameObject> selfUpdateObjectForType(ResourceType type) override;
    std::string attackAnimationType(int = 1) const override { return unitAnimations::attack2; }
    engine::Record dataForSave() const override;

private:
    const char* shopPictureKind() const override { return "worker"; }

    List<GameContainer> _containersStandart;
};

/// The hero's body on the ground. Its medals, speed and shots are its own; every other option
/// that the hero has is read from him and written to him.
class GameUnitSpacesuit : public GameUnitMachinery {
public:
    using GameUnitMachinery::GameUnitMachinery;

    const Resource* getMaxObjectForOption(ResourceType type) const override;
    bool hasCurrentOption(ResourceType type) const override;
    bool hasDefaultOption(ResourceType type) const override;
    bool setCurrentValueForOption(Value value, ResourceType type) override;

    ObjectPicture converterViewParams() const override;
    std::optional<ObjectPicture> saleshopViewParams() const override;
    std::vector<ResourceType> shopUnitInfoOptions() const override;

private:
    Resource* currentResource(ResourceType type) override;
    const char* shopPictureKind() const override { return "spacesuit"; }
};

} // namespace orbivane
