/// The worker of an ore run: it walks to the right, swings its arm, and throws and reels in its
/// claw.
#pragma once

#include "Engine/Audio/Audio.hpp"
#include "GameViews/Runner/PieceSprite.hpp"

namespace orbivane::runner {

class Droid : public Group {
public:
    explicit Droid(const GameUnit& unit);

    // Set by the scene
    /// After each step that it has walked.
    Callback droidMoveCallBack;
    /// The piece that a claw at that point of the screen would catch, or null.
    std::function<PieceSprite*(Vec2)> check;
    /// The piece is in; the droid already walks again.
    std::function<void(PieceSprite&)> onCaught;

    /// Walks and swings, as far as it is not halted and its claw is in.
    void run();
    /// Throws the claw, if it is walking.
    void dig();
    /// Stands until `run`, for a creature or an implant.
    void standBy();
    /// While halted nothing sets it going again. It starts so.
    void setHalted(bool isHalted);

    bool isWalking() const { return _state == State::walking; }
    bool isStandingBy() const { return _state == State::standingBy; }
    /// What the claw would catch if it were thrown now, or null.
    PieceSprite* wouldCatch() const;

    /// Answers how long it takes.
    Millis showDamageAnimation();

private:
    enum class State { resting, walking, standingBy, throwing, reeling };

    void step();
    void swing();
    /// Brings the claw back when it has caught something or reached the screen's edge.
    void testClaw();
    void pullHookBack(PieceSprite* caught);
    void stop(State state);
    /// Where the claw's palm is with that much rope paid out: beside the droid, and on the screen.
    Vec2 getClawRelativeCoords(float ropeSize) const;
    Vec2 getClawCoords(float ropeSize) const { return toStage(getClawRelativeCoords(ropeSize)); }

    gameui::RigObject& _rig;
    std::string _damageSound;
    float _restScale;

    State _state = State::resting;
    bool _isHalted = true;
    /// Degrees; positive is upwards.
    float _hookAngle = 0;
    bool _swingsUp = false;
    float _ropeSize = 0;
    int _stepsPaidOut = 0;
    std::optional<engine::Voice> _walkSound;
    std::optional<engine::Voice> _clawSound;
};

} // namespace orbivane::runner
