/// What a hit does to the unit or square that takes it: wounds, effects, death and loot.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"

#include <functional>

namespace orbivane::battle {

class Battle;

struct Hit {
    Combatant& attacker;
    const GameWeapon& weapon;
    BoardObject& target;
    /// 1 for the object aimed at; a blast's hits are reckoned at distance 1.
    int area = 1;
};

/// Applies the damage at once. `done` follows its animation, and is told whether a unit was hit
/// and survived. What is already dead takes no more.
void dealDamage(Battle& battle, const Hit& hit, std::function<void(bool)> done = {});

/// For a pipe that could not set off its bomb.
void destroyUnit(Battle& battle, TileUnit& unit);

/// Leaves grass where a container was taken or blown up.
void emptySquare(Battle& battle, TileData& tile);

} // namespace orbivane::battle
