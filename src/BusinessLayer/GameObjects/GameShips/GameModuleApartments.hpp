/// The crew quarters, where the hero lives. Their `food` is the cap of the main resource.
#pragma once

#include "BusinessLayer/GameObjects/GameShips/GameModule.hpp"

namespace orbivane {

/// The current value of any option that the hero has is his; maxima and levels stay the module's.
class GameModuleApartments : public GameModule {
public:
    GameModuleApartments(const DefinitionData& data, const engine::Record& currentParams);

    /// The first of the persons, or null.
    std::shared_ptr<GameUnitPerson> hero() const;

private:
    Resource* currentResource(ResourceType type) override;
};

} // namespace orbivane
