/// How timed effects come and go, and the radiation that a burst pipe leaves on the ground.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

class Battle;

void addEffect(Battle& battle, TileUnit& unit, const DeliveredData& effect);
/// Ends the first effect of that kind, and answers whether there was one.
bool endEffect(Battle& battle, TileUnit& unit, WeaponEffect option);
/// Only the oldest effect ages; the others wait their turn.
void ageEffects(Battle& battle, TileUnit& unit);

bool isTakenOver(const TileUnit& unit);
/// Returns a unit under telepathy or control to its own side.
void releaseTakeover(Battle& battle, TileUnit& unit);

/// Turns the grass on and around the square into radiation.
void spreadRadiation(Battle& battle, Position centre);
/// Hurts a unit that stands in radiation, but never kills it.
void irradiate(Battle& battle, TileUnit& unit);

} // namespace orbivane::battle
