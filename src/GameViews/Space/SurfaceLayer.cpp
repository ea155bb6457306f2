/*
 * Draws the ground of the current planet and handles the taps on its sites. A tap on an unprobed
 * hole opens a bar that offers a probe; a tap on a probed one leads to the landing bar, unless an
 * event plays instead. The model settles a probe's fate at launch and the animation only shows it,
 * after which the hole's marker is built anew. The buttons are kept by hole id for that purpose.
 */
#include "GameViews/Space/SurfaceLayer.hpp"

#include "GameUi/MapDecorations.hpp"
#include "GameViews/Space/Probe.hpp"
#include "Utils/ui/Button.hpp"

namespace orbivane::space {
namespace {

constexpr float markerSide = 140;
constexpr float ringWidth = 190;
/// On the marker's rim: any lower, and the bar's description would cover it.
constexpr float oreLabelDrop = 52;
// From below them, the clouds of the globe look thinner and slower
constexpr float cloudThinning = 0.1f;
constexpr float cloudSlowing = 0.05f;

Vec2 placeOf(const GameSpaceBody& site) {
    return {site.coordinates().x, site.coordinates().y};
}

bool isOpen(const GameSpaceBody& site) {
    return site.currentValue(features::researched) == 0;
}

ui::Button& addMarker(Group& group, const std::string& kind, const GameSpaceBody& site,
                      const char* image, Callback onpress) {
    return ui::createButton({.group = group,
                             .name = kind + site.id(),
                             .x = placeOf(site).x,
                             .y = placeOf(site).y,
                             .width = markerSide,
                             .height = markerSide,
                             .image_default = galaxyImage(image),
                             .image_over = galaxyImage(image),
                             .over_scale = {0.92f, 0.92f},
                             .onpress = std::move(onpress)});
}

/// The Greys guard the siphons of their own world, and those of Jupiter.
bool arePompsGuarded() {
    const GalaxyObjects& galaxy = SpaceSceneModel::galaxy();
    const std::string& view = galaxy.planet->viewParams().view;
    // The second view is guarded in one system alone; in another its siphons are open.
    return view == "18" || (view == "14" && galaxy.planetSystem->id() == "12");
}

} // namespace

SurfaceLayer::SurfaceLayer(SpaceSceneModel& model, MapHud& hud)
    : MapLayer(model, hud), _sites(add<Group>()) {
    const GalaxyObjects& galaxy = SpaceSceneModel::galaxy();
    auto& ground = add<Group>({.x = centerX, .y = centerY});
    addBackdrop(ground, galaxy.planetType->textureBg(), 1.02f);
    startDrift(ground);
    if (galaxy.planetType->hasClouds())
        addClouds(*galaxy.planetType);
    // It was added first, so without this the ground and the clouds would lie over it.
    _sites.toFront();

    for (const auto& hole : inNumericOrder(galaxy.holes)) {
        if (!isOpen(*hole))
            continue;
        // The probe is added before the marker and so lies beneath it.
        if (hole->hasBolide())
            _sites.add<Probe>().standAt(placeOf(*hole));
        markHole(hole);
    }
    for (const auto& pomp : inNumericOrder(galaxy.pomps))
        if (isOpen(*pomp))
            addPomp(pomp);
}

void SurfaceLayer::addClouds(const PlanetType& type) {
    // A copy, so that thinning it here leaves the type's own values alone. The colours are
    // dereferenced below, hence the hasClouds() test before the call.
    PlanetVisuals visuals = type.visualParams();
    visuals.cloudDensity *= cloudThinning;
    visuals.cloudSpin *= cloudSlowing;
    const auto params = visuals.asList();
    gameui::createCloud(*this, {params.begin(), params.end()}, colorOf(*type.cloudColors()));
}

void SurfaceLayer::addPomp(const std::shared_ptr<Pomp>& pomp) {
    addMarker(_sites, "pomp", *pomp, arePompsGuarded() ? "aim-enemy" : "gas-pomp",
              [this, pomp] { _model.doTapPomp(*pomp); });
}

void SurfaceLayer::markHole(const HolePointer& hole) {
    // On the first call the map makes an empty handle. A later call swaps the button, which brings
    // its image and ore label up to date with the probe.
    Handle<ui::Button>& button = _buttons[hole->id()];
    if (button)
        button->remove();
    button = addMarker(_sites, "site", *hole, hole->hasBolide() ? "aim-bolide1" : "aim-bolide",
                       [this, hole] { showHoleInfoWindow(hole); });
    // Only a probed hole shows its ore, and only where oreLeft() has a figure.
    const auto ore = hole->hasBolide() ? SpaceSceneModel::oreLeft(*hole) : std::nullopt;
    if (!ore)
        return;
    button->drawContent().add<Rectangle>(
        {.y = oreLabelDrop, .width = 76, .height = 32, .cornerRadius = 16, .color = pColor::fade});
    addMapLabel(button->drawContent(), std::to_string(*ore) + "%", oreLabelDrop, 25, pColor::white);
}

void SurfaceLayer::showHoleInfoWindow(const HolePointer& hole) {
    _hud.removeInfoWindow();
    // startResearchHole() returns false when it has played an event; then no bar opens.
    if (!hole->hasBolide())
        showProbeBar(hole, localizationForKey(hole->description(), hole.get()), pColor::main);
    else if (_model.startResearchHole(*hole))
        showLandingBar(hole);
}

void SurfaceLayer::showProbeBar(const HolePointer& hole, const std::string& text, Color color) {
    // Serves both the first offer and, in red, the one after a lost probe.
    _hud.setBar(gameui::showPlanetHoleInfoWindow(
        {.group = _hud.bars(),
         .prices = {.aimBolide = probePrice(*hole)},
         .descriptionText = text,
         .descriptionTextColor = color,
         .onPress = [this, hole](gameui::SiteAction) { launchProbe(hole); },
         .onclose = [this] { _hud.removeInfoWindow(); }}));
    _hud.showRing(_sites, placeOf(*hole), ringWidth);
}

void SurfaceLayer::showLandingBar(const HolePointer& hole) {
    const auto ore = SpaceSceneModel::oreLeft(*hole);
    const auto land = [this, hole](gameui::SiteAction) {
        _hud.removeInfoWindow();
        _model.doLandToHole(*hole, landingPrice());
    };
    _hud.setBar(gameui::showPlanetHoleBolidInfoWindow(
        {.group = _hud.bars(),
         .prices = {.landing = landingPrice()},
         .infoTitle = ore ? LOC("space.resourcesLeft") + ": " + std::to_string(*ore) + "%" : "",
         .info = SpaceSceneModel::probedLine(*hole),
         .onPress = land,
         .onclose = [this] { _hud.removeInfoWindow(); }}));
    _hud.showRing(_sites, placeOf(*hole), ringWidth);
}

void SurfaceLayer::launchProbe(const HolePointer& hole) {
    _hud.removeInfoWindow();
    // The price is taken and an arrival stored on the hole here, before the probe is seen to fly.
    // An empty answer means that nothing was launched.
    const std::optional<bool> arrives = _model.pushBolideToHole(*hole);
    if (!arrives)
        return;
    playSound(sounds::space::probeFlyStart);
    // Keeps a second probe from being sent while this one flies. markHole() puts in a fresh button
    // at the end, so nothing has to undo this.
    _buttons.at(hole->id())->ignoreTouch(true);
    auto& probe = _sites.add<Probe>();
    const auto ended = [this, hole] { probeEnded(hole); };
    if (*arrives)
        probe.landAt(placeOf(*hole), ended);
    else
        probe.crashNear(placeOf(*hole), ended);
}

void SurfaceLayer::probeEnded(const HolePointer& hole) {
    playSound(sounds::space::probeFlyFinish);
    markHole(hole);
    // The hole has known its fate since pushBolideToHole(), so a missing probe here means a crash.
    // The loss is counted even when the HUD is locked and no bar follows.
    if (!hole->hasBolide())
        _model.didLoseProbe();
    // The shuttle may be leaving for another site by now.
    if (_hud.isLocked())
        return;
    if (hole->hasBolide())
        showHoleInfoWindow(hole);
    else
        showProbeBar(hole, LOC("bolids.damageLanded"), pColor::red);
}

} // namespace orbivane::space
