/// The names of the live classes, for headers that only pass them around.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orbivane {

// Declarations are enough for pointers and references to these classes. Code that uses their
// members or derives from them must include the full headers.
class BaseDialog;
class GameComponent;
class GameContainer;
class GameElement;
class GameEvent;
class GameFreezed;
class GameGalaxy;
class GameModule;
class GameModuleApartments;
class GameModuleJumper;
class GameModuleStock;
class GameObject;
class GameOre;
class GameReagent;
class GameShip;
class GameSpaceBody;
class GameSpaceBodyPlanet;
class GameSpaceBodyPlanetHole;
class GameSpaceBodyPlanetPomp;
class GameSpaceBodyPlanetSystem;
class GameSpaceBodySite;
class GameUnit;
class GameUnitDroidSoldier;
class GameUnitDroidWorker;
class GameUnitPerson;
class GameUnitSpacesuit;
class GameWeapon;
class InfoOption;
class ObjectFactory;
class PlanetType;
class ShipObject;
class ShopGameShip;

// Entries share ownership, so an object lives on while another list or pointer still holds it.
template <typename T>
using List = std::vector<std::shared_ptr<T>>;

// Keys are ordered as text, so iteration meets "10" before "2".
template <typename T>
using ById = std::map<std::string, std::shared_ptr<T>>;

/// Null when there is no object of that id.
template <typename T>
std::shared_ptr<T> findById(const ById<T>& objects, const std::string& id) {
    // A lookup with find() adds nothing to the map, where operator[] would insert a null entry for
    // an unknown id.
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : found->second;
}

using ObjectList = List<GameObject>;
using EventList = List<GameEvent>;

} // namespace orbivane
