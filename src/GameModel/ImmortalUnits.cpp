/*
 * Tells by type name and id whether a unit belongs to a fixed set, and gathers such units from a
 * ship's stock as bare identities. The gatherer and the object overload both end at the same two
 * id lists, so those alone decide.
 */
#include "GameModel/ImmortalUnits.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"

#include <algorithm>

namespace orbivane {

bool isUnitImmortal(std::string_view unitType, std::string_view id) {
    constexpr std::string_view spacesuits[] = {"8", "10", "11", "13"};
    constexpr std::string_view soldiers[] = {"12", "27", "28", "30", "32", "33"};
    // An id counts only together with its type: "12" is immortal among soldiers but not among
    // spacesuits.
    return (unitType == "spacesuits" && std::ranges::count(spacesuits, id) > 0) ||
           (unitType == "soldiers" && std::ranges::count(soldiers, id) > 0);
}

bool isUnitImmortal(const GameObject& unit) {
    return isUnitImmortal(unit.unitType().name(), unit.id());
}

std::vector<ObjectData> immortalUnitsOf(const GameShip& ship) {
    std::vector<ObjectData> kept;
    for (const ResourceType list :
         {ResourceTypes::stock::spacesuits, ResourceTypes::stock::soldiers})
        for (const auto& unit : ship.stock().objects(list))
            if (isUnitImmortal(*unit))
                kept.push_back({.id = unit->id(),
                                .classKey = std::string(list.name()),
                                .uniqId = unit->uniqId()});
    return kept;
}

} // namespace orbivane
