/*
 * Stages a scripted fight among the figures of the cast table. Timers set in create() bring each
 * one on, and from then on the script drives itself: a finished shot leads to the next decision,
 * which is to fire again, to fall or to end the scene. Two flags, for the fallen spacesuit and the
 * fallen bear, let one actor's fate change what others do. Timers and callbacks hold the actors by
 * reference, so these must last as long as the script runs.
 */
#include "GameViews/Story/Developer/VideoTempView.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "Engine/Engine.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Story/Developer/Actor.hpp"

namespace orbivane::story {
namespace {

constexpr const char* bomber = "30";
constexpr const char* arclight = "27";
constexpr const char* spacesuit = "3";
constexpr const char* sniper = "28";
constexpr const char* guide = "33";
constexpr const char* registrar = "18";
constexpr const char* bear = "1";

/// Allies first; an enemy has a negative scale, which mirrors it.
constexpr Role cast[] = {
    {bomber, "soldiers", 0.35f, {-220, centerY - 120}, {200, 200}, Vec2{500, 0}, 2000ms, 2},
    {arclight, "soldiers", 0.35f, {centerX - 260, centerY - 110}, {500, -200}, Vec2{450, 150}},
    {spacesuit, "spacesuits", 0.25f, {centerX - 230, centerY + 140}, {500, -300}},
    {sniper, "soldiers", 0.504f, {centerX - 420, centerY + 450}, {500, -330}},
    {guide, "gray", -0.25f, {centerX + 550, centerY - 90}, {-190, 310}, std::nullopt, 100ms},
    {registrar, "gray", -0.35f, {screenW + 200, centerY + 130}, {}, Vec2{-350, 0}, 200ms},
    {bear, "bears", -0.35f, {centerX + 450, centerY + 400}, {500, -200}, Vec2{-320, -120}},
};

constexpr engine::Size backdrop{2134.4f, 1638.4f};
// Also serves as a mark: a guide that already has this target has fired its last shot.
constexpr Vec2 guidesLastTarget{50, 100};

constexpr Millis curtain = 2000ms;
constexpr Millis walkTime = 1500ms;
constexpr Millis beat = 300ms;
constexpr Millis exitDelay = 3000ms;
constexpr Millis exitTime = 2500ms;
constexpr Millis fadeDelay = 3200ms;
constexpr Millis fadeTime = 800ms;

} // namespace

void VideoTempView::create() {
    ui::createImageRect({.group = this,
                         .image = "GameResources/planets/10_battle-bg@2x.jpg",
                         .x = centerX,
                         .y = centerY + 100,
                         .width = backdrop.width,
                         .height = backdrop.height});
    for (const Role& role : cast) {
        const auto unit = GameModel::instance().objects.build<GameUnit>(
            {.id = std::string(role.id)}, role.classKey);
        // A role whose unit can't be built is left out, and the others play on without it.
        if (!unit)
            continue;
        Actor& actor = *_sps.emplace_back(&add<Actor>(role, unit));
        // One that stands fires after the curtain and its own delay, so the guide starts at 2100
        // ms.
        if (!role.moveBy) {
            after(curtain + role.delay, [this, &actor] { shoot(actor); });
            continue;
        }
        // The walk animation starts with the curtain, but the movement waits for the role's delay.
        // The bomber arrives at 5500 ms: 2000 of curtain, 2000 of delay and 1500 of walking.
        after(curtain, [this, &actor] {
            const Vec2 goal = actor.position() + *actor.role.moveBy;
            actor.walk();
            actor.animate({.time = walkTime,
                           .delay = actor.role.delay,
                           .x = goal.x,
                           .y = goal.y,
                           .onComplete = [this, &actor] {
                               // The registrar falls on arrival and never fires.
                               actor.is(registrar) ? actor.die() : shoot(actor);
                           }});
        });
    }
}

bool VideoTempView::sceneManualOnPressClose() {
    // Closing ends the whole program instead of leading to another screen.
    engine::Engine::current().requestExit();
    return true;
}

void VideoTempView::shoot(Actor& actor) {
    actor.doShoot([this, &actor] {
        // The bear falls after a single shot, and the bomber also fires once but stays standing.
        // The others get their next cue one beat later.
        if (actor.is(bear)) {
            _bearDown = true;
            actor.reelAndDie();
        } else if (!actor.is(bomber)) {
            after(beat, [this, &actor] { followScript(actor); });
        }
    });
}

void VideoTempView::followScript(Actor& actor) {
    if (actor.is(spacesuit)) {
        after(beat, [this, &actor] {
            const Millis reeling = actor.play(unitAnimations::damage);
            // The spacesuit reels for one length of the damage animation, idles for another, and
            // then falls.
            after(reeling, [&actor] { actor.play(unitAnimations::idle); });
            after(2 * reeling, [this, &actor] {
                actor.die();
                _spacesuitDown = true;
            });
        });
    } else if (actor.is(guide)) {
        // The order of the two conditions matters: while the spacesuit stands, the exchange isn't
        // reached and the target stays as it was. On the first turn after the fall it answers
        // {-190, 310} and sets {50, 100}, so the guide fires once more. On the next turn it
        // answers {50, 100}, and the guide dies.
        const bool hasFiredLastShot =
            _spacesuitDown &&
            std::exchange(actor.role.shootBy, guidesLastTarget) == guidesLastTarget;
        hasFiredLastShot ? actor.die() : shoot(actor);
    } else if (actor.is(arclight) && _spacesuitDown) {
        after(2 * beat, [&actor] { actor.reelAndDie(); });
    } else {
        // The sniper comes here on each of its turns, the arclight only while the spacesuit
        // stands. Leaving asks for no further shot, so the actor's own loop ends with it.
        _bearDown ? leaveStage() : shoot(actor);
    }
}

void VideoTempView::leaveStage() {
    for (Actor* actor : _sps) {
        // The sniper and the bomber walk off to the right from 3000 to 5500 ms. The rest fade
        // between 3200 and 4000 ms, so they are gone before the walk ends.
        if (!actor->is(sniper) && !actor->is(bomber)) {
            actor->animate({.time = fadeTime, .delay = fadeDelay, .alpha = 0});
            continue;
        }
        actor->animate(
            {.time = exitTime, .delay = exitDelay, .x = screenW + 300, .onStart = [actor] {
                 actor->walk();
                 actor->toFront();
             }});
    }
}

} // namespace orbivane::story
