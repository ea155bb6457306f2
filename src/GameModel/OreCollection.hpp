/// What digging by hand and letting the ship do it have in common: who digs, and what is won.
#pragma once

#include "BusinessLayer/Forward.hpp"

#include <string>

namespace orbivane {

/// The worker whose first container is the largest, the earlier of equals. One without a
/// container is passed over; null when none is left, and without a game.
std::shared_ptr<GameUnitDroidWorker> bestWorker();

/// Moves the worker's first container into the hold, announces and counts it, and gives the worker
/// an empty one. Answers null, and changes nothing, when it holds no ore. Does not save.
std::shared_ptr<GameContainer> stowContainer(GameUnitDroidWorker& worker);

/// The asteroid's site, built anew and full of ore. Nothing that happens to it is saved.
std::shared_ptr<GameSpaceBodyPlanetHole> asteroidSite();
std::shared_ptr<const PlanetType> asteroidType();

/// What lies at the bottom of a site that has run dry.
struct ImplantReward {
    /// "implant_runner_1" to "implant_runner_6".
    std::string imageName = {};
    std::shared_ptr<GameComponent> implant = {};
};

ImplantReward drawImplantReward();
/// Puts the implant into the hold and announces it. Does not save.
void stowImplant(std::shared_ptr<GameComponent> implant);

} // namespace orbivane
