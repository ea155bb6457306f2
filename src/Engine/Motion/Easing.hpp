/// The curves along which transitions run.
#pragma once

namespace engine {

enum class Easing {
    // clang-format off
    linear,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inQuint, outQuint, inOutQuint,
    inSine, outSine, inOutSine,
    inExpo, outExpo, inOutExpo,
    inCirc, outCirc, inOutCirc,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
    thereAndBack, ///< Reaches the goal at half time, evenly, and returns to the start.
    // clang-format on
};

/// The share of the way covered after the share `t` of the time.
float ease(Easing easing, float t);

} // namespace engine
