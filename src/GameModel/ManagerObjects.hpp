/// Builds live objects, and holds, reads and writes those of the game: the ship and the galaxy.
#pragma once

#include "BusinessLayer/ObjectFactory.hpp"
#include "Engine/Core/PartedWork.hpp"
#include "GameModel/GalaxyObjects.hpp"
#include "GameModel/SpacePosition.hpp"

namespace orbivane {

class SaveStore;

class ManagerObjects : public ObjectFactory {
public:
    explicit ManagerObjects(SaveStore& saves) : _saves(saves) {}

    /// Null while no game is loaded.
    const std::shared_ptr<GameShip>& ship() const { return _ship; }
    const GalaxyObjects* galaxyObjects() const { return _galaxy.galaxy ? &_galaxy : nullptr; }

    /// A planet system's planets, built anew from its data and its save.
    ById<GameSpaceBodyPlanet> planetSystemData(const std::string& planetSystemId);
    /// Reads the save of every planet system, so that one found damaged is set aside, and the
    /// player told, when the game loads rather than on the first flight there.
    void checkPlanetSystemSaves();
    /// Whether no site of its planets is open. The files of a system are read once at most.
    bool isPlanetSystemResearched(const std::string& planetSystemId);

private:
    friend class GameModel;

    // Reading. These throw `std::runtime_error` when the game's own data is missing.
    /// From the save, else from its copy among the preferences, else the ship of a new game.
    std::shared_ptr<GameShip> gameShips();
    /// The same, a part at a time, into `loaded`.
    engine::PartedWork loadShips(std::shared_ptr<GameShip>& loaded);
    std::shared_ptr<GameGalaxy> loadGalaxy();
    /// Loads the ship and the galaxy, a part at a time, and puts them in place in the last one.
    engine::PartedWork startGame();

    /// Null unless the envelope holds a known ship with a hero aboard.
    std::shared_ptr<GameShip> shipOf(const Record& envelope);
    std::shared_ptr<GameGalaxy> galaxyOf(const Record& envelope);
    void replaceShip(std::shared_ptr<GameShip> ship);

    // Writing; each does nothing while its objects are not loaded
    void saveShip();
    void saveGalaxy();
    void savePlanetSystem();
    /// Forgets the game and deletes its saves.
    void removeGameData();

    /// Loads the objects of a position, and answers it without the places that do not exist.
    SpacePosition updateGalaxy(SpacePosition position);
    void enterPlanetSystem(std::shared_ptr<GameSpaceBodyPlanetSystem> system);
    void enterPlanet(std::shared_ptr<GameSpaceBodyPlanet> planet, const SpacePosition& position);
    void loadGalaxyTexts();

    SaveStore& _saves;
    std::shared_ptr<GameShip> _ship;
    GalaxyObjects _galaxy;
    /// Of systems other than the current one, which alone can change.
    std::map<std::string, bool> _isResearched;
};

} // namespace orbivane
