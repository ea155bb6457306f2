/*
 * Chooses the next place to visit from the live state of the galaxy and from a history of visits
 * and defeats. Open places are listed afresh at each request, in numeric order with the current
 * planet's first, and the first one worth a visit wins. The caller reports visits and defeats
 * back, and these limit how often a place is offered again.
 */
#include "drive/campaign/Itinerary.hpp"

#include "GameViews/Space/Encounters.hpp"
#include "GameViews/Space/Trips.hpp"

#include <fmt/core.h>

namespace orbivane::drive::campaign {
namespace {

using Kind = Destination::Kind;

constexpr int defeatsAtMost = 3;
/// More than any site holds, so that one which cannot be landed on is given up.
constexpr int digsAtMost = 15;

bool isOpen(const GameSpaceBody& site) {
    return site.currentValue(features::researched) == 0;
}

std::vector<Destination> openPlacesOf(const space::Planet& planet) {
    if (space::hasVanished(planet) || !space::checkShipforAvaliableLanding(planet))
        return {};
    if (space::isStation(planet))
        return {{Kind::station, planet.id()}};
    std::vector<Destination> places;
    for (const auto& pomp : space::inNumericOrder(planet.pomps()))
        if (isOpen(*pomp))
            places.push_back({Kind::pomp, planet.id(), pomp->id()});
    for (const auto& hole : space::inNumericOrder(planet.holes())) {
        const SpacePosition at{game().events.space.planetSystemId, planet.id(), true, hole->id()};
        const auto outcome = isOpen(*hole) ? space::landingOutcome(at, *hole) : nullptr;
        if (!outcome)
            continue;
        // Ore is told apart because it may be visited even while battles are avoided, and has its
        // own limit of visits.
        const bool isOre = space::dialogIdOf(*outcome) == space::dialogs::oreSite;
        places.push_back({isOre ? Kind::ore : Kind::hole, planet.id(), hole->id()});
    }
    return places;
}

} // namespace

// The system number keeps equal ids apart, as in "2/3/1" and "3/3/1". It is the present system's,
// so a name must be formed before the ship leaves.
std::string Destination::name() const {
    return fmt::format("{}/{}/{}", systemNumber(), planetId, siteId);
}

std::optional<Destination> Itinerary::next(bool avoidsBattles) const {
    auto planets = space::inNumericOrder(game().getGalaxy()->planets);
    std::stable_partition(planets.begin(), planets.end(),
                          [](const auto& planet) { return planet == game().getGalaxy()->planet; });
    for (const auto& planet : planets)
        for (const Destination& place : openPlacesOf(*planet))
            if (isWorthVisit(place) && (!avoidsBattles || place.kind == Kind::ore))
                return place;
    return std::nullopt;
}

bool Itinerary::needsBetterShip() {
    return std::ranges::any_of(game().getGalaxy()->planets, [](const auto& planet) {
        return planet.second->isLandingAvaliablel() &&
               !space::checkShipforAvaliableLanding(*planet.second);
    });
}

Destination Itinerary::earth() {
    return {Kind::hole, "3", "1"};
}

bool Itinerary::isEarthOpen() {
    return !openPlacesOf(*game().getGalaxy()->planets.at(earth().planetId)).empty();
}

void Itinerary::noteVisit(const Destination& place) {
    _lastVisited = place.name();
    ++_history[_lastVisited].visits;
}

// Charged to the place visited last, so `noteVisit` must come first.
void Itinerary::noteDefeat() {
    ++_history[_lastVisited].defeats;
}

bool Itinerary::isWorthVisit(const Destination& place) const {
    if (systemNumber() == GameGalaxy::countOfPlanetSystems() && place.planetId == earth().planetId)
        return false;
    const auto known = _history.find(place.name());
    const History history = known == _history.end() ? History() : known->second;
    // A new place has 0 visits and 0 defeats and passes; after one visit, 1 exceeds 0 and it is
    // done with. A defeat there lifts the limit to 1 and allows a return, and so on up to three
    // defeats, or four visits. Ore goes by visits alone.
    return history.visits <=
           (place.kind == Kind::ore ? digsAtMost : std::min(history.defeats, defeatsAtMost));
}

} // namespace orbivane::drive::campaign
