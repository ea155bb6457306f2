/// How the campaign player answers dialogs: bravely, and otherwise as the dice fall.
#pragma once

#include "drive/campaign/Player.hpp"

namespace orbivane::drive::campaign {

/// Gives one answer in the dialog on top.
void answerDialog(Player& player);

/// Whether the notice of a lost battle is on top.
bool isDefeatShown();

} // namespace orbivane::drive::campaign
