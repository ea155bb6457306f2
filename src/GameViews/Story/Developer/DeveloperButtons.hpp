/// The three small buttons that debug mode adds to the main menu, and the lists that they open.
#pragma once

#include "GameUi/Navigation/Screen.hpp"

namespace orbivane::story {

void addDeveloperButtons(gameui::Screen& menu);

} // namespace orbivane::story
