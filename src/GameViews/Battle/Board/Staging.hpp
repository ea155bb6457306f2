/// The measures and habits in which the scenes of a battle and of the tutorial differ.
#pragma once

#include "BusinessLayer/BaseObjects/BaseResources/BaseWeapon.hpp"
#include "GameViews/Battle/Board/BoardGeometry.hpp"
#include "Utils/Common.hpp"

#include <algorithm>

namespace orbivane::battle {

/// What a class of weapon shows when it fires.
enum class ShotLook {
    none,
    /// In the colour of the weapon's variant, as are the two below.
    beam,
    /// One from each fire point.
    doubleBeam,
    /// One above the other.
    stackedBeam,
    blueBeam,
    greenBeam,
    shipBeam,
    /// Two at once for the twin launcher.
    rocket,
    singleRocket,
    shipRocket,
    wave,
    /// The healer works with an animation of its own.
    treatment,
    mending,
    strike,
    sting,
    selfBomb,
    /// Radiation, spores or a discharge, by the weapon's variant.
    selfBlast,
    brainBlast,
    returningBrainBlast,
    lightning,
};

/// By the id of the weapon's class.
using ShotLooks = std::map<std::string, ShotLook>;

ShotLooks battleShotLooks();

/// The type of weapon that fires two rockets side by side.
constexpr std::string_view twinLauncher = "6";

struct Staging {
    BoardGeometry geometry = {};

    /// Walks follow the battles' speed factor.
    bool walksBriskly = true;
    /// How long a unit whose figure has no damage animation reels.
    Millis plainHurtTime = 500ms;
    bool actorIsHurtSilently = true;

    ShotLooks shotLooks = battleShotLooks();
    /// Each weapon has its own attack animation.
    bool attacksByWeapon = true;
    bool alternatesFirePoints = false;
    /// The hits of a blast look and sound like misses.
    bool scattersBlastShots = false;

    /// These have no icon, in a preview or over a unit.
    std::vector<WeaponEffect> unmarkedEffects = {WeaponEffect::all,       WeaponEffect::selftesla,
                                                 WeaponEffect::cloud,     WeaponEffect::radiation,
                                                 WeaponEffect::selfsting, WeaponEffect::selfflame};
    /// Nor have the effects that follow one of them in a unit's list.
    bool unmarkedEffectEndsList = true;
    /// A figure that stands in front of the head and body of one of the player's units is seen
    /// through unless the player may strike it: the opening battle's few droids walk in behind
    /// Greys twice their height.
    bool ghostsOverOwnSide = false;
    /// A unit that is taken over bears a sign, and no message announces it.
    bool hasControlSign = true;

    bool marks(WeaponEffect effect) const {
        return std::ranges::count(unmarkedEffects, effect) == 0;
    }
};

} // namespace orbivane::battle
