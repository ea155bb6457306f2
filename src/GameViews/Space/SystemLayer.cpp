/*
 * Shows the planet system and plays the flight between its bodies. Two pointers into _markers tell
 * the state: neither is set on the plain map, _orbited names the body seen close up at the right,
 * _flightTarget the one being flown to. A tap opens a bar for a trip or a descent; the start of a
 * flight clears _orbited, and its finish hands the target over to it. The other bodies make room
 * by drawing towards the sun. The HUD is locked while a zoom or an arrival must run to its end.
 */
#include "GameViews/Space/SystemLayer.hpp"

#include "GameUi/Fade.hpp"
#include "GameViews/Space/OrbitBar.hpp"
#include "GameViews/Space/OrbitLayout.hpp"
#include "GameViews/Space/PlanetSystemPlanetView.hpp"
#include "GameViews/Space/PlanetSystemSunView.hpp"
#include "Utils/audio.hpp"
#include "Utils/graphics/Shaders.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::space {
namespace {

constexpr float labelSize = 21;
constexpr float labelGap = 24;
constexpr float labelPitch = 21;
constexpr float ringMargin = 50;
/// How much of the sun's colour the nebula takes on.
constexpr float nebulaTint = 0.35f;
constexpr float trackFlatness = 0.6f;
constexpr float trackAlpha = 0.16f;

// The other bodies draw to the left, towards the sun, by these factors
constexpr float spreadInFlight = 0.9f;
constexpr float spreadInOrbit = 0.55f;
constexpr float scaleInFlight = 1.5f;
constexpr float scaleInOrbit = 0.8f;
constexpr float descentZoom = 2.5f;

/// How far a body's ring reaches above its middle, and its names below.
MapReach reachOf(const Planet& planet) {
    const float radius = planet.coordinates().d / 2;
    const float ring = radius + ringMargin / 2;
    // With a diameter of 100 the ring reaches 75 above the middle, and the names reach 50 + 24 +
    // 21 + 10.5 = 105.5 below it.
    return {.middle = screenH - planet.coordinates().y,
            .above = ring,
            .below = std::max(ring, radius + labelGap + labelPitch + labelSize / 2)};
}

/// The data counts a body's height from the bottom of the whole screen.
HeightFit heightFit() {
    std::vector<MapReach> shown;
    for (const auto& [id, planet] : SpaceSceneModel::galaxy().planets)
        if (!hasVanished(*planet))
            shown.push_back(reachOf(*planet));
    return fitHeights(shown);
}

// The spread works across only: a body 500 to the right of the sun stands at 450 in flight, while
// its height stays put.
Vec2 placeOf(const Planet& planet, float spread = 1) {
    const Coordinates place = planet.coordinates();
    return {sunPlace.x + (place.x - sunPlace.x) * spread, heightFit().apply(screenH - place.y)};
}

// A larger globe stands higher: one of diameter 100 has its middle 70 above the screen's.
Vec2 orbitPlaceOf(const Planet& planet) {
    return {centerX + (isStation(planet) ? 400.f : 450.f),
            centerY - 20 - planet.coordinates().d / 2};
}

/// The ellipse round the sun on which a body lies.
void addTrack(Group& tracks, Vec2 through) {
    constexpr int steps = 96;
    const Vec2 offset = through - sunPlace;
    // Undoes the flattening to find the half-width. For an offset of 300 across and 240 down it is
    // hypot(300, 400) = 500, and the ellipse, with half-axes of 500 and 300, passes through the
    // body.
    const float radius = std::hypot(offset.x, offset.y / trackFlatness);
    std::vector<Vec2> points;
    for (int step = 0; step < steps; ++step) {
        const float angle = 2 * engine::pi * float(step) / steps;
        points.push_back(sunPlace +
                         Vec2{std::cos(angle), trackFlatness * std::sin(angle)} * radius);
    }
    tracks.add<engine::Line>({.points = std::move(points),
                              .width = 2,
                              .color = Color::hex(0xa9d6d6, trackAlpha),
                              .isClosed = true});
}

std::string tripDescription(const Planet& planet, const TripData& trip) {
    std::string text = localizationForKey(planet.description());
    // The cost and the risk are spelled out only where there is another route to weigh them
    // against. Energy in a price is negative, hence the minus sign below.
    if (!trip.alternativeTripData)
        return text;
    const Resources& direct = trip.defaultTripData;
    return text + "\n" + LOC("planetSystem.roteDescription", -amountOf(direct, features::energy)) +
           "\n" + LOC("planetSystem.crashDescription", amountOf(direct, features::crash));
}

} // namespace

