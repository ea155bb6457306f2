/*
 * Picks how fast a figure plays an animation from its pace and the animation's name. The tests
 * must keep their order: a ship returns before the idle test, so its idle plays at a fixed 0.2,
 * while units, polzuns and elements get a random speed there.
 */
#include "BusinessLayer/RigData.hpp"

#include "Engine/Core/Runtime.hpp"

namespace orbivane {

namespace {

constexpr double slowestIdle = 0.2;
constexpr double fastestIdle = 0.9;
constexpr float unitSpeed = 0.8f;
constexpr float elementSpeed = 0.7f;
constexpr float polzunSpeed = 0.9f;
constexpr float polzunWalkSpeed = 1.6f;
constexpr float shipSpeed = 0.2f;
constexpr float shipFlightSpeed = 0.6f;

} // namespace

float rigRandomIdleTime() {
    return float(engine::random().uniform(slowestIdle, fastestIdle));
}

std::optional<float> RigData::timeScaleFor(std::string_view animation) const {
    if (pace == RigPace::plain)
        return {};
    if (pace == RigPace::ship)
        return animation == shipAnimations::flight ? shipFlightSpeed : shipSpeed;
    if (animation == unitAnimations::idle)
        return rigRandomIdleTime();
    if (pace == RigPace::polzun) {
        // Either walk gives 1.6; what is left after idle and the walks gives 0.9.
        const bool walks = animation == unitAnimations::walk || animation == unitAnimations::walk2;
        return walks ? polzunWalkSpeed : polzunSpeed;
    }
    return pace == RigPace::element ? elementSpeed : unitSpeed;
}

} // namespace orbivane
