/// The marks of a combatant's lasting states.
#include "GameUi/WeaponEffects/Pieces.hpp"

namespace orbivane::gameui {

using namespace effects;

namespace {

// Both rigs keep the default of looping, so a marker goes on playing until its owner removes it.
constexpr EffectRig shieldRig{"shield", "shield", "defence", 0.2f};
constexpr EffectRig sightRig{"sniper", "sniper", "sniper", 0.2f};

engine::Node& createRigMarker(const WeaponEffectOptions& options, const EffectRig& rig) {
    // The length of the run is dropped, as nothing here is timed by it.
    return playRig(options.group, rig, {options.x1, options.y1}, 1.5f * options.finscale).figure;
}

} // namespace

engine::Node& createDefense(const WeaponEffectOptions& options) {
    return createRigMarker(options, shieldRig);
}

engine::Node& createAiming(const WeaponEffectOptions& options) {
    return createRigMarker(options, sightRig);
}

engine::Node& createParalyzed(const WeaponEffectOptions& options) {
    // Only the height comes from the options; x is fixed at 0.
    return addImage(options.group, "paralyzed/b-paralyzed", {0, options.y1}, {40, 40});
}

engine::Node& createTelepat(const WeaponEffectOptions& options) {
    // The path is written out because `addImage` would look below the animations' folder, where
    // this picture does not lie.
    return options.group.add<engine::Image>(
        {.path = "GameResources/interface/buttons/weapon-control@2x.png",
         .y = options.y1,
         .width = 100,
         .height = 100});
}

} // namespace orbivane::gameui
