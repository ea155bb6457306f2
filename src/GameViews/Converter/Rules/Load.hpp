/// What lies in the converter, and what the rules want to know about such an object.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/Resource.hpp"

namespace orbivane::converter {

/// What the converter does with the object in it.
enum class Action {
    none,
    container,  ///< Opens a container into main resources.
    update,     ///< Installs a component in a unit, or an implant in the hero.
    demount,    ///< Takes a trophy apart.
    unfreeze,   ///< Thaws a capsule into partners.
    repair,     ///< Restores a broken robot.
    owndemount, ///< Takes a broken robot apart.
    ask,        ///< A broken robot, for which the player has yet to choose one of those two.
};

inline constexpr double fullPower = 100;
inline constexpr double lowestPower = 10;

struct Load {
    std::shared_ptr<GameObject> object = {};
    Action action = Action::none;
    /// The reagent or component in the slot.
    std::shared_ptr<GameObject> item = {};
    /// Per cent; for a repair, the minerals to spend.
    double power = fullPower;

    /// The item, when it is a component.
    std::shared_ptr<GameComponent> component() const;
    bool hasNanoClean() const;
};

bool isHero(const GameObject& object);
/// The hero and gray partners are upgraded on food, all others on energy.
bool trainsOnFood(const GameObject& object);
/// `ask` for a broken robot.
Action actionFor(const GameObject& object);

struct Pose {
    std::string name = {};
    bool loop = false;
};
Pose animationForObject(const GameObject& unit);

// Medals measure how much is installed in a unit
ResourceType medalType(const GameObject& unit);
int medalsOf(const GameObject& unit);
int medalCapacity(const GameObject& unit);

/// What repairing a robot takes of that resource; 0 when its definition names none.
double repairCost(const GameObject& robot, ResourceType type);

/// The converter's job on the object, running or waiting to be collected; null without one.
std::shared_ptr<GameEvent> converterJobOf(const GameObject& object);
/// Whether the player collects the job's result; the others apply themselves.
bool isCollected(const GameEvent& job);

} // namespace orbivane::converter
