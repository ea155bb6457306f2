/*
 * Draws the star map and plays the jump between systems. A tap on a star selects it, which opens
 * the action bar in the HUD; confirming there starts the flight in the model. The jump is then
 * shown through the three showFlight methods, which share _flyToObj: the start sets it, and
 * without it the other two have no jump of their own to show. The stars must be added before the
 * scrolling, because the scroll area and the first shift are worked out from the size and reach of
 * the finished map.
 */
#include "GameViews/Space/GalaxyLayer.hpp"

#include "GameModel/Globals.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameViews/Space/PlanetSystemSunView.hpp"
#include "GameViews/Space/StarSprite.hpp"
#include "Utils/audio.hpp"
#include "Utils/graphics/Shaders.hpp"
#include "Utils/ui/ScrollContainer.hpp"

namespace orbivane::space {
namespace {

constexpr float smallestStar = 0.3f;
constexpr float smallestLabel = 0.8f;
constexpr float labelSize = 23;
constexpr float labelDrop = 56;
constexpr float labelPitch = 25;
constexpr float touchRadius = 62;
constexpr float ringWidth = 128;
constexpr float aimWidth = 365;

/// Where a star is hidden neither by the two panels nor by a bar and its description.
constexpr Bounds clearOfPanels{280, 170, 1180, 570};
constexpr float topOfDescription = 370;
constexpr Vec2 besideSideMenu{75, 0};

constexpr Color nebulaBehindSpiral = Color::hex(0x8c8ca8);
constexpr Color nebulaInJump = Color::hex(0x30304a);

Vec2 placeOf(const PlanetSystem& system) {
    return {system.coordinates().x, system.coordinates().y};
}

// Labels shrink less than their stars: from a star scale of 0.5 up they keep full size, 0.45 gives
// 0.9, and at 0.4 or less they stay at 0.8.
float labelScaleOf(float starScale) {
    return std::clamp(2 * starScale, smallestLabel, 1.f);
}

/// Stars shrink with their distance along the route from the ship's, or else from the first.
float scaleOf(const PlanetSystem& system) {
    const GalaxyObjects& galaxy = SpaceSceneModel::galaxy();
    const auto here = galaxy.planetSystem ? galaxy.planetSystem : galaxy.galaxy->planetSystem("1");
    const int distance = here->viewParams().positionIndex - system.viewParams().positionIndex;
    // With 12 systems, one that is 3 steps away gets 1 - 3/12 = 0.75; at 9 steps the result of
    // 0.25 is raised to 0.3.
    return std::max(smallestStar,
                    1 - float(std::abs(distance)) / float(galaxy.planetSystems.size()));
}

Vec2 middleOfGalaxy() {
    std::optional<Bounds> box;
    for (const auto& [id, system] : SpaceSceneModel::galaxy().planetSystems) {
        const Vec2 place = placeOf(*system);
        const Bounds point{place.x, place.y, place.x, place.y};
        // The box starts as the first star's own point, so that nothing but stars can widen it.
        box = box.value_or(point).united(point);
    }
    return box.value_or(Bounds()).center();
}

// The middle is still a height from the data, while the other two are lengths on the map that the
// fitting does not shrink. A recommended star at scale 1 reaches 128 / 2 = 64 up and 56 + 11.5 +
// 25 = 92.5 down. At scale 0.3 its ring would be 38.4 wide, so 96 is used and it reaches 48 up.
MapReach reachOf(const PlanetSystem& system, bool isRecommended) {
    constexpr float smallestRing = 96;
    constexpr float labelDepth = labelDrop + labelSize / 2;
    const float scale = scaleOf(system);
    return {.middle = placeOf(system).y,
            .above = std::max(ringWidth * scale, smallestRing) / 2,
            .below = labelScaleOf(scale) * (labelDepth + (isRecommended ? labelPitch : 0))};
}

/// The system's own words and, where the jump risks the hull, the chance that the bar's warning
/// stands for.
std::string jumpDescription(const PlanetSystem& system, const Resources& price) {
    std::string text = localizationForKey(system.description());
    if (const double risk = amountOf(price, features::crash); risk > 0)
        text += "\n" + LOC("planetSystem.jumpCrashDescription", risk);
    return text;
}

} // namespace

GalaxyLayer::GalaxyLayer(SpaceSceneModel& model, MapHud& hud) : MapLayer(model, hud) {
    addStars();
    addScrolling();
    // Added after the scroll container, so that it lies over the whole map during a jump.
    _hyperSpace = &add<Image>({.path = galaxyImage("tileNoise", ".jpg"),
                               .x = centerX,
                               .y = centerY,
                               .blend = Blend::screen});
    _hyperSpace->isVisible = false;
    gameui::followScreen(*this, [this] {
        _container->size = _hyperSpace->size = {visibleW(), visibleH()};
    });

    // There are three cases: in a system the map shows the aim there, during a flight it waits for
    // showFlightStart, and otherwise it opens with system 1 selected, the one from which scaleOf
    // then measures.
    if (const auto current = SpaceSceneModel::galaxy().planetSystem) {
        const Star& star = _stars.at(current->id());
        _aim->moveTo(star.marker->position());
        _aim->isVisible = !GLOBALS().videoMode;
        const Vec2 scroll = scrollRevealing(star);
        _container->moveTo(scroll.x, scroll.y);
    } else if (!SpaceSceneModel::isFlying()) {
        select(_stars.at("1"));
    }
}

void GalaxyLayer::addStars() {
    _map = &add<Group>();
    _aim = &_map->add<Image>({.path = galaxyImage("galaxy-aim"),
                              .width = aimWidth,
                              .height = aimWidth,
                              .alpha = 0.5f,
                              .blend = Blend::add});
    _aim->isVisible = false;
    // All the lights go beneath all the labels, so that the renderer draws each kind of light,
    // and the labels' letters, in one go.
    auto& lights = _map->add<Group>();
    auto& labels = _map->add<Group>();
    const auto recommended = recomendedPlanetSystem();
    std::vector<MapReach> reaches;
    for (const auto& [id, system] : SpaceSceneModel::galaxy().planetSystems)
        reaches.push_back(reachOf(*system, system == recommended));
    // The fit needs the reach of every star before the first one is placed, since addStar already
    // uses the scale through starHeight.
    _heights = fitHeights(reaches);
    for (const auto& system : inNumericOrder(SpaceSceneModel::galaxy().planetSystems))
        _stars.emplace(system->id(), addStar(system, system == recommended, lights, labels));
    for (const MapReach& reach : reaches) {
        const float middle = starHeight(reach.middle);
        // Only the height of this box is of use, so it has no width.
        const Bounds box{0, middle - reach.above, 0, middle + reach.below};
        _reach = _reach ? _reach->united(box) : box;
    }
}

float GalaxyLayer::starHeight(float height) const {
    // The middle of the galaxy becomes 0 on the map. With that middle at 300 and a scale of 0.8, a
    // star at 400 stands at 80. Only heights are scaled; across, addStar just shifts the stars.
    return (height - middleOfGalaxy().y) * _heights.scale;
}

GalaxyLayer::Star GalaxyLayer::addStar(const std::shared_ptr<PlanetSystem>& system,
                                       bool isRecommended, Group& lights, Group& allLabels) {
    const Vec2 place{placeOf(*system).x - middleOfGalaxy().x, starHeight(placeOf(*system).y)};
    auto& marker = lights.add<Group>();
    marker.moveTo(place);
    Group& sprite = addStarSprite(marker, *system);
    sprite.setScale(scaleOf(*system));

    auto& labels = allLabels.add<Group>();
    labels.moveTo(place);
    labels.setScale(labelScaleOf(sprite.xScale));
    addMapLabel(labels, localizationForKey(system->name()), labelDrop, labelSize, pColor::white);
    if (isRecommended)
        addMapLabel(labels, LOC("space.recomended"), labelDrop + labelPitch, 0.85f * labelSize,
                    pColor::green);

    // Being inside the scaled label group, the target shrinks with it: at a label scale of 0.8 its
    // radius is 49.6.
    auto& target = labels.add<engine::Circle>(
        {.radius = touchRadius, .color = colors::clear, .name = "star" + system->id()});
    // The id is captured and looked up at the tap, because the star joins _stars only after this
    // method has returned.
    target.onTouch([this, id = system->id()](const Touch& touch) {
        if (!touch.began())
            return false;
        playSound(sounds::interface::clickTap);
        select(_stars.at(id));
        return true;
    });
    return {system, &marker, &sprite, &labels};
}

void GalaxyLayer::addScrolling() {
    // Room to drag the outermost stars to the middle of the screen.
    _map->add<Rectangle>(
        {.width = _map->width() + visibleW(), .height = _map->height() + visibleH(), .alpha = 0});
    _container = &ui::createScrollContainer({.group = this,
                                             .init = _map,
                                             .x = centerX,
                                             .y = centerY,
                                             .width = visibleW(),
                                             .height = visibleH()});
    _nebula = &addBackdrop(*this, galaxyImage("nebula", ".jpg"), 1.1f);
    _nebula->color = nebulaBehindSpiral;
    _container->add(*_nebula);
    _spiral = &addBackdrop(*this, galaxyImage("galaxy-bg", ".jpg"), 1.4f, Blend::screen);
    _container->add(*_spiral);
    const Vec2 shift = shiftShowingAll().value_or(besideSideMenu);
    _container->moveTo(shift.x, shift.y);
    _container->addAllListeners();
}

std::optional<Vec2> GalaxyLayer::shiftShowingAll() const {
    if (!_reach || _reach->height() > mapBottom - mapTop)
        return std::nullopt;
    // Puts the middle of the reach halfway between the panels and the bar. If that point lies 30
    // above the screen's centre and the reach's middle is at 20, the shift is -30 - 20 = -50.
    return Vec2{besideSideMenu.x, (mapTop + mapBottom) / 2 - centerY - _reach->center().y};
}

Vec2 GalaxyLayer::scrollRevealing(const Star& star) const {
    // All of it fits between the panels and the bar, as it is laid out to.
    if (const auto all = shiftShowingAll())
        return *all;
    // Where the star is on the screen now: the map's origin stands at the screen's centre while
    // the map is not shifted.
    const Vec2 seen = star.marker->position() + _map->position() + Vec2{centerX, centerY};
    const float lowest = _hud.bar() ? topOfDescription : clearOfPanels.bottom;
    // The star is moved to the nearest clear point, and the map by the same difference. A star
    // seen at x 1250 is clamped to 1180, which shifts the map by -70; one that is already clear
    // leaves the map where it is. While a bar is up the lower limit is 370 instead of 570.
    const Vec2 clear{std::clamp(seen.x, clearOfPanels.left, clearOfPanels.right),
                     std::clamp(seen.y, clearOfPanels.top, lowest)};
    return _map->position() + clear - seen;
}

void GalaxyLayer::select(const Star& star) {
    // A tap on the system where the ship already is opens that system's view instead of offering a
    // jump.
    if (star.system == SpaceSceneModel::galaxy().planetSystem)
        return _model.updateViews(SubView::planetSystem);
    // The bar has to come before the other two steps: setting it removes the ring, and
    // scrollRevealing leaves less room while a bar is up.
    showPlanetSystemInfoWindow(star.system);
    _hud.showRing(*_map, star.marker->position(), ringWidth * star.sprite->xScale);
    const Vec2 scroll = scrollRevealing(star);
    _container->scrollTo(scroll.x, scroll.y);
}

void GalaxyLayer::showPlanetSystemInfoWindow(const std::shared_ptr<PlanetSystem>& system) {
    const Resources price =
        tripDataToBodyFromBody(*system, SpaceSceneModel::galaxy().planetSystem.get())
            .defaultTripData;
    _hud.setBar(
        gameui::showPlanetSystemInfoWindow({.group = _hud.bars(),
                                            .planetSystemId = system->id(),
                                            .descriptionText = jumpDescription(*system, price),
                                            .tripPrice = price,
                                            .onstartfly = [this, system, price](bool confirmed) {
                                                // The callback keeps its own copy of the price, so
                                                // the jump is started at the price that the bar was
                                                // given.
                                                if (!confirmed)
                                                    return _hud.removeInfoWindow();
                                                _hud.removecircles();
                                                _model.doFly(price, *system);
                                            }}));
}

void GalaxyLayer::showFlightStart(const SpacePosition& target) {
    const auto found = _stars.find(target.planetSystemId.value_or(""));
    // Trips to a planet and unknown systems are not shown here, and a repeated call during a jump
    // does not start the show again.
    if (target.planetId || found == _stars.end() || _flyToObj != nullptr)
        return;
    // The pointer stays valid because a std::map does not move its elements and none are removed
    // here.
    _flyToObj = &found->second;
    playSound(sounds::space::hyperFlyStart);
    // The calls below use the bar without a check, so one is made if none is open.
    if (!_hud.bar())
        showPlanetSystemInfoWindow(_flyToObj->system);
    _hud.removecircles();
    _hud.bar()->hideDescription();
    _hud.bar()->startProgress();
    showTargetStar(*_flyToObj);

    const SunColors suns = _flyToObj->system->colors().at(0);
    graphics::applyHyperspace(*_hyperSpace, colorOf(suns.main), colorOf(suns.secondary), 0);
    _nebula->animate({.time = 1s, .delay = 500ms, .color = nebulaInJump});
    _spiral->animate({.time = 1s, .delay = 500ms, .alpha = 0});
    // The overlay stays hidden through the half-second delay and appears at speed 0, just as the
    // animation starts to raise it.
    _hyperSpace->animate({.time = 1s, .delay = 500ms, .effect = {{"speed", 1}}, .onStart = [this] {
                              _hyperSpace->isVisible = true;
                          }});
}

void GalaxyLayer::showTargetStar(const Star& target) {
    for (const auto& [id, star] : _stars) {
        star.labels->isVisible = false;
        // Addresses are compared, which works because the target is the element of _stars itself
        // and not a copy.
        if (&star != &target)
            star.marker->animate({.time = 1s, .alpha = 0, .easing = Easing::inExpo});
    }
    target.sprite->animate({.time = 1500ms, .scale = 1});
    _aim->animate({.time = 1s, .scale = 0.4f, .alpha = 0, .easing = Easing::inSine});
    // The negated position brings the star to the screen's centre: one at (200, -50) needs a
    // scroll of (-200, 50).
    _container->scrollTo(-target.marker->x, -target.marker->y);
    // Without its touch listener the map can no longer be dragged, so the star stays at the
    // centre, where showFlightFinish picks it up.
    _container->onTouch(nullptr);
}

void GalaxyLayer::showFlightProgress(int leftSeconds) {
    if (!_flyToObj)
        return;
    // Every window closes the bar; the countdown is back once the map is in view again.
    if (!_hud.bar() && gameui::topScreen() == parent()) {
        showPlanetSystemInfoWindow(_flyToObj->system);
        _hud.bar()->hideDescription();
        _hud.bar()->startProgress();
    }
    // There may still be no bar while another screen is on top; this count is then skipped, and a
    // later call catches up.
    if (_hud.bar())
        _hud.bar()->updateProgress(leftSeconds);
}

void GalaxyLayer::showFlightFinish() {
    if (!_flyToObj)
        return MapLayer::showFlightFinish();
    playSound(sounds::space::hyperFlyFinish);

    Group& star = *_flyToObj->sprite;
    // In the foreground the sprite no longer follows the map's scroll and takes screen
    // coordinates, so it is set at the centre, where showTargetStar had scrolled it.
    _hud.foreground().insert(star);
    star.moveTo({centerX, centerY});
    star.animate({.time = 1s, .scale = 10, .easing = Easing::inQuad});
    // The delay and the time add up to 1000 ms, so the star reaches the sun's place as its growth
    // ends, and only then is it removed.
    star.animate({.time = 800ms,
                  .delay = 200ms,
                  .x = sunPlace.x,
                  .y = sunPlace.y,
                  .alpha = 0,
                  .easing = Easing::inQuint,
                  .onComplete = [&star] { star.remove(); }});
    // An unfinished rise to speed 1 would otherwise work against the fall to 0.
    _hyperSpace->cancelAnimations();
    // The views are updated only after the overlay has come to rest, so the change of map waits
    // for the end of the effect.
    _hyperSpace->animate(
        {.time = 1s, .effect = {{"speed", 0}}, .onComplete = [this] { _model.updateViews(); }});
}

} // namespace orbivane::space
