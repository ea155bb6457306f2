/*
 * Runs the droid as a small state machine that `step` advances once a frame. While walking it
 * moves and swings its arm; `dig` freezes the angle and pays out rope until `testClaw` finds a
 * catch or the edge. `pullHookBack` then reels in by an animation, at whose end `run` decides
 * between walking and resting. The rig's arm and rope bones are set from `_hookAngle` and
 * `_ropeSize` in each step, and the claw's position is computed from the same two values.
 */
#include "GameViews/Runner/Droid.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnit.hpp"
#include "GameUi/RigObject.hpp"
#include "Utils/Constants.hpp"
#include "Utils/audio.hpp"

#include <cmath>

namespace orbivane::runner {
namespace {

constexpr float rigScale = 0.3f;
constexpr float feetY = 80;
constexpr float crossFadeSeconds = 0.2f;
constexpr float walkTimeScale = 0.7f;
constexpr const char* armSlot = "right_arm_shoulder";
constexpr const char* ropeSlot = "rope";

// In each step
constexpr float walkSpeed = 2.2f;
constexpr float swingSpeed = 1.5f;
constexpr float ropeGrowth = 1.5f;

constexpr float upperTurn = 60;
constexpr float lowerTurn = -110;
/// Points of rope for each unit of its bone's scale.
constexpr float clawLengthUnit = 28;
/// A catch is carried in the jaws, this many units beyond the palm.
constexpr float jawDepth = 1;
// The screen less 50 on each side, so the claw turns back before it reaches the very edge.
constexpr Bounds clawRange = Bounds{0, 0, screenW, screenH}.grown(-50);
constexpr Millis pullBackTime = 200ms;

} // namespace

Droid::Droid(const GameUnit& unit)
    : Group({.name = "droid"}), _rig(gameui::loadRigObject(*this, unit.rigData())),
      _damageSound(unit.soundParams().damage) {
    _restScale = _rig.restingBone(ropeSlot).value_or(engine::rig::BonePose()).xScale;

    _rig.setScale(rigScale);
    _rig.y = feetY;
    _rig.crossFade = crossFadeSeconds;
    _rig.setAnimationByType(unitAnimations::idle, true);
    // Poses the arm and rope before the first frame; the droid is resting, so nothing moves yet.
    step();
    onFrame([this] { step(); });
}

void Droid::run() {
    stopSound(_clawSound);
    if (_isHalted)
        return stop(State::resting);
    // A second call while walking must not start another walking sound or restart the animation.
    if (std::exchange(_state, State::walking) == State::walking)
        return;
    _walkSound = loopSound(*this, sounds::battle::walk_6);
    _rig.timeScale = walkTimeScale;
    _rig.play(unitAnimations::walk, true);
}

void Droid::dig() {
    if (!isWalking())
        return;
    _clawSound = playSound(sounds::interface::runnerUseClaw);
    _stepsPaidOut = 0;
    stop(State::throwing);
}

void Droid::standBy() {
    stop(State::standingBy);
}

// During a throw the flag is merely noted; the `run` at the end of the reeling obeys it.
void Droid::setHalted(bool isHalted) {
    _isHalted = isHalted;
    if (_state != State::throwing && _state != State::reeling)
        run();
}

// Tries the lengths that a throw would pay out, 0, 1.5, 3 and so on, at the present angle.
PieceSprite* Droid::wouldCatch() const {
    for (float rope = 0; isWalking() && clawRange.contains(getClawCoords(rope)); rope += ropeGrowth)
        if (PieceSprite* piece = check(getClawCoords(rope)))
            return piece;
    return nullptr;
}

Millis Droid::showDamageAnimation() {
    playSound(sounds::battle::named(_damageSound));
    _rig.play(unitAnimations::damage);
    // A slower rig takes longer: at a time scale of 0.7, one second of animation lasts about 1.43.
    return Seconds(_rig.lengthOf(unitAnimations::damage) / _rig.timeScale);
}

void Droid::step() {
    if (isWalking()) {
        x += walkSpeed;
        swing();
        callIfSet(droidMoveCallBack);
    } else if (_state == State::throwing) {
        _ropeSize = ropeGrowth * float(_stepsPaidOut++);
    }
    _rig.overrideBone(armSlot, engine::rig::Property::rotation, -_hookAngle);
    _rig.overrideBone(ropeSlot, engine::rig::Property::xScale, _restScale + _ropeSize);
    // After the bones are set, so that the claw is tested where this step draws it.
    if (_state == State::throwing)
        testClaw();
}

// Turns round on reaching a limit and keeps its direction in between. From the start at 0 it
// swings downwards first.
void Droid::swing() {
    _hookAngle += _swingsUp ? swingSpeed : -swingSpeed;
    if (_hookAngle >= upperTurn || _hookAngle <= lowerTurn)
        _swingsUp = _hookAngle <= lowerTurn;
}

void Droid::testClaw() {
    const Vec2 claw = getClawCoords(_ropeSize);
    if (PieceSprite* caught = check(claw); caught || !clawRange.contains(claw))
        pullHookBack(caught);
}

void Droid::pullHookBack(PieceSprite* caught) {
    _state = State::reeling;
    if (caught) {
        caught->showCaught();
        insert(0, *caught);
    }
    // The piece is held by a handle, since it may be gone before the reeling ends. Halfway
    // through, a rope of 30 is down to 15.
    const auto reel = [this, piece = Handle(caught), length = _ropeSize](float share) {
        _ropeSize = length * (1 - share);
        if (piece)
            piece->moveTo(getClawRelativeCoords(_ropeSize + jawDepth));
    };
    reel(0);
    animate({.time = pullBackTime, .onUpdate = reel, .onComplete = [this, piece = Handle(caught)] {
                 // Walking resumes first, so that a `standBy` or `setHalted` called from
                 // `onCaught` has the last word.
                 run();
                 if (piece)
                     callIfSet(onCaught, *piece);
             }});
}

// Idle is started after a walk or in place of the damage animation; otherwise the animation under
// way is not restarted.
void Droid::stop(State state) {
    if (std::exchange(_state, state) == State::walking ||
        _rig.animation() == unitAnimations::damage)
        _rig.play(unitAnimations::idle, true);
    stopSound(_walkSound);
}

Vec2 Droid::getClawRelativeCoords(float ropeSize) const {
    const float angle = engine::toRadians(_hookAngle);
    // With a rest scale of 1, a rope size of 3 puts the palm 112 points from the pulley.
    const float length = clawLengthUnit * (_restScale + ropeSize) * _restScale;
    // The pulley rides on the crane's mount, which bobs as the droid walks and stands.
    const Vec2 pulley = _rig.slotPosition(armSlot).value_or(Vec2()) * rigScale + Vec2{0, feetY};
    return pulley + Vec2{std::cos(angle), -std::sin(angle)} * length;
}

} // namespace orbivane::runner
