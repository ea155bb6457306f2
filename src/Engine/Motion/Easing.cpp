#include "Engine/Motion/Easing.hpp"

#include "Engine/Display/Geometry.hpp"

#include <cmath>

namespace engine {
namespace {

using Curve = float (*)(float);

/// The ease-in of each family, in the order of `Easing`; its other two forms follow from it.
constexpr Curve easeIns[] = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) {
        constexpr float overshoot = 1.70158f; // Swings back by a tenth.
        return t * t * ((overshoot + 1) * t - overshoot);
    },
    [](float t) {
        constexpr float period = 0.3f;
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
    },
};

} // namespace

float ease(Easing easing, float t) {
    if (easing == Easing::thereAndBack)
        return 1 - std::abs(2 * t - 1);
    if (easing == Easing::linear || t <= 0 || t >= 1)
        return t;
    const int place = int(easing) - int(Easing::inQuad);
    const Curve in = easeIns[place / 3];
    switch (place % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace engine
