/// The landscape behind the board.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

class BattleViewModel;

/// It follows the size of the screen.
void createBackdrop(Group& group, const BattleViewModel& model);

/// How much higher the board lies, to stay on a backdrop that keeps its proportions.
float boardLift(const BattleViewModel& model);

} // namespace orbivane::battle
