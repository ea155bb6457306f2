/// Fills the board: the army from the hold, and enemies that grow with the depth of the voyage.
#pragma once

#include "GameViews/Battle/Rules/Board.hpp"

namespace orbivane::battle {

class Battle;

/// Those of the hold who may fight here, added to the battle but not yet placed.
Board::Units musterArmy(Battle& battle);
/// The same for all who join a robber once the alarm has gone off.
Board::Units musterReinforcements(Battle& battle);

// From the battle's record. An entry that cannot be built, or is off the board, is passed over.
void restoreArmy(Battle& battle);
void createEnemies(Battle& battle);
void createUnitTiles(Battle& battle);

/// An enemy's armour, life or damage in that planet system, on that visit to it.
int scaledEnemyValue(double base, int planetSystem, int visit);

} // namespace orbivane::battle
