/*
 * Moves the ship by pressing the map's controls, one small step per call, with the present view
 * deciding the step. The caller repeats a call until the ship is where it should be, or until
 * `stepTowards` says that the visit has been made. The steps need the map on top when they begin,
 * which `isMapAtRest` tells.
 */
#include "drive/campaign/Pilot.hpp"

#include "GameViews/Space/SpaceScene.hpp"
#include "Utils/Constants.hpp"

namespace orbivane::drive::campaign {
namespace {

using space::SubView;

constexpr Millis probeFlight = 2500ms;
/// The ship brakes for a while after a flight's time is up.
constexpr Millis braking = 1200ms;

const space::SpaceScene* mapOnTop() {
    return dynamic_cast<const space::SpaceScene*>(gameui::topScreen());
}

SubView level() {
    return mapOnTop()->model().currentView();
}

bool isInReach(const std::string& control) {
    return !controlsInReach(control).empty();
}

void goUp(Player& player) {
    player.press(level() == SubView::holes ? "system" : "galaxy");
}

void setOff(Player& player, const std::string& button) {
    player.press(button);
    // Another screen may take the map's place during a flight, so that ends the wait too.
    player.session.runUntil(
        [] { return !space::SpaceSceneModel::isFlying() || mapOnTop() == nullptr; });
    player.session.run(braking);
}

const space::PlanetSystem& systemOf(int number) {
    return *game().getGalaxy()->planetSystems.at(std::to_string(number));
}

/// Drags the galaxy until the star is in sight.
void pressStar(Player& player, int number) {
    constexpr float dragLength = 200;
    const std::string star = "star" + std::to_string(number);
    if (!isInReach(star) && systemNumber() > 0) {
        const Coordinates from = systemOf(systemNumber()).coordinates();
        const Coordinates to = systemOf(number).coordinates();
        const Vec2 way{to.x - from.x, to.y - from.y};
        const Vec2 middle{centerX, centerY};
        // The sky is dragged against the way to go. A star (300, 400) away is at a distance of
        // 500, so the drag is (-120, -160), which is 200 long. For the present system the way has
        // no length, and the check avoids a division by zero.
        if (way.length() > 0)
            player.session.drag(middle, middle - way * (dragLength / way.length()));
    }
    player.press(star);
}

bool stepOnSurface(Player& player, const Destination& place) {
    if (place.kind == Destination::Kind::pomp) {
        player.press("pomp" + place.siteId);
        return true;
    }
    // Read before the presses below, which may send the probe and change the answer.
    const bool isProbed = game().getGalaxy()->holes.at(place.siteId)->hasBolide();
    if (!isInReach("site" + place.siteId) && isInReach("close"))
        player.press("close");
    player.press("site" + place.siteId);
    if (mapOnTop())
        player.press("action");
    // The first call for an unprobed hole only flies the probe and answers false, unless another
    // screen has replaced the map; a later call lands.
    if (!isProbed)
        player.session.run(probeFlight);
    // Guards challenge the probe itself.
    return isProbed || mapOnTop() == nullptr;
}

} // namespace

bool stepTowards(Player& player, const Destination& place) {
    if (level() == SubView::galaxy || game().events.space.planetId != place.planetId) {
        stepTowardsPlanet(player, place.planetId);
        return false;
    }
    if (level() == SubView::holes)
        return stepOnSurface(player, place);
    // Without the action button in reach the planet is pressed first, and the next call goes on
    // from there.
    if (level() == SubView::planetSystem || !isInReach("action")) {
        player.press("planet" + place.planetId);
        return false;
    }
    player.press("action");
    return place.kind == Destination::Kind::station;
}

void stepTowardsPlanet(Player& player, const std::string& planetId) {
    if (level() == SubView::galaxy)
        return pressStar(player, systemNumber());
    if (level() != SubView::planetSystem)
        return goUp(player);
    player.press("planet" + planetId);
    // The press may itself have opened another screen, so the map is checked before the button is
    // sought.
    if (mapOnTop() != nullptr && player.session.lookFor("action", 1, 1s))
        setOff(player, isInReach("safeRoute") ? "safeRoute" : "action");
}

void stepTowardsSystem(Player& player, int system) {
    if (level() != SubView::galaxy)
        return goUp(player);
    pressStar(player, system);
    setOff(player, "action");
}

double energyForJump(int system) {
    const auto trip =
        space::tripDataToBodyFromBody(systemOf(system), game().getGalaxy()->planetSystem.get());
    // The trip holds its cost as a negative amount: -40 becomes 40.
    return -amountOf(trip.defaultTripData, features::energy);
}

bool isMapAtRest() {
    return mapOnTop() != nullptr && !mapOnTop()->isLocked() && !space::SpaceSceneModel::isFlying();
}

} // namespace orbivane::drive::campaign
