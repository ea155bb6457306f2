/*
 * Works out how a lasting effect changes damage, and answers short questions about effects and
 * weapons.
 */
#include "GameViews/Battle/Rules/TimedEffect.hpp"

#include "Engine/Core/Numbers.hpp"

#include <algorithm>

namespace orbivane::battle {

double TileDamageData::calculateHpValue(double damage) const {
    const double percent = damageData.attack.damage;
    // With -25 percent, damage of 10 becomes 7.5 and rounds to 8; with -150 it would be -5 and
    // ends at 0. Without a percentage, fractions stay.
    if (percent != 0)
        damage = engine::roundHalfUp(damage + damage * percent / 100);
    return std::max(damage, 0.0);
}

bool isHarmlessToBearer(WeaponEffect effect) {
    using enum WeaponEffect;
    return effect == selftesla || effect == cloud || effect == selfsting || effect == selfflame;
}

bool TileWeapon::delivers(WeaponEffect effect) const {
    return weapon->deliveredData() && weapon->deliveredData()->option == effect;
}

bool isMending(const GameWeapon& weapon) {
    return weapon.canHillOption(features::armor) || weapon.canHillOption(features::life);
}

} // namespace orbivane::battle
