/// The few values that belong to the whole application.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

class ResourcePanelPort;
class SideMenuPort;

struct Globals {
    /// Scales every animation and pause of a battle.
    double battlespeedk = 0.7;
    /// Starts in the main menu and shows the developer's aids.
    bool debugMode = false;
    /// For recording trailers: no panels, no damage.
    bool videoMode = false;

    /// Raises of the power refused in a row: in the converter, the older one and the implant bench.
    int powerRefusalCount = 0;
    int oldPowerRefusalCount = 0;
    int stakeRefusalCount = 0;

    /// Empty until the first screen is shown, and in a game without a display.
    Handle<ResourcePanelPort> panel = {};
    Handle<SideMenuPort> sidemenu = {};
};

/// Those of the running application.
Globals& GLOBALS();

} // namespace orbivane
