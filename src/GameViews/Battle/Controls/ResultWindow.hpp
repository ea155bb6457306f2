/// The window that ends a battle, and shows what was won in it.
#pragma once

#include "GameViews/Battle/Rules/BattleStage.hpp"
#include "Utils/ui/Parent.hpp"

namespace orbivane::battle {

/// The veil beneath it stays when it is closed, until the scene is left.
void showResultWindow(Group& group, const BattleResult& result);

} // namespace orbivane::battle
