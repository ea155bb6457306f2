/// The player's ship, which is the root of all belongings, and the ships that the shop offers.
#pragma once

#include "BusinessLayer/GameObjects/ArmedObject.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameModuleApartments.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameModuleJumper.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameModuleStock.hpp"

namespace orbivane {

/// Five modules, and weapons in the order gun, repair, aiming, control.
class ShipObject : public ArmedObject {
public:
    using Modules = std::map<ResourceType, std::shared_ptr<GameModule>>;
    static constexpr ResourceType moduleTypes[] = {
        ResourceTypes::ship::stock, ResourceTypes::ship::jumper, ResourceTypes::ship::apartments,
        ResourceTypes::ship::converter, ResourceTypes::ship::bolids};

    const Modules& modules() const { return _modules; }
    /// Null for a type that is no module of the ship.
    std::shared_ptr<GameModule> moduleWithType(ResourceType type) const;

    /// The first upgrade under way of a part that `upgradableParts` names.
    ActiveEvents checkActiveEvents() const override;

    std::string name() const override;
    std::string avatarPath() const override;
    RigData rigData() const override;
    static RigData rigInFolder(const std::string& folder, RigData settings = {});
    std::string attackAnimationType() const { return shipAnimations::tap_generator; }
    InfoViewParams infoViewParams() const override;
    std::vector<ResourceType> shopUnitInfoOptions() const override { return {}; }

    engine::Record saveData() const { return dataForSave(); }
    engine::Record dataForSave() const override;

protected:
    ShipObject(const DefinitionData& data, const engine::Record& currentParams);

    void addModule(std::shared_ptr<GameModule> module);
    /// The gun, the hold and the crew quarters, in that order.
    virtual ObjectList upgradableParts() const;

private:
    Modules _modules;
};

/// Its jumper makes energy, and its hero ages, from the moment it is built.
class GameShip : public ShipObject {
public:
    GameShip(const DefinitionData& data, const engine::Record& currentParams);
    GameShip(const GameShip&) = delete;
    GameShip& operator=(const GameShip&) = delete;
    ~GameShip() override;

    // Every ship has all five.
    GameModuleStock& stock() const;
    GameModuleJumper& jumper() const;
    GameModuleApartments& apartments() const;
    GameModule& converter() const;
    GameModule& bolids() const;

    /// Null only for a save that has lost him.
    std::shared_ptr<GameUnitPerson> hero() const { return apartments().hero(); }

    /// For a ship that is replaced while a screen may still hold it.
    void stopTimers();

    ResourceType unitType() const override { return ResourceTypes::playerShip; }
    std::string description() const override;
};

/// A model on offer: its modules are plain ones that hold nothing and run no timer.
class ShopGameShip : public ShipObject {
public:
    ShopGameShip(const DefinitionData& data, const engine::Record& currentParams);

    ResourceType unitType() const override { return ResourceTypes::shopship; }
    std::string description() const override;

protected:
    /// Its jumper too, before the others.
    ObjectList upgradableParts() const override;
};

} // namespace orbivane
