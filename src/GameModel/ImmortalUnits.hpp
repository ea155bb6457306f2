/// The rare units that are never lost: they outlast battles, a new game and a change of device.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ObjectData.hpp"

#include <string_view>

namespace orbivane {

/// `unitType` is the name of a unit's type, such as "soldiers".
bool isUnitImmortal(std::string_view unitType, std::string_view id);
bool isUnitImmortal(const GameObject& unit);

/// Only their identities: wherever they are taken, they arrive as new.
std::vector<ObjectData> immortalUnitsOf(const GameShip& ship);

} // namespace orbivane
