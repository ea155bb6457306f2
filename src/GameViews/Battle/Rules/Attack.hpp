/// One attack from its first shot to its last: hit rolls, the blast, and the target's reply.
#pragma once

#include "Engine/Core/Lifetime.hpp"
#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

class Battle;

/// Fires the attacker's current weapon, with the blast list of its preview. A target that has
/// taken aim shoots first, and one on the defensive shoots back.
void launchAttack(Battle& battle, Combatant& attacker, BoardObject& target, engine::Callback done);

/// Shows a unit mending itself with the weapon, and then gives it the points.
void mendUnit(Battle& battle, TileUnit& unit, const GameWeapon& weapon, Hp gain,
              engine::Callback done);

/// A callback that runs `done` when it has been called `count` times.
engine::Callback afterAll(std::size_t count, engine::Callback done);

} // namespace orbivane::battle
