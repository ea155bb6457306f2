/// What the map of a battle decides: who may fight, which controls there are, and the way out.
#pragma once

#include <string_view>

namespace orbivane::battle {

struct BattlePlace {
    std::string_view map = {};
    bool hasShip = true;
    bool hasBackButton = true;
    /// Only units that fly can fight here.
    bool needsFlight = false;
    /// Left straight for the space map, not by the shuttle.
    bool isOpenMap = false;
    /// The outcome settles all the pomps of the planet.
    bool isPompMap = false;
};

/// A planet's surface for every name that is no special map.
const BattlePlace& battlePlace(std::string_view map);

} // namespace orbivane::battle
