/*
 * Stages the scene on a planet's surface or at a blockade: it builds a zoomed world with a camera,
 * and moves the shuttle through it by timed steps. `create` builds everything and hooks into the
 * model, `willShow` picks the opening, and `didShow` starts a launch that was asked for. `_isBusy`
 * keeps the per-frame idle check from calling the model during launches, deaths and the wait for a
 * dialog. Landing ends in `didEndLanding`, which clears it and tells the model.
 */
#include "GameViews/Space/ShuttleLandingView.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/Popups/Popups.hpp"
#include "GameViews/Runner/Camera.hpp"
#include "GameViews/Space/Death.hpp"
#include "GameViews/Space/Shuttle.hpp"
#include "Utils/audio.hpp"
#include "Utils/graphics/Shaders.hpp"

namespace orbivane::space {
namespace {

constexpr float standingY = 1.2f * centerY;
/// No higher, or the ship would outrun the camera and leave the screen.
constexpr float orbitY = -1400;
constexpr float blockadeEntryY = -500;

/// The landscape's lower part is the soil of the ore run, most of which the zoom leaves out.
constexpr float zoom = 1.28f;
constexpr engine::Size sheetSize{1924, 750};
constexpr float skyFactor = -0.7f;
constexpr Color zenith = Color::hex(0x0a0921);
constexpr std::string_view oceanWorld = "13";
constexpr Vec2 aboveDialog{centerX, 48};

Rectangle& addSheet(Group& group, Color color) {
    return group.add<Rectangle>({.x = centerX,
                                 .y = centerY,
                                 .width = sheetSize.width,
                                 .height = sheetSize.height,
                                 .color = color});
}

} // namespace

void ShuttleLandingView::create() {
    addCamera();
    // A blockade happens in space, so it gets no landscape even where the planet has a type.
    // Without a landscape the stars are the background.
    if (!_model.isBlockade() && _model.planetType())
        addLandscape(*_model.planetType());

    _stars = &addSheet(*this, colors::white);
    graphics::applyLandingStars(*_stars);
    _stars->alpha = _model.planetType() ? 0 : 1;
    _camera->insertObject(*_stars, 0, centerX, centerY);

    _shuttle = &_camera->add<Shuttle>();
    _camera->followObject(*_shuttle, centerX, standingY);
    // Read after `followObject` has been given the standing place. Landing, dust and the
    // blockade's descent all aim at this height, so set it before any of them starts.
    _shuttle->groundY = _shuttle->y;

    _model.onLaunch = [this](const Callback& onLaunched) { doLaunchAnimation(onLaunched); };
    _model.onContinueToEarth = [this] { openBlockadeDialog(800ms); };
    _model.onLandingDamage = [](const DamageReport& report) {
        gameui::showBattleResult(
            {.title = report.t1, .resources = report.prices, .xy = aboveDialog});
    };
    _model.onDeath = [this] {
        _isBusy = true;
        playDeath(*this);
    };
    onFrame([this] { goOnIfIdle(); });
}

void ShuttleLandingView::addCamera() {
    auto& lens = add<Group>({.x = centerX});
    gameui::followScreen(*this, [&lens] {
        lens.y = originY();
        // Wide enough for the screen, and at least the zoom in height. At 1000 by 750 visible that
        // is max(0.52, 1.28) = 1.28, which shows about 586 of the sheet's 750 points.
        lens.setScale(std::max(visibleW() / sheetSize.width, zoom * visibleH() / sheetSize.height));
    });
    // Undoes the lens's offset, so that scaling leaves `centerX` in place and the world grows
    // evenly to both sides.
    auto& world = lens.add<Group>({.x = -centerX});
    addSheet(world, zenith);
    _camera = &world.add<runner::Camera>().run();
}

void ShuttleLandingView::addLandscape(const PlanetType& type) {
    const Node& sky = _camera->insertRepeat(type.runnerSkyBg(), skyFactor);
    _camera->insertRepeat(type.runnerBg_2(), -0.45f);
    _camera->insertRepeat(type.runnerBg(), -0.25f);
    _camera->insertRepeat(type.runnerGroundBg(), -0.08f);
    if (type.id() != oceanWorld)
        _camera->insertRepeat(type.runnerFg(), 1.5f);

    // The painted sky ends at the top of the screen; seen from higher up, it thins into space.
    auto& upperAir = add<Rectangle>({.width = sheetSize.width,
                                     .height = 130,
                                     .anchor = anchors::top,
                                     .gradient = {{.from = zenith, .to = zenith.withAlpha(0)}}});
    // Bound to the sky's own factor: 1 - 0.7 = 0.3. The strip starts one point above the sky's
    // upper edge, so no gap shows, and hangs down over it.
    _camera->insertObject(upperAir, 1 + skyFactor, centerX, centerY - sky.height() / 2 - 1);
}

void ShuttleLandingView::willShow() {
    configurePanels();
    if (_model.isBlockade())
        return doInfiniteLandingAnimation();
    if (params().showLandAnimation)
        return doLandAnimation();
    // A ship about to launch is shown standing too, but `didEndLanding` is left out, so the model
    // is not told of a landing just before the start.
    _shuttle->stand();
    if (!params().showLaunchAnimation)
        didEndLanding(false);
}

void ShuttleLandingView::didShow() {
    if (params().showLaunchAnimation)
        doLaunchAnimation(params().showLaunchAnimation);
}

// Runs each frame, so the model is called again and again for as long as the scene stays idle.
void ShuttleLandingView::goOnIfIdle() {
    if (!_isBusy && isOnTop() && !engine::Engine::current().scenes().isChanging())
        _model.didFallIdle();
}

void ShuttleLandingView::doLandAnimation() {
    playSound(sounds::space::posadkaStart);
    _shuttle->fly();
    _stars->alpha = 1;
    _stars->animate({.time = 750ms, .delay = 1s, .alpha = 0, .easing = Easing::inOutQuart});
    _shuttle->y = orbitY;
    _shuttle->animate(
        {.time = 1750ms, .delay = 250ms, .y = _shuttle->groundY, .easing = Easing::inOutQuad});
    // The descent ends at 250 + 1750 = 2000 ms, so touchdown begins 500 ms before the ship is
    // down. A larger ship's portrait, due 500 ms after that, appears just as it reaches the
    // ground.
    after(1500ms, [this] { _shuttle->touchDown([this] { didEndLanding(true); }); });
}

void ShuttleLandingView::didEndLanding(bool hasJustLanded) {
    _isBusy = false;
    _model.didEndLanding(hasJustLanded);
}

void ShuttleLandingView::doLaunchAnimation(const Callback& onLaunched) {
    _isBusy = true;
    // At a blockade the ship is already in flight, with no gear or dust to wait for.
    after(_model.isBlockade() ? Millis() : _shuttle->prepareLiftOff(), [this, onLaunched] {
        const auto roar = playSound(sounds::space::posadkaStart);
        _shuttle->fly();
        // A descent may still be running, above all at a blockade, and would pull `y` against the
        // climb.
        _shuttle->cancelAnimations();
        _shuttle->animate({.time = 1750ms, .y = orbitY, .easing = Easing::inSine});
        _stars->animate({.time = 600ms, .delay = 700ms, .alpha = 1, .easing = Easing::inOutSine});
        // The scene is left 500 ms before the climb ends, with the ship still moving. The model
        // takes off first, so `onLaunched` finds it already in its new state. `_isBusy` stays set,
        // which keeps idle calls out while the scene goes.
        after(1250ms, [this, onLaunched, roar] {
            _camera->stop();
            _model.takeOffFromPlanet();
            onLaunched();
            stopSound(roar);
        });
    });
}

// The ship comes down to standing height but never touches down: it stays in its flight animation,
// and the dialog is due while it is still sinking.
void ShuttleLandingView::doInfiniteLandingAnimation() {
    _shuttle->fly();
    _stars->alpha = 1;
    _shuttle->y = blockadeEntryY;
    _shuttle->animate({.time = 1250ms, .delay = 250ms, .y = _shuttle->groundY});
    openBlockadeDialog(250ms);
}

void ShuttleLandingView::openBlockadeDialog(Millis delay) {
    _isBusy = true;
    playSound(sounds::space::posadkaStart);
    // Not within the last dialog's answer: that dialog has yet to finish the same event.
    after(0ms, [this, delay] {
        // The event is read before the delay but after the last answer has been dealt with, so the
        // dialog shows the step that was current when the wait began.
        after(delay, [this, step = _model.currentBlockadaEvent()] {
            _isBusy = false;
            showDialog(step);
        });
    });
}

} // namespace orbivane::space
