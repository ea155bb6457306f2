/*
 * Looks up a map's traits in a fixed table by its exact name.
 */
#include "GameViews/Battle/Rules/BattlePlace.hpp"

namespace orbivane::battle {

// The result refers to static storage, so it stays valid after the call.
const BattlePlace& battlePlace(std::string_view map) {
    static constexpr BattlePlace surface;
    // Fields left out keep the defaults of BattlePlace: "graystock" has a ship and a back button
    // like the surface, while "sea" turns the ship off.
    static constexpr BattlePlace special[] = {
        {.map = "platform", .needsFlight = true, .isOpenMap = true},
        {.map = "empty", .hasBackButton = false, .needsFlight = true, .isOpenMap = true},
        {.map = "sea", .hasShip = false, .needsFlight = true, .isOpenMap = true, .isPompMap = true},
        {.map = "graypomp", .hasShip = false, .isOpenMap = true, .isPompMap = true},
        {.map = "upiter", .hasShip = false, .isOpenMap = true, .isPompMap = true},
        {.map = "hangar", .hasShip = false, .hasBackButton = false, .isOpenMap = true},
        {.map = "hangar_anubis", .hasShip = false, .hasBackButton = false, .isOpenMap = true},
        {.map = "graystock"},
    };
    for (const BattlePlace& place : special) {
        if (place.map == map)
            return place;
    }
    return surface;
}

} // namespace orbivane::battle