SystemLayer::SystemLayer(SpaceSceneModel& model, MapHud& hud) : MapLayer(model, hud) {
    addSky();
    // Above the sky.
    _field = &add<Group>(); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    for (const auto& planet : inNumericOrder(SpaceSceneModel::galaxy().planets))
        if (!hasVanished(*planet))
            addMarker(planet);

    // A child of _field, like the markers, so that a flight can slip it between the target and the
    // other bodies.
    _tunnel = &_field->add<Rectangle>({.x = centerX, .y = centerY, .alpha = 0});
    graphics::applyStarTunnel(*_tunnel);
    gameui::followScreen(*this, [this] { _tunnel->size = {visibleW(), visibleH()}; });
}

void SystemLayer::addSky() {
    const PlanetSystem& system = *SpaceSceneModel::galaxy().planetSystem;
    auto& sky = add<Group>();
    Image& nebula = addBackdrop(sky, galaxyImage("nebula", ".jpg"), 1.1f);
    nebula.moveTo({centerX, centerY});
    nebula.color = mix(colors::white, colorOf(system.colors().at(0).secondary), nebulaTint);
    addSuns(sky, system);
    startDrift(sky);
    // Beside the sky and not in it, so that the tracks do not drift away from the bodies.
    _tracks = &add<Group>();
}

void SystemLayer::addMarker(const std::shared_ptr<Planet>& planet) {
    auto& group = _field->add<Group>();
    group.moveTo(placeOf(*planet));
    addTrack(*_tracks, group.position());

    auto& sprite = group.add<PlanetSystemPlanetView>(
        *planet, SpaceSceneModel::galaxy().galaxy->planetTypeForId(planet->viewParams().view));
    sprite.name = "planet" + planet->id();
    // The id is looked up at the tap, since the marker is stored only further down.
    sprite.onTap([this, id = planet->id()] { tap(_markers.at(id)); });

    auto& labels = group.add<Group>({.y = planet->coordinates().d / 2 + labelGap});
    const bool isVisited = planet->currentValue(features::visits) > 0;
    addMapLabel(labels, localizationForKey(planet->name()), 0, labelSize,
                isVisited ? pColor::green : pColor::white);
    if (isVisited)
        addMapLabel(labels, LOC("main.visited"), labelPitch, 0.75f * labelSize, pColor::green);
    _markers.emplace(planet->id(), Marker{planet, &group, &sprite, &labels});
}

const SystemLayer::Marker* SystemLayer::markerOf(const std::optional<std::string>& planetId) const {
    // Null when no body here has the id, as for a trip to another system.
    const auto found = _markers.find(planetId.value_or(""));
    return found == _markers.end() ? nullptr : &found->second;
}

void SystemLayer::glide(const Marker& marker, Vec2 to, float scale, Millis time, Easing easing) {
    // Stops what runs, so that two moves do not pull at the same body. Place goes to the group and
    // scale to the sprite alone, so the names keep their size.
    marker.group->cancelAnimations();
    marker.sprite->cancelAnimations();
    marker.group->animate({.time = time, .x = to.x, .y = to.y, .easing = easing});
    marker.sprite->animate({.time = time, .scale = scale, .easing = easing});
}

Vec2 SystemLayer::placeInOrbit(const Marker& marker) const {
    const Planet& planet = *marker.planet;
    const auto across = _acrossInOrbit.find(planet.id());
    return {across == _acrossInOrbit.end() ? placeOf(planet).x : across->second,
            heightFit().apply(screenH - planet.coordinates().y)};
}

// Needs _orbited: the other bodies are placed against its globe at the final place and close-up
// size, even while that globe is still gliding there.
void SystemLayer::spreadBesideOrbit() {
    std::vector<BodyBeside> bodies;
    for (const auto& [id, marker] : _markers) {
        if (&marker == _orbited)
            continue;
        const Planet& planet = *marker.planet;
        const float middle = heightFit().apply(screenH - planet.coordinates().y);
        const float ring = (planet.coordinates().d + ringMargin) * scaleInOrbit / 2;
        const Bounds names = marker.labels->bounds();
        // The boxes are absolute in height but relative to the body across, for the place across
        // is what is being sought.
        bodies.push_back(
            {.id = id,
             .fromSun = planet.coordinates().x - sunPlace.x,
             .middle = middle,
             .ring = {-ring, ring, middle - ring, middle + ring},
             .names = {names.left, names.right, middle + names.top, middle + names.bottom},
             .globe = marker.sprite->solidRadius() * scaleInOrbit});
    }
    const PlanetSystemPlanetView& globe = *_orbited->sprite;
    _acrossInOrbit = placesBesideOrbit(
        std::move(bodies), spreadInOrbit,
        {orbitPlaceOf(*_orbited->planet), globe.solidRadius() * globe.closeUpScale()});
}

