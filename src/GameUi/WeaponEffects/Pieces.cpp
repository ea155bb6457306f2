/*
 * Runs the life of a weapon effect and supplies the geometry, images and rigs its scripts use. An
 * effect holds its script until `launch`, the script sets pieces and timers going, and these lead
 * to `hit` and `finish`. Script and callback are each given up on first use, which is what keeps
 * them from running twice.
 */
#include "GameUi/WeaponEffects/Pieces.hpp"

#include "GameModel/Globals.hpp"
#include "GameUi/RigObject.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::gameui {

WeaponEffect::WeaponEffect(Script script, Callback oncomplete)
    : _script(std::move(script)), _oncomplete(std::move(oncomplete)) {}

void WeaponEffect::launch(bool removeWhenDone) {
    // The script is taken out before it runs, so even a launch from within it does nothing.
    if (const Script script = std::exchange(_script, {})) {
        _removeWhenDone = removeWhenDone;
        script(*this);
    }
}

void WeaponEffect::hit() {
    callIfSet(std::exchange(_oncomplete, {}));
}

void WeaponEffect::finish() {
    // The picture goes first, then the hit is reported if still due, and `finished` is sent last.
    if (_removeWhenDone)
        remove();
    else
        clear();
    hit();
    finished.emit();
}

namespace effects {

namespace {

const std::string animationsFolder = "GameResources/animations/";
constexpr double pointsPerMillisecond = 2.05;

float degreesOf(Vec2 direction) {
    return direction == Vec2{} ? 0 : engine::toDegrees(std::atan2(direction.y, direction.x));
}

} // namespace

// `distance` and `facing` are worked out from `from` and `to`, so those two must stay declared
// first in the struct.
Course::Course(const WeaponEffectOptions& options)
    : from{options.x1, options.y1}, to{options.x2, options.y2}, distance((to - from).length()),
      facing(options.flip.value_or(to.x < from.x) ? -1 : 1) {}

float Course::heading() const {
    return degreesOf(to - from);
}

float Course::aim() const {
    // A target straight to the left has a heading of 180, but a mirrored projectile already points
    // left, so its aim is 0.
    return degreesOf((to - from) * facing);
}

Millis Course::flightTime() const {
    // At a battle speed factor of 1, a distance of 410 takes 200 ms.
    return std::max(Millis(distance / pointsPerMillisecond * GLOBALS().battlespeedk),
                    engine::stepTime);
}

WeaponEffect& addEffect(const WeaponEffectOptions& options, WeaponEffect::Script script) {
    return options.group.add<WeaponEffect>(std::move(script), options.oncomplete);
}

engine::Image& addImage(engine::Group& group, const std::string& name, Vec2 place,
                        engine::Size size) {
    return group.add<engine::Image>({.path = animationsFolder + name + ".png",
                                     .x = place.x,
                                     .y = place.y,
                                     .width = size.width,
                                     .height = size.height});
}

PlayingRig playRig(engine::Group& group, const EffectRig& rig, Vec2 place, float scale) {
    const std::string name = rig.name;
    auto& figure = loadRigObject(group, {.fileName = animationsFolder + rig.folder + "/",
                                         .atlasFile = name + "@2x.atlas",
                                         .jsonFile = name + ".json",
                                         .rigVersion = rig.isNewerFormat ? newerRigVersion : "",
                                         .jsonScale = rig.loadScale,
                                         .timeScale = rig.timeScale});
    figure.moveTo(place);
    figure.setScale(scale);
    // The length is that of one run, even for a rig that loops.
    return {figure, figure.setAnimationByType(rig.animation, rig.loops)};
}

} // namespace effects

} // namespace orbivane::gameui
