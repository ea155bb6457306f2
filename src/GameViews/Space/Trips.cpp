/*
 * Prices are lists of resources in which a payment is negative, while seconds count up from zero.
 * Jumps and flights go through one builder, which adds the risk and the safe route where the body
 * has one; the other prices are fixed or read a single feature. Ids serve as numbers: they pick
 * the dearer end of a jump, set a flight's energy and rank the ship against harsh worlds. The code
 * only computes and looks up; it takes no payment.
 */
#include "GameViews/Space/Trips.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Core/Strings.hpp"
#include "GameModel/GameModel.hpp"

namespace orbivane::space {
namespace {

constexpr int jumpSeconds = 10;
constexpr int flightSeconds = 4;
constexpr double usualJumpEnergy = -10;
constexpr double flightEnergyOverSystemId = 4;
constexpr int descentEnergy = -1;
constexpr int landingEnergy = -5;
constexpr int probeMetals = -20;
constexpr int chargeMinerals = -10;

struct HarshWorld {
    std::string_view view;
    int leastShip;
};
constexpr HarshWorld harshWorlds[] = {{"13", 4}, {"15", 5}, {"18", 6}};

// An id that is not a number counts as 0, which ranks such a ship below each harsh world's
// minimum.
double numberOf(const GameObject& object) {
    return engine::parseNumber(object.id()).value_or(0);
}

// `energy` comes in negative, so doubling it makes the safe route dearer: -10 with a risk gives an
// alternative of -20 and a crash of 0. Without the crash feature the alternative stays unset.
TripData tripData(const GameSpaceBody& to, int seconds, double energy) {
    TripData trip{.defaultTripData = {{features::energy, energy}, {features::seconds, seconds}}};
    if (to.hasCurrentOption(features::crash)) {
        trip.defaultTripData.emplace_back(features::crash, to.currentValue(features::crash));
        trip.alternativeTripData = Resources{
            {features::energy, 2 * energy}, {features::seconds, seconds}, {features::crash, 0}};
    }
    return trip;
}

} // namespace

TripData tripDataToBodyFromBody(const PlanetSystem& to, const PlanetSystem* from) {
    // Between systems 3 and 7 the price is that of 7 whichever way the ship goes, and the crash
    // risk is read from 7 as well.
    const PlanetSystem& dearer = from != nullptr && numberOf(*from) > numberOf(to) ? *from : to;
    const Resource* energy = findResource(dearer.price(), features::energy);
    return tripData(dearer, jumpSeconds, energy ? energy->getValue() : usualJumpEnergy);
}

TripData tripDataToBody(const Planet& to, const PlanetSystem& within) {
    // Within system 3 a flight costs -(3 + 4) = -7 energy.
    return tripData(to, flightSeconds, -(numberOf(within) + flightEnergyOverSystemId));
}

Resources doFlyToOrbitPrice() {
    return {{features::energy, descentEnergy}};
}

Resources chargePrice() {
    return {{features::minerals, chargeMinerals}};
}

Resources probePrice(const Hole& hole) {
    return {{features::crash, hole.currentValue(features::crash)}, {features::metals, probeMetals}};
}

Resources landingPrice() {
    // The scrape is shown and taken at touchdown. A site's landing risk is left out: no landing
    // ever draws it, so it would promise a chance of what never happens.
    return {{features::armor, -landingScrape}, {features::energy, landingEnergy}};
}

std::shared_ptr<PlanetSystem> recomendedPlanetSystem() {
    GameModel& model = GameModel::instance();
    for (const auto& system : inNumericOrder(model.getGalaxy()->planetSystems))
        if (!model.objects.isPlanetSystemResearched(system->id()))
            return system;
    return nullptr;
}

std::string localizationForKey(const std::string& text, const GameSpaceBody* body) {
    std::string filled = GameModel::instance().getGalaxy()->localized(text);
    if (!body)
        return filled;
    // A feature whose type is named x replaces each ${x} left in the text with its value.
    for (const auto& [type, option] : body->currentOptions())
        filled = engine::replaceAll(filled, "${" + std::string(type.name()) + "}",
                                    option.resource.value().text());
    return filled;
}

bool isStation(const Planet& planet) {
    return isStationView(planet.viewParams().view);
}

bool hasVanished(const Planet& planet) {
    return isStation(planet) && planet.currentValue(features::visits) >= 1;
}

bool checkShipforAvaliableLanding(const Planet& planet) {
    const double ship = numberOf(*GameModel::instance().getShip());
    // Ship 5 may land on views "13" and "15" but not on "18"; a view outside the table asks for no
    // particular ship.
    return planet.isLandingAvaliablel() &&
           std::ranges::none_of(harshWorlds, [&](const HarshWorld& world) {
               return world.view == planet.viewParams().view && ship < world.leastShip;
           });
}

bool canChargeAt(const Planet& planet) {
    const std::string ship = GameModel::instance().getShip()->id();
    const std::string& view = planet.viewParams().view;
    return (ship == "6" || ship == "7") && (view == "16" || view == "19");
}

} // namespace orbivane::space
