/*
 * Calls that change the time, the animation or a pin only mark the cached pose stale. The next
 * read rebuilds it from the rest values, then the animation, the fade and the pins, and solves the
 * bones last. Several steps between two reads thus cost one rebuild.
 */
#include "Engine/Rig/Animator.hpp"

#include <algorithm>
#include <cmath>

namespace engine::rig {

void Animator::play(const Animation* animation, bool loop, float time, float fade) {
    // Taken before the animation changes below, since pose() still has to read the old one.
    _fadingFrom = fade > 0 && _animation ? std::optional(pose()) : std::nullopt;
    _fadeLength = _fadeLeft = fade;
    _animation = animation;
    _loops = loop;
    _isStopped = false;
    _time = time;
    _isStale = true;
}

void Animator::stop() {
    _isStopped = true;
}

void Animator::seek(float time) {
    _time = _animation ? std::clamp(time, 0.0f, _animation->length) : 0;
    _fadingFrom.reset();
    _isStale = true;
}

bool Animator::advance(float seconds) {
    if (!_animation || _isStopped || seconds == 0)
        return false;
    const float length = _animation->length;
    const float unbounded = _time + seconds;
    // A loop wraps both ways: with a length of 2, 2.5 becomes 0.5 and -0.5 becomes 1.5.
    const float time = _loops ? unbounded - length * std::floor(unbounded / length)
                              : std::clamp(unbounded, 0.0f, length);
    // Looks at the fade before it may be dropped below, so that its last step still rebuilds the
    // pose.
    _isStale = _isStale || time != _time || _fadingFrom;
    _time = time;
    _fadeLeft -= std::abs(seconds);
    if (_fadeLeft <= 0)
        _fadingFrom.reset();
    return seconds > 0 ? unbounded >= length : unbounded <= 0;
}

void Animator::pin(Property property, int target, float value) {
    std::erase_if(_pins,
                  [&](const Pin& pin) { return pin.property == property && pin.target == target; });
    _pins.push_back({property, target, value});
    _isStale = true;
}

const Pose& Animator::pose() const {
    if (!_isStale)
        return _pose;
    _pose.reset();
    if (_animation)
        _pose.apply(*_animation, _time / _animation->length);
    if (_fadingFrom)
        _pose.blendTowards(*_fadingFrom, _fadeLeft / _fadeLength);
    for (const Pin& pin : _pins)
        _pose.set(pin.property, pin.target, pin.value);
    _pose.solve();
    _isStale = false;
    return _pose;
}

} // namespace engine::rig
