/// The whole map: the planet systems, and the types of planet that dress their worlds.
#pragma once

#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"

namespace orbivane {

class GameGalaxy : public GameObject {
public:
    GameGalaxy(const DefinitionData& data, const engine::Record& currentParams);

    /// The systems have the ids "1" up to this count.
    static constexpr int countOfPlanetSystems() { return 12; }
    const ById<GameSpaceBodyPlanetSystem>& planetSystems() const { return _planetSystems; }
    /// Null for an id that the data lacks.
    std::shared_ptr<GameSpaceBodyPlanetSystem> planetSystem(const std::string& id) const;
    std::shared_ptr<const PlanetType> planetTypeForId(const std::string& typeId) const;

    engine::Record saveData() const { return dataForSave(); }
    engine::Record dataForSave() const override;

private:
    ById<GameSpaceBodyPlanetSystem> _planetSystems;
    ById<const PlanetType> _planetTypes;
};

} // namespace orbivane
