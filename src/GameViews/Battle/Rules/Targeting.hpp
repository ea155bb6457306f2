/// What a weapon may be aimed at, and what its blast then catches.
#pragma once

#include "GameViews/Battle/Rules/Board.hpp"

namespace orbivane::battle {

/// The unit on that square, or the square itself, if the weapon can be used on it; else null.
/// Reach is not considered.
BoardObject* checkCanSelectForAttack(const Board& board, const Combatant& attacker,
                                     const GameWeapon& weapon, Position position);

/// All such objects within the weapon's reach, or within `range`, column by column.
std::vector<BoardObject*> findTargets(const Board& board, const Combatant& attacker,
                                      const GameWeapon& weapon, std::optional<int> range = {});

/// Everything that a shot at the square strikes, on that square and around it.
std::vector<BlastEntry> blastAround(const Board& board, const Combatant& attacker,
                                    const GameWeapon& weapon, Position centre);

} // namespace orbivane::battle