// Sets up at once, without animation, what showFlightFinish() glides to. There must be a current
// planet; once a body is in orbit, a further call changes nothing.
void SystemLayer::showOrbit() {
    const Marker* target = markerOf(SpaceSceneModel::galaxy().planet->id());
    if (_orbited || !target)
        return;
    _orbited = target;
    spreadBesideOrbit();
    _tracks->alpha = 0;
    for (const auto& [id, marker] : _markers) {
        marker.group->moveTo(placeInOrbit(marker));
        marker.sprite->setScale(scaleInOrbit);
    }
    target->group->toFront();
    target->group->moveTo(orbitPlaceOf(*target->planet));
    target->labels->isVisible = false;
    target->sprite->changeTextureToMini(false);
    target->sprite->setScale(target->sprite->closeUpScale());
}

// Taps

void SystemLayer::tap(const Marker& marker) {
    const bool isCurrent = marker.planet == SpaceSceneModel::galaxy().planet;
    // While a flight runs, neither its target nor the body that is current in the model answers.
    if (&marker == _flightTarget || (isCurrent && SpaceSceneModel::isFlying()))
        return;
    playSound(sounds::interface::clickTap);
    if (&marker == _orbited)
        return showSpaceBodyInfoWindow(marker);
    // Current but not in close-up: the scene is switched to the planet's own view.
    if (isCurrent) {
        _hud.removeInfoWindow();
        _hud.fadeIn();
        return _model.updateViews(SubView::planet);
    }
    if (_model.openPlanetInfoWindow())
        showPlanetInfoWindow(marker);
}

void SystemLayer::showPlanetInfoWindow(const Marker& marker) {
    const auto& planet = marker.planet;
    const TripData trip = tripDataToBody(*planet, *SpaceSceneModel::galaxy().planetSystem);
    _hud.setBar(gameui::showPlanetInfoWindow(
        {.group = _hud.bars(),
         .descriptionText = tripDescription(*planet, trip),
         .tripPrice = trip.defaultTripData,
         .alternativeTripPrice = trip.alternativeTripData,
         .onstartfly = [this, planet](const std::optional<Resources>& route) {
             if (!route)
                 return _hud.removeInfoWindow();
             // The bar itself stays: showFlightStart() takes its presence as the sign of a new
             // flight and removes it then.
             _hud.removecircles();
             _model.doFly(*route, *planet);
         }}));
    // Follows the sprite's scale, which changes with the state: for a diameter of 100 the ring is
    // 150 wide at full scale and 120 in orbit.
    _hud.showRing(*marker.group, {},
                  (planet->coordinates().d + ringMargin) * marker.sprite->xScale);
}

void SystemLayer::showSpaceBodyInfoWindow(const Marker& marker) {
    _hud.removeInfoWindow();
    if (!_model.openPlanetInfoWindow())
        return;
    const GalaxyObjects& galaxy = SpaceSceneModel::galaxy();
    // With sites already among the galaxy objects, the surface is shown without a new descent or
    // price.
    if (!galaxy.holes.empty() || !galaxy.pomps.empty()) {
        _hud.fadeIn();
        return _model.updateViews(SubView::holes);
    }
    showOrbitBar(_model, _hud, *marker.planet, [this, &marker] { descend(marker); });
}

void SystemLayer::land() {
    const auto& planet = SpaceSceneModel::galaxy().planet;
    // Without a current planet, or a marker for it, nothing happens. The crew is not asked for
    // here.
    if (const Marker* marker = planet ? markerOf(planet->id()) : nullptr)
        descend(*marker, SpaceSceneModel::Crew::notAsked);
}

