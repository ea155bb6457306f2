/// What the weapon effects are put together from: their course, their images and their rigs.
#pragma once

#include "Engine/Display/Shapes.hpp"
#include "GameUi/WeaponEffects.hpp"
#include "Utils/Common.hpp"

namespace orbivane::gameui::effects {

using engine::Easing;
using engine::Vec2;

/// The way from the shooter to the target.
struct Course {
    explicit Course(const WeaponEffectOptions& options);

    Vec2 from;
    Vec2 to;
    float distance;
    /// -1 for a projectile that is mirrored to fly left, else 1.
    float facing;

    /// The direction from the shooter to the target, in degrees.
    float heading() const;
    /// The rotation that points a projectile, mirrored by `facing`, at the target.
    float aim() const;
    /// How long a beam or a sting takes; never less than one step.
    Millis flightTime() const;
};

/// Adds an effect that runs the script when it is launched.
WeaponEffect& addEffect(const WeaponEffectOptions& options, WeaponEffect::Script script);

/// `name` is a picture below the animations' folder, without its ending.
engine::Image& addImage(engine::Group& group, const std::string& name, Vec2 place,
                        engine::Size size);

/// A rig with a single animation, in its own folder below the animations' folder.
struct EffectRig {
    const char* folder = {};
    const char* name = {};
    const char* animation = {};
    float loadScale = 1;
    bool isNewerFormat = false;
    bool loops = true;
    float timeScale = 0.7f;
};

struct PlayingRig {
    engine::Node& figure;
    Millis length; ///< Of one run of the animation.
};

PlayingRig playRig(engine::Group& group, const EffectRig& rig, Vec2 place, float scale = 1);

} // namespace orbivane::gameui::effects
