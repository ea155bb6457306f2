/// How the battle player weighs shots and squares.
#pragma once

#include "GameViews/Battle/Rules/Position.hpp"

namespace orbivane {
class GameWeapon;
}

namespace orbivane::battle {
class Battle;
class BoardObject;
class Combatant;
class TileUnit;
} // namespace orbivane::battle

namespace orbivane::drive {

/// Roughly the health that a shot from that square would take from the enemy or save for the army.
double shotValue(const battle::Battle& battle, const battle::Combatant& attacker,
                 const GameWeapon& weapon, battle::Position from,
                 const battle::BoardObject& target);

/// The same for a blast around the unit, were it standing there.
double selfBlastValue(const battle::Battle& battle, const battle::TileUnit& unit,
                      battle::Position at);

/// Roughly the health that standing there may cost in a round.
double danger(const battle::Battle& battle, battle::Position at);

/// Of the given squares, the one from which the way to any goal is shortest, counting the time to
/// shoot through obstacles.
battle::Position nearestToGoals(const battle::Battle& battle, const battle::TileUnit& unit,
                                const std::vector<battle::Position>& squares,
                                const std::vector<battle::Position>& goals);

/// Whether a weapon of that reach covers one square from the other.
bool isWithin(int reach, battle::Position a, battle::Position b);

/// Whether the unit has any weapon that hurts.
bool isArmed(const battle::TileUnit& unit);

} // namespace orbivane::drive