void SystemLayer::descend(const Marker& marker, SpaceSceneModel::Crew crew) {
    if (isStation(*marker.planet)) {
        // A station has no zoom, so it is paid for and entered in one step.
        if (_model.payForDescent(crew))
            _model.descend(*marker.planet);
        return;
    }
    if (!_model.mayDescend(crew))
        return;
    // It is paid for when the zoom ends, in the step that makes it, so that a game closed during
    // the zoom loses neither. Nothing may take this layer away meanwhile.
    _hud.setLocked(true);
    marker.group->animate({.time = 500ms,
                           .x = centerX,
                           .y = centerY,
                           .scale = descentZoom,
                           .easing = Easing::inQuart,
                           .onComplete = [this, crew, planet = marker.planet] {
                               // Released first, since both branches may take this layer away. A
                               // payment that fails now asks for the system view again instead of
                               // staying zoomed in.
                               _hud.setLocked(false);
                               if (_model.payForDescent(crew))
                                   _model.descend(*planet);
                               else
                                   _model.updateViews(SubView::planetSystem);
                           }});
}

// Flights

void SystemLayer::showFlightStart(const SpacePosition& target) {
    _flightTarget = markerOf(target.planetId);
    if (!_flightTarget)
        return;
    _orbited = nullptr;
    playSound(sounds::space::systemFlyStart);
    // A flight that is shown without its bar was already under way.
    const Millis ramp = _hud.bar() ? 1s : 1ms;
    _hud.removeInfoWindow();

    _tracks->animate({.time = ramp, .alpha = 0});
    for (const auto& [id, marker] : _markers) {
        marker.labels->cancelAnimations();
        marker.labels->isVisible = false;
        glide(marker, placeOf(*marker.planet, spreadInFlight), scaleInFlight, 1500ms,
              Easing::inOutQuad);
    }
    PlanetSystemPlanetView& sprite = *_flightTarget->sprite;
    sprite.changeTextureToMini(false);
    // Longer than the flight, so that the planet is still growing when the ship brakes.
    sprite.cancelAnimations();
    sprite.animate(
        {.time = 6s, .scale = 0.9f * sprite.closeUpScale(), .easing = Easing::inOutQuad});
    // The loop above has set the target gliding like the rest; that is stopped here in favour of
    // the middle of the screen.
    _flightTarget->group->cancelAnimations();
    _flightTarget->group->animate(
        {.time = 3s, .x = centerX, .y = centerY, .easing = Easing::outSine});

    // The order of these two calls puts the tunnel over the other bodies and the target over the
    // tunnel.
    _tunnel->toFront();
    _flightTarget->group->toFront();
    _tunnel->cancelAnimations();
    _tunnel->animate({.time = ramp, .alpha = 1, .effect = {{"speed", 0.5f}}});
}

void SystemLayer::showFlightFinish() {
    if (!_flightTarget)
        return MapLayer::showFlightFinish();
    playSound(sounds::space::systemFlyFinish);
    // From here the body counts as orbited, which spreadBesideOrbit() relies on.
    _orbited = std::exchange(_flightTarget, nullptr);
    spreadBesideOrbit();
    for (const auto& [id, marker] : _markers) {
        if (&marker == _orbited)
            continue;
        glide(marker, placeInOrbit(marker), scaleInOrbit, 1500ms, Easing::inOutSine);
        // The names stay unseen for the 1500 ms of the glide, then fade in as the sprite goes back
        // to its small texture.
        marker.labels->alpha = 0;
        marker.labels->isVisible = true;
        marker.labels->animate(
            {.time = 300ms, .delay = 1500ms, .alpha = 1, .onStart = [sprite = marker.sprite] {
                 sprite->changeTextureToMini(true);
             }});
    }
    glide(*_orbited, orbitPlaceOf(*_orbited->planet), _orbited->sprite->closeUpScale(), 1s,
          Easing::inOutSine);

    // Locked until arrive(), which the end of the fade calls; the tunnel slows down and fades over
    // the same second.
    _hud.setLocked(true);
    _tunnel->cancelAnimations();
    _tunnel->animate({.time = 1s, .effect = {{"speed", 0}}});
    _tunnel->animate({.time = 1s, .alpha = 0, .easing = Easing::inExpo, .onComplete = [this] {
                          arrive(*_orbited);
                      }});
}

void SystemLayer::arrive(const Marker& marker) {
    _hud.setLocked(false);
    // The views are brought up to date before the bar opens, and the encounter, which may play an
    // event of its own, comes last.
    _model.updateViews();
    showSpaceBodyInfoWindow(marker);
    _model.doEndFlyToPlanet();
}

} // namespace orbivane::space
