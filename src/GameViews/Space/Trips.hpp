/// What trips cost, and what the map tells of the places that they lead to.
#pragma once

#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "Utils/Common.hpp"

#include <algorithm>

namespace orbivane::space {

using PlanetSystem = GameSpaceBodyPlanetSystem;
using Planet = GameSpaceBodyPlanet;
using Hole = GameSpaceBodyPlanetHole;
using Pomp = GameSpaceBodyPlanetPomp;

/// Each price holds `seconds` and `energy`, and `crash` where the way is risky.
struct TripData {
    Resources defaultTripData = {};
    /// The safe route, at twice the energy; only where there is a risk.
    std::optional<Resources> alternativeTripData = {};
};

/// A jump costs what its higher-numbered end asks, in both directions. `from` may be null.
TripData tripDataToBodyFromBody(const PlanetSystem& to, const PlanetSystem* from);
/// A flight within a system, whose id sets the price.
TripData tripDataToBody(const Planet& to, const PlanetSystem& within);

/// The descent from orbit, and the docking at a station.
Resources doFlyToOrbitPrice();
Resources chargePrice();
/// The site's risk to the probe beside the metals that it costs.
Resources probePrice(const Hole& hole);
/// The energy that a landing costs and the hull that it scrapes, of which only the energy is paid
/// before it.
Resources landingPrice();

/// The first system with an open site, or null.
std::shared_ptr<PlanetSystem> recomendedPlanetSystem();

/// Fills a text's placeholders from the galaxy's texts, then from the body's features.
std::string localizationForKey(const std::string& text, const GameSpaceBody* body = nullptr);

/// A craft or platform: the ship docks at it from orbit.
bool isStation(const Planet& planet);
/// A station that has been boarded leaves the map.
bool hasVanished(const Planet& planet);
/// Whether there is somewhere to land, and the ship would survive the descent.
bool checkShipforAvaliableLanding(const Planet& planet);
/// Whether the ship can draw energy from the body, which then offers nothing else.
bool canChargeAt(const Planet& planet);

template <typename Body>
List<Body> inNumericOrder(const ById<Body>& bodies) {
    List<Body> list;
    for (const auto& [id, body] : bodies)
        list.push_back(body);
    std::ranges::sort(list, engine::numericLess, &Body::id);
    return list;
}

} // namespace orbivane::space
