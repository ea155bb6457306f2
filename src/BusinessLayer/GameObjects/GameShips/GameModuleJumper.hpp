/// The ship's drive. It makes `generate` points of energy a minute, up to its `energy`.
#pragma once

#include "BusinessLayer/GameObjects/GameShips/GameModule.hpp"

namespace engine {
class Owner;
}

namespace orbivane {

class GameModuleJumper : public GameModule {
public:
    GameModuleJumper(const DefinitionData& data, const engine::Record& currentParams);
    GameModuleJumper(const GameModuleJumper&) = delete;
    GameModuleJumper& operator=(const GameModuleJumper&) = delete;
    ~GameModuleJumper() override;

    /// Pays for the minutes away: energy at half the rate, and a mineral for each.
    void addIdledResources();
    void startEnergyTimer();
    void stopEnergyTimer();

    /// A running timer follows each change of `generate`.
    bool setCurrentValueForOption(Value value, ResourceType type) override;
    /// An upgrade of the consumption raises the energy and the generation with it.
    void finishUpdateForOptionType(ResourceType type) override;

private:
    std::unique_ptr<engine::Owner> _timer;
};

} // namespace orbivane
