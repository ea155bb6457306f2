/*
 * Reaches the loaded ship's stock through the `GameModel` singleton, looked up afresh on every
 * call.
 */
#include "GameModel/ShipHold.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameModel/GameModel.hpp"

namespace orbivane {

GameModuleStock& hold() {
    return GameModel::instance().getShip()->stock();
}

ObjectList& held(ResourceType list) {
    return hold().objects(list);
}

} // namespace orbivane
