/*
 * Builds the map from the definitions and a save, finds its parts by id, and writes the changing
 * part back. Planet systems carry progress, so they are built with saved state and saved again;
 * planet types are fixed data and stay out of the save.
 */
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"

#include "BusinessLayer/GameObjects/SaveLists.hpp"

namespace orbivane {

using engine::Record;

GameGalaxy::GameGalaxy(const DefinitionData& data, const Record& currentParams)
    : GameObject(std::make_unique<BaseObject>(data), currentParams),
      _planetSystems(buildBodies<GameSpaceBodyPlanetSystem>(
          data.params["capacity"]["planetSystems"], currentParams["capacity"]["planetSystems"],
          data.updates)) {
    for (const auto& [typeId, entry] : data.params["capacity"]["planetTypes"].items())
        _planetTypes[typeId] = std::make_shared<PlanetType>(typeId, entry);
}

std::shared_ptr<GameSpaceBodyPlanetSystem> GameGalaxy::planetSystem(const std::string& id) const {
    return findById(_planetSystems, id);
}

std::shared_ptr<const PlanetType> GameGalaxy::planetTypeForId(const std::string& typeId) const {
    return findById(_planetTypes, typeId);
}

Record GameGalaxy::dataForSave() const {
    Record record = GameObject::dataForSave();
    // Under `capacity`, where the constructor looks for the saved systems.
    record.edit("params").edit("capacity").set("planetSystems", saveRecordsOf(_planetSystems));
    return record;
}

} // namespace orbivane
