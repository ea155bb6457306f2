/// How each screen behaves when it opens another one, and under which name it asks for panels.
#pragma once

#include "GameModel/ViewNames.hpp"
#include "Utils/Common.hpp"

#include <vector>

namespace orbivane::gameui {

enum class HandOver {
    staysOpen,
    /// Closes itself, unless the next screen is one of `staysOpenFor`.
    closes,
    /// Tells its opener which screen comes next, and closes itself.
    tellsOpener,
    /// The dialog player: closes first, and then hands its transition back.
    handsBack,
    opensNothing,
};

struct ScreenRules {
    ViewName view = {};
    HandOver handOver = HandOver::staysOpen;
    std::vector<ViewName> staysOpenFor = {};
    /// Its row of the panel registry, where that is not named as the screen is.
    ViewName panels = {};
    Millis sceneChangeDelay = {};
};

/// A screen that is not listed stays open and registers under its own name.
const ScreenRules& rulesOf(ViewName view);

} // namespace orbivane::gameui
