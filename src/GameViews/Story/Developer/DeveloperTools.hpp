/// The main menu's short cuts in debug mode. Each wipes the saves and starts a new game.
#pragma once

#include "GameModel/Navigation.hpp"

namespace orbivane::story {

struct ShortCut {
    std::string label;
    /// Prepares the game, and answers the screen to open.
    std::function<ShowRequest()> take;
};

/// The battles of CircsEventsVideo, fought with the best ship and every droid and suit.
std::vector<ShortCut> battleShortCuts();
std::vector<ShortCut> dialogShortCuts();
ShowRequest takeRunnerShortCut();

} // namespace orbivane::story
