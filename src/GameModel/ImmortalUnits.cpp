#include "GameModel/ImmortalUnits.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"

#include <algorithm>

namespace orbivane {

bool isUnitImmortal(std::string_view unitType, std::string_view id) {
    constexpr std::string_view spacesuits[] = {"8", "10", "11", "13"};
    constexpr std::string_view soldiers[] = {"12", "27", "28", "30", "32", "33"};
    return (unitType == "spacesuits" && std::ranges::count(spacesuits, id) > 0) ||
           (unitType == "soldiers" && std::ranges::count(soldiers, id) > 0);
}

bool isUnitImmortal(const GameObject& unit) {
    return isUnitImmortal(unit.unitType().name(), unit.id());
}

} // namespace orbivane
