/*
 * Decides what happens when the player opens a body, descends to it, probes a site or lands there.
 * A descent or a landing checks crew, food and hull, takes its price, then looks up the event of
 * the place and plays it or hands it to a view. Two counters on the bodies carry state from one
 * step to the next: the visits, and the researched mark that takes a site off the surface map.
 */
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ShipHold.hpp"
#include "GameViews/Space/SpaceSceneModel.hpp"
#include "GameViews/Space/Trips.hpp"

namespace orbivane::space {
namespace {

constexpr int chargedEnergy = 1000;
/// A small craft is boarded once; a platform stays until its battle is won.
constexpr std::string_view smallCraftView = "12";

// Conversations of the notices
constexpr std::string_view noSpacesuit = "1";
constexpr std::string_view noFlowers = "3";

/// Where the wildlife lets no shuttle land that does not smell of flowers.
struct WildPlace {
    std::string_view planetSystemId;
    std::string_view planetId;
    /// Empty for every hole of the planet.
    std::string_view holeId = {};
    bool onlyAtFirst = false;
};
// {"6", "5", "1"} bars only hole 1 of planet 5 in system 6, while {"4", "2"} bars every hole of
// its planet.
constexpr WildPlace wildPlaces[] = {
    {"4", "2"}, {"5", "2"}, {"6", "5", "1"}, {"7", "2", "1"}, {"8", "3", "", true},
};

bool holdsElement(std::string_view id) {
    return std::ranges::any_of(held(ResourceTypes::stock::elements),
                               [id](const auto& element) { return element->id() == id; });
}

// The count is saved at once; checkFlowers(), closeSpentHoles() and the visited label of the
// system map go by it.
void countVisit(GameSpaceBody& body) {
    body.incCurrentValueForOption(1, features::visits);
    GameModel::instance().savePlanetSystem();
}

/// Any value but false forbids it.
bool forbidsLanding(const GameEvent& outcome) {
    const Record& data = outcome.data();
    return data.has("forbidLanding") && data["forbidLanding"].boolean() != false;
}

/// It is the launch that closes a site, and there is none after a defeat or a death.
void closeSpentHoles() {
    GameModel& model = GameModel::instance();
    for (const auto& [id, hole] : model.getGalaxy()->holes) {
        // Left open means visited but not yet researched. Such a hole is closed once
        // landingOutcome() finds nothing more there. The place is built on events.space, which
        // must already name this planet.
        const bool wasLeftOpen = hole->currentValue(features::visits) > 0 &&
                                 hole->currentValue(features::researched) == 0;
        if (wasLeftOpen && !landingOutcome(model.events.space.movedBy(hole->idData()), *hole))
            hole->incCurrentValueForOption(1, features::researched);
    }
}

constexpr std::string_view beatenGuardsLine = "${site.guarded.cleared}";

Record withoutJump() {
    return Record::map({{"jump", "no"}});
}

} // namespace

// In orbit

bool SpaceSceneModel::openPlanetInfoWindow() {
    // Without circumstances the first live entry answers, whichever body was tapped.
    const auto event = check(EventType::researchPlanet, {});
    // True lets the caller open its window; false means that an event has played in its place. A
    // hatching without the egg is passed over and the window opens.
    if (event && dialogIdOf(*event) == dialogs::hatching && !holdsElement("egg"))
        return true;
    return !play(event);
}

bool SpaceSceneModel::hasLandingCrew() {
    return !held(ResourceTypes::stock::spacesuits).empty() &&
           !held(ResourceTypes::stock::workers).empty();
}

bool SpaceSceneModel::checkResourcesForLand() const {
    if (hasLandingCrew())
        return true;
    // The suit comes first: with neither suit nor worker, the notice is about the suit.
    const bool hasSuit = !held(ResourceTypes::stock::spacesuits).empty();
    showDialog(hasSuit ? noWorkerQuest() : questEvent(dialogs::notices, noSpacesuit));
    return false;
}

// Asks without taking anything, for the time before the zoom; payForDescent() repeats the
// questions when the zoom ends, as the stocks may have changed by then.
bool SpaceSceneModel::mayDescend(Crew crew) const {
    if ((crew == Crew::needed && !checkResourcesForLand()) || isGamePausedByComaOrWear())
        return false;
    const ResourceType missing = GameModel::instance().mainResourcesShortfall(doFlyToOrbitPrice());
    if (missing)
        showShortageDialog(missing, withoutJump());
    return !missing;
}

bool SpaceSceneModel::payForDescent(Crew crew) {
    // pay() stands last, so that a refusal by either check costs nothing.
    return (crew == Crew::notAsked || checkResourcesForLand()) && !isGamePausedByComaOrWear() &&
           pay(doFlyToOrbitPrice(), withoutJump());
}

void SpaceSceneModel::descend(Planet& planet) {
    if (!isStation(planet))
        return doFlyToHolesAtPlanet(planet);
    doLandAtUfo(planet);
    updateViews(SubView::planetSystem);
}

void SpaceSceneModel::doLandAtUfo(Planet& station) {
    const auto event = check(EventType::landing, positionAt(station).toRecord());
    if (!event)
        return;
    // A small craft counts its visit before its event plays; a platform counts none here. On a
    // platform a battle is played directly, and another event opens through a view request.
    const bool isBoardedOnce = station.viewParams().view == smallCraftView;
    if (isBoardedOnce)
        countVisit(station);
    if (isBoardedOnce || event->type() == EventType::battle)
        play(event);
    else
        gameModelShowView(requestFor(event));
}

void SpaceSceneModel::doFlyToHolesAtPlanet(Planet& planet) {
    SpacePosition surface = positionAt(planet);
    surface.holeIds = true;
    moveTo(surface);
    // After the move, because it builds on the current place, and before updateViews(), so that
    // the new surface leaves out the holes it closes.
    closeSpentHoles();
    updateViews();
    countVisit(planet);
    play(check(EventType::flyToHoles, surface.toRecord()));
}

void SpaceSceneModel::charge() {
    GameModel& model = GameModel::instance();
    if (model.incMainResources(chargePrice()))
        model.incMainResources({{features::energy, chargedEnergy}});
}

// On the surface

std::optional<bool> SpaceSceneModel::pushBolideToHole(Hole& hole) {
    // Empty means that no probe left, false that it was paid for and lost, true that it stands at
    // the hole. With a crash value of 30, a roll of 29 loses it and 30 does not.
    if (isGamePausedByComaOrWear() || !pay(probePrice(hole), {}))
        return std::nullopt;
    if (engine::random().between(1, 100) < hole.currentValue(features::crash))
        return false;
    hole.incCurrentValueForOption(1, features::hasBolide);
    GameModel::instance().savePlanetSystem();
    return true;
}

void SpaceSceneModel::didLoseProbe() {
    GameModel::instance().hero()->incCurrentValueForOption(1, missions::diedBolids);
}

bool SpaceSceneModel::startResearchHole(const Hole& hole) {
    const SpacePosition place = positionAt(hole);
    const auto event = check(EventType::researchHole, place.toRecord());
    if (event)
        moveTo(place);
    return !play(event);
}

std::optional<int> SpaceSceneModel::oreLeft(const Hole& hole) {
    const SpacePosition place = positionAt(hole);
    const auto landing = check(EventType::landing, place.toRecord());
    // A landing event decides by its own dialog; only without one does the place itself. An empty
    // result means that no share of ore is shown.
    const bool hasRunner =
        landing ? dialogIdOf(*landing) == dialogs::oreSite : isPlanetWithBattleAndRunner(place);
    return hasRunner ? std::optional(hole.resourceFullness()) : std::nullopt;
}

std::string SpaceSceneModel::probedLine(const Hole& hole) {
    const std::string line = areGuardsBeaten(positionAt(hole), hole) ? std::string(beatenGuardsLine)
                                                                     : hole.titleData().result;
    return localizationForKey(line, &hole);
}

bool SpaceSceneModel::checkFlowers(const SpacePosition& place) const {
    // One visited hole anywhere on the planet lifts the entries marked onlyAtFirst.
    const bool hasLandedBefore = countWith(galaxy().holes, features::visits) > 0;
    const bool isWild = std::ranges::any_of(wildPlaces, [&](const WildPlace& wild) {
        return place.planetSystemId == wild.planetSystemId && place.planetId == wild.planetId &&
               (wild.holeId.empty() || place.holeId == wild.holeId) &&
               !(wild.onlyAtFirst && hasLandedBefore);
    });
    if (!isWild || holdsElement("flowers"))
        return true;
    showDialog(questEvent(dialogs::notices, noFlowers));
    return false;
}

void SpaceSceneModel::doLandToHole(Hole& hole, const Resources& priceLanding) {
    const SpacePosition place = positionAt(hole);
    if (!checkResourcesForLand() || isGamePausedByComaOrWear() ||
        !pay(priceLanding, withoutJump()) || !checkFlowers(place))
        return;
    const auto outcome = landingOutcome(place, hole);
    if (!outcome)
        return;
    // A forbidden landing plays its event and ends there: the ship is not moved and no visit is
    // counted, so this attempt cannot make the hole count as spent.
    if (forbidsLanding(*outcome)) {
        play(outcome);
        return;
    }

    // A game that is resumed with this event open goes on in the landing scene.
    outcome->data().set("didEndLanding", "yes");
    if (dialogIdOf(*outcome) != dialogs::oreSite)
        listed(outcome);
    moveTo(place);
    countVisit(hole);
    landFor(outcome);
}

void SpaceSceneModel::landFor(std::shared_ptr<GameEvent> event) const {
    gameModelShowView({.view = views::shuttleLanding,
                       .data = {.gameEvent = std::move(event), .showLandAnimation = true}});
}

void SpaceSceneModel::doTapPomp(const Pomp& pomp) {
    if (!checkResourcesForLand() || isGamePausedByComaOrWear())
        return;
    const Record place = positionAt(pomp).toRecord();
    // Research goes before battle, which is looked up only when there is no research.
    const auto research = check(EventType::researchPomp, place);
    play(research ? research : battleAt(place));
}

} // namespace orbivane::space
