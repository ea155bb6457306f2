/// The live objects of the place where the ship is.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "Utils/Locales.hpp"

namespace orbivane {

/// Whatever lies below the level that the space position names is null or empty.
struct GalaxyObjects {
    std::shared_ptr<GameGalaxy> galaxy = {};
    ById<GameSpaceBodyPlanetSystem> planetSystems = {};

    std::shared_ptr<GameSpaceBodyPlanetSystem> planetSystem = {};
    ById<GameSpaceBodyPlanet> planets = {};

    std::shared_ptr<GameSpaceBodyPlanet> planet = {};
    std::shared_ptr<const PlanetType> planetType = {};

    // Only while the ship is down among the surface sites
    ById<GameSpaceBodyPlanetHole> holes = {};
    ById<GameSpaceBodyPlanetPomp> pomps = {};
    std::shared_ptr<GameSpaceBodyPlanetHole> hole = {};
    std::shared_ptr<GameSpaceBodyPlanetPomp> pomp = {};

    struct {
        TextTable galaxy;
        TextTable planetSystem;
    } locales = {};

    /// A body's name or description with its placeholders filled in.
    std::string localized(std::string text) const {
        return constructLocalizedData(std::move(text), {&locales.galaxy, &locales.planetSystem});
    }
};

} // namespace orbivane
