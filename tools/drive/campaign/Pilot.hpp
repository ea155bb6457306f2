/// Takes the campaign player across the map, a touch or two at a time.
#pragma once

#include "drive/campaign/Itinerary.hpp"

namespace orbivane::drive::campaign {

/// One step towards a place of this system; true for the last, which lands or docks.
bool stepTowards(Player& player, const Destination& place);

/// One step towards the orbit of another planet than the ship's.
void stepTowardsPlanet(Player& player, const std::string& planetId);

void stepTowardsSystem(Player& player, int system);
double energyForJump(int system);

/// Whether the map is on top, with no flight, descent or departure under way.
bool isMapAtRest();

} // namespace orbivane::drive::campaign
