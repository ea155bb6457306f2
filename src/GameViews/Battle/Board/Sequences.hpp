/// The board's animations that the rules wait for: steps, shots, wounds and the robbery.
///
/// Their timers belong to the board and not to a figure, so each callback comes exactly once
/// even when the figure has gone meanwhile, and never after the scene has.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"

namespace orbivane::battle {

class BoardView;

void playStep(BoardView& board, const Step& step, Callback done);
void playHurt(BoardView& board, const Hurt& hurt, Callback done);
void playRobbery(BoardView& board, const TileUnit& robber, const TileData& container,
                 Callback done);
void playAlarmBlast(BoardView& board, const TileData& container, Callback done);

/// `onComplete` follows the later of the hit and the end of the attacker's animation.
void playShot(BoardView& board, const Shot& shot, Callback onHit, Callback onComplete);

} // namespace orbivane::battle
