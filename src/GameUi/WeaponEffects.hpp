/// What an attack looks like between the shooter and its target, and the marks of lasting states.
///
/// Every builder adds one node to `group`. A shot or blast waits for `launch`, calls `oncomplete`
/// exactly once, at the moment when the hit is to be shown, and removes itself when the last of its
/// pieces has gone. Removing it, or a group above it, calls everything off.
#pragma once

#include "Engine/Display/Group.hpp"
#include "Utils/Constants.hpp"

namespace orbivane::gameui {

struct WeaponEffectOptions {
    engine::Group& group;
    float x1 = 0, y1 = 0; ///< The shooter's fire point.
    float x2 = 0, y2 = 0; ///< The target.
    /// Mirrors the projectile; by default when the target lies left of the shooter.
    std::optional<bool> flip = {};
    char type = 'r';    ///< A laser's colour: 'r', 'y', 'g' or 'b'.
    float scale = 1;    ///< A rocket's size at the start, and that of its flash and blast.
    float finscale = 1; ///< The size at the target.
    int area = 0;       ///< 0 on the attacked tile, else the ring of neighbours.
    Color color = {};   ///< Of the electromagnetic waves.
    Color bangColor = pColor::gray;
    /// By default bombs sound, and `createRocketBang` does not.
    std::optional<bool> playSoundBang = {};
    engine::Callback oncomplete = {};
};

class WeaponEffect : public engine::Group {
public:
    /// Adds the pieces to the effect and sets them going; it must lead to `finish`.
    using Script = std::function<void(WeaponEffect&)>;

    WeaponEffect(Script script, engine::Callback oncomplete);

    /// A second call does nothing. With false, the emptied group is left to the caller.
    void launch(bool removeWhenDone = true);

    // For scripts

    /// Reports the hit, unless it has been reported.
    void hit();
    /// Takes the effect off the screen, and reports the hit if that is still to do.
    void finish();

    /// Tells an enclosing effect that the last piece has gone.
    engine::Signal<> finished;

private:
    Script _script;
    engine::Callback _oncomplete;
    bool _removeWhenDone = true;
};

// Shots, from the shooter to the target
WeaponEffect& createBeam(const WeaponEffectOptions& options);
WeaponEffect& createShipBeam(const WeaponEffectOptions& options);
WeaponEffect& createSting(const WeaponEffectOptions& options);
WeaponEffect& createRocket(const WeaponEffectOptions& options);
WeaponEffect& createEmi(const WeaponEffectOptions& options);
WeaponEffect& createBrainbang(const WeaponEffectOptions& options);
WeaponEffect& createSporeBeam(const WeaponEffectOptions& options);
WeaponEffect& createLightning(const WeaponEffectOptions& options);

// Blasts and strikes, at the target. The bombs and the neighbour's blast shrink with `area`.
WeaponEffect& createRocketBang(const WeaponEffectOptions& options);
WeaponEffect& createRocketNeighbourBang(const WeaponEffectOptions& options);
WeaponEffect& createSelfbombBang(const WeaponEffectOptions& options);
WeaponEffect& createRadiationbombBang(const WeaponEffectOptions& options);
WeaponEffect& createHandStrike(const WeaponEffectOptions& options);
WeaponEffect& createRepairHilling(const WeaponEffectOptions& options);
WeaponEffect& createTeslaBang(const WeaponEffectOptions& options);

// Markers show at once and stay until they are removed. The first two stand at (x1, y1), centred
// on the combatant's body; the others at (0, y1).
engine::Node& createDefense(const WeaponEffectOptions& options);
engine::Node& createAiming(const WeaponEffectOptions& options);
engine::Node& createParalyzed(const WeaponEffectOptions& options);
engine::Node& createTelepat(const WeaponEffectOptions& options);

} // namespace orbivane::gameui
