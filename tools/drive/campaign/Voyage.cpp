/*
 * Picks one action each time `takeStep` is called, working down a fixed order: errands, a missing
 * crew, the next place, saving up, and at last the jump or Earth. The helpers that answer true
 * have used up the step by buying, repairing or waiting, so their callers stop there. The
 * following call judges everything again from the changed state, and little has to be remembered
 * between steps.
 */
#include "drive/campaign/Voyage.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameViews/Ship/OptionCardsModel.hpp"
#include "GameViews/Space/Trips.hpp"
#include "drive/campaign/Pilot.hpp"

namespace orbivane::drive::campaign {
namespace {

constexpr double leastFood = 10;
constexpr double leastHull = 20;
/// The dearest safe route, the descent and the landing, and Frank's fee.
constexpr double energyForTrip = 55;
/// Leaves a shot or two for the ship's gun.
constexpr double energyForBattle = 90;
/// Scratches that cost less than this are left until later.
constexpr double leastRepair = 25;
constexpr Millis shortWait = 5min;

// A site without a hole, or whose hole already has a bolide, needs no metals, and `provide` is
// content with 0.
double probeMetals(const Destination& place) {
    const auto hole = game().getGalaxy()->planets.at(place.planetId)->hole(place.siteId);
    return hole && !hole->hasBolide() ? -amountOf(space::probePrice(*hole), features::metals) : 0;
}

} // namespace

void Voyage::takeStep() {
    // Several battles may have been lost since the last step. Each defeat is passed on once,
    // before the itinerary is asked for a place.
    for (; _defeatsNoted < _player.log.defeats(); ++_defeatsNoted)
        _itinerary.noteDefeat();
    if (systemNumber() == 0)
        return stepTowardsSystem(_player, 1);
    if (runErrand())
        return;
    if (Shopping::lacksCrew())
        return saveUp("a crew");

    // Battles are avoided only while the list still offers something to buy. With nothing left to
    // wait for, a beaten player has to fight again or would never move on.
    const bool avoidsBattles = _player.isOutgunned && _shopping.hasWish();
    if (const auto place = _itinerary.next(avoidsBattles))
        return visit(*place);
    if (avoidsBattles)
        return saveUp("a stronger army");
    if (Itinerary::needsBetterShip())
        return saveUp("a better ship");
    if (systemNumber() == GameGalaxy::countOfPlanetSystems())
        return headForEarth();
    if (!prepareToFly(energyForJump(systemNumber() + 1)))
        stepTowardsSystem(_player, systemNumber() + 1);
}

bool Voyage::runErrand() {
    // The first errand that does something ends the row, so the order is the priority. Energy is
    // bought for a waiting container only after `convert` found nothing to do, and the hull is
    // upgraded only when no wish needs the stores.
    return _shopping.openPresent() || _shopping.buyNextWish() || _shopping.sellSpareMetals() ||
           _workshop.convert() ||
           (Workshop::hasContainerWaiting() && _shopping.buyPack(features::energy)) ||
           _workshop.installComponent() || (!_shopping.hasWish() && _workshop.upgradeHull());
}

bool Voyage::prepareFor(const Destination& place) {
    const bool mayFight = place.kind != Destination::Kind::ore;
    const Resources repair = Workshop::repairPrice();
    const double metals = -amountOf(repair, features::metals);
    const double food = -amountOf(repair, features::food);
    // Metals and food are added up: 15 and 9 make 24 and are left for later, 16 and 9 make 25 and
    // are mended.
    if (mayFight && metals + food >= leastRepair) {
        // A repair dearer than the stores can hold could never be saved up for, so it is passed
        // over and the flight is prepared all the same.
        const bool fitsInStores = metals <= game().mainResourceCap(features::metals) &&
                                  food <= game().mainResourceCap(features::food);
        if (fitsInStores) {
            if (!provide(features::metals, metals) && !provide(features::food, food))
                _workshop.repairAll();
            return true;
        }
    }
    return prepareToFly(mayFight ? energyForBattle : energyForTrip) ||
           provide(features::metals, probeMetals(place));
}

bool Voyage::prepareToFly(double energy) {
    const GameModule& hull = game().getShip()->stock();
    // Asks for one metal per missing point: a hull at 15 of 100 waits for 85 metals before it is
    // mended.
    if (hull.currentValue(features::armor) < leastHull) {
        if (!provide(features::metals, missingPoints(hull, features::armor)))
            _workshop.repairHull();
        return true;
    }
    return provide(features::food, leastFood) || provide(features::energy, energy);
}

bool Voyage::provide(ResourceType resource, double amount) {
    // One pack or one wait may not be enough, but the answer is true either way and the next step
    // asks again.
    if (held(resource) >= amount)
        return false;
    if (!_shopping.buyPack(resource))
        saveUp(std::string(resource.name()));
    return true;
}

void Voyage::visit(const Destination& place) {
    // Most steps only bring the ship nearer, so the visit is noted on the last one alone.
    if (prepareFor(place) || !stepTowards(_player, place))
        return;
    _player.note("visits " + place.name());
    _itinerary.noteVisit(place);
}

/// After a lost duel the site is closed, and the appeal is heard on coming back into orbit.
void Voyage::headForEarth() {
    const Destination earth = Itinerary::earth();
    // The ship leaves for another planet only when the site is closed and it is already in Earth's
    // orbit. From any other orbit, `visit` brings it back.
    if (Itinerary::isEarthOpen() || game().events.space.planetId != earth.planetId)
        visit(earth);
    else if (!prepareToFly(energyForTrip))
        stepTowardsPlanet(_player, "1");
}

void Voyage::saveUp(const std::string& what) {
    _player.waitFor(what, shortWait);
}

} // namespace orbivane::drive::campaign
