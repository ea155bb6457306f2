/*
 * Shows the player's ship by an animated rig and, for ships other than the first, a still portrait
 * that replaces it on the ground. Whether `_portrait` is null decides each branch between the two
 * kinds. The owner must add the shuttle to a parent and set `groundY` before the larger ships
 * raise dust. For a launch it calls `prepareLiftOff`, waits for the time answered, and then calls
 * `fly`.
 */
#include "GameViews/Space/Shuttle.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/RigObject.hpp"
#include "Utils/audio.hpp"

namespace orbivane::space {
namespace {

// `feet` is in the shuttle's points, after scaling: the rig is raised by it unscaled, which puts
// the feet at the shuttle's origin.
struct RigFit {
    float scale;
    /// From the rig's origin, amidships, down to its feet.
    float feet;
};
constexpr RigFit firstShip{0.1f, 175};
constexpr RigFit bigShip{0.16f, 180};
constexpr float portraitHeight = 385;
constexpr float bigShipFlightSpeed = 0.6f;

/// In hundreds of points from the middle of the burst.
constexpr Vec2 puffs[] = {{0, 0},     {0, -1},   {-0.5f, 0},     {-0.5f, -1},  {1, -0.5f},
                          {0.5f, -1}, {0.5f, 0}, {-1, -0.5f},    {1, 0},       {-1, 0},
                          {0, -0.5f}, {0, -2},   {-0.5f, -0.5f}, {0.5f, -0.5f}};
constexpr Vec2 middleOfBurst{0, -50};

} // namespace

Shuttle::Shuttle() {
    // The ship is read once, here; a shuttle already built does not follow a later change of ship.
    const GameShip& ship = *GameModel::instance().getShip();
    const bool isBig = ship.id() != "1";
    const RigFit fit = isBig ? bigShip : firstShip;
    _rig = &gameui::loadRigObject(*this, ship.rigData());
    _rig->setScale(fit.scale);
    _rig->y = -fit.feet;
    if (!isBig)
        return;
    _portrait = &add<Image>(
        {.path = ship.avatarPath(), .y = 15, .height = portraitHeight, .anchor = anchors::bottom});
    showPortrait(false);
}

void Shuttle::fly() {
    if (!_portrait) {
        _rig->setAnimationByType(shipAnimations::flight, true);
        return;
    }
    _rig->play("flight", true);
    _rig->timeScale = bigShipFlightSpeed;
}

void Shuttle::stand() {
    _rig->setAnimationByType(shipAnimations::idle, true);
    showPortrait(true);
}

void Shuttle::touchDown(Callback onLanded) {
    if (_portrait) {
        raiseDust();
        playSound(sounds::space::posadkaFinish);
        // The portrait takes over at 500 ms, amid the dust, whose puffs start after 100 to 500 ms.
        // `onLanded` comes 200 ms earlier, while the rig is still shown.
        after(500ms, [this] { stand(); });
        after(300ms, std::move(onLanded));
        return;
    }
    const Millis gearTime = _rig->setAnimationByType(shipAnimations::landing_gear_on);
    after(gearTime / 4, [] { playSound(sounds::space::posadkaFinish); });
    // The ship is already idle when `onLanded` runs, so whatever the callback starts is not
    // overwritten by `stand`.
    after(gearTime, [this, onLanded] {
        stand();
        onLanded();
    });
}

Millis Shuttle::prepareLiftOff() {
    playSound(sounds::space::posadkaFinish);
    if (_portrait) {
        raiseDust();
        // The rig is back 200 ms before the answered 600 ms are over, so `fly` animates something
        // visible.
        after(400ms, [this] { showPortrait(false); });
        return 600ms;
    }
    _rig->play(shipAnimations::landing_gear_off);
    // The length answered below holds only at normal speed.
    _rig->timeScale = 1;
    return Seconds(_rig->lengthOf(shipAnimations::landing_gear_off));
}

// Exactly one of rig and portrait is visible. Without a portrait the rig simply stays.
void Shuttle::showPortrait(bool shown) {
    if (!_portrait)
        return;
    _portrait->isVisible = shown;
    _rig->isVisible = !shown;
}

void Shuttle::raiseDust() {
    // Beside the ship rather than in it: the dust stays on the ground.
    auto& dust = parent()->add<Group>();
    // `groundY` rather than `y`: on landing the dust rises while the ship is still coming down.
    dust.moveTo({x, groundY});
    for (const Vec2& place : puffs) {
        auto& puff = dust.add<Image>({.path = "GameResources/animations/bang/b-bang3.png",
                                      .width = 60,
                                      .height = 60,
                                      .alpha = 0});
        // The place {1, -0.5} gives {100, -100}: 100 to the right of the ship's feet and 100 above
        // the ground.
        puff.moveTo(middleOfBurst + place * 100);
        const Millis delay(engine::random().between(100, 500));
        puff.animate({.time = 400ms, .delay = delay, .scale = 6, .alpha = 1});
        // A puff grows to 360 points in 400 ms, holds for 30 ms, shrinks and removes itself, 830
        // ms after its delay.
        puff.animate({.time = 400ms, .delay = delay + 430ms, .scale = 0.3f, .onComplete = [&puff] {
                          puff.remove();
                      }});
    }
}

} // namespace orbivane::space
