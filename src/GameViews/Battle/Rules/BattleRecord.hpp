/// The record in which a battle's event keeps the position that play started from.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"

namespace orbivane::battle {

class Battle;

/// An ordinary battle for an unknown name.
GameType gameTypeNamed(std::string_view name);

/// Whether the record holds a placed army, and so needs no placement.
bool hasArmy(const engine::Record& params);

/// Gives a unit the place, the health and the effects of its entry's "params".
void restoreUnit(TileUnit& unit, const engine::Record& saved);

/// Puts the present position in place of the event's "params", and saves the events.
void saveBattleData(const Battle& battle);

} // namespace orbivane::battle
