/// Plays a skeleton's animations: keeps the time, and works the pose out only when it is read.
#pragma once

#include "Engine/Rig/Pose.hpp"

namespace engine::rig {

class Animator {
public:
    /// The skeleton must outlive it.
    explicit Animator(const Skeleton& skeleton) : _pose(skeleton) {}

    /// Starts at `time`, blending in from the pose on show over `fade` seconds. Null is the rest
    /// pose.
    void play(const Animation* animation, bool loop, float time = 0, float fade = 0);
    void stop();
    void seek(float time);
    /// Moves on, or back for a negative span. True when that takes the animation to an end.
    bool advance(float seconds);

    /// Holds a value against all animations.
    void pin(Property property, int target, float value);
    bool hasPins() const { return !_pins.empty(); }

    const Animation* animation() const { return _animation; }
    const Pose& pose() const;

private:
    struct Pin {
        Property property;
        int target;
        float value;
    };

    const Animation* _animation = nullptr;
    bool _loops = false;
    bool _isStopped = false;
    float _time = 0;
    std::optional<Pose> _fadingFrom;
    float _fadeLength = 0;
    float _fadeLeft = 0;
    std::vector<Pin> _pins;
    mutable Pose _pose;
    mutable bool _isStale = false;
};

} // namespace engine::rig
