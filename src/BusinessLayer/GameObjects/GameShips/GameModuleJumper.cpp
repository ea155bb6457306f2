/*
 * Produces energy for the main resources, one point at a time while the timer runs and in one sum
 * for the time away. Both ways take their rate from the current `generate`, and the timer is
 * started anew when that rate changes. The points go through the object host, not into this module
 * directly.
 */
#include "BusinessLayer/GameObjects/GameShips/GameModuleJumper.hpp"

#include "BusinessLayer/ObjectHost.hpp"
#include "Utils/Common.hpp"

#include <cmath>

namespace orbivane {

namespace {
constexpr Millis minute = 60s;
constexpr double idleEnergyShare = 0.5;
} // namespace

GameModuleJumper::GameModuleJumper(const DefinitionData& data, const Record& currentParams)
    : GameModule(data, currentParams, ResourceTypes::ship::jumper) {
    // Where an option still has room to grow, its value is lifted to the maximum at once, so a
    // drive starts with both filled.
    for (ResourceType type : {features::generate, features::energy}) {
        if (avaliableIncrementValueForOption(type).value_or(0) > 0)
            ownOption(type)->resource.setValue(maxValue(type));
    }
}

GameModuleJumper::~GameModuleJumper() = default;

void GameModuleJumper::startEnergyTimer() {
    // Replacing the owner drops the previous one, so a restart does not leave two timers running.
    // It is created even at a rate of zero: its presence tells `setCurrentValueForOption` to start
    // producing once the rate rises.
    _timer = std::make_unique<Owner>();
    const double perMinute = currentValue(features::generate);
    if (perMinute <= 0)
        return;
    ObjectHost& host = ObjectHost::current();
    // A rate of 4 gives one point every 15 seconds.
    host.startTrackedTimer(*_timer, minute / perMinute, [&host] {
        host.changeMainResources({{features::energy, 1}}, false);
    });
}

void GameModuleJumper::stopEnergyTimer() {
    _timer.reset();
}

void GameModuleJumper::addIdledResources() {
    ObjectHost& host = ObjectHost::current();
    const int minutes = host.minutesFromLastSession();
    if (minutes <= 0)
        return;
    if (const double perMinute = currentValue(features::generate); perMinute > 0) {
        // Rounded up: 5 minutes at a rate of 3 come to 7.5, which pays 8.
        const double energy = std::ceil(perMinute * minutes * idleEnergyShare);
        host.changeMainResources({{features::energy, energy}}, false);
    }
    host.changeMainResources({{features::minerals, minutes}}, true);
}

bool GameModuleJumper::setCurrentValueForOption(Value value, ResourceType type) {
    const double rateBefore = currentValue(features::generate);
    const bool wasSet = GameModule::setCurrentValueForOption(std::move(value), type);
    // Restarts only on a real change, since each restart begins a new interval and loses the part
    // already waited. A stopped timer stays stopped.
    if (_timer && currentValue(features::generate) != rateBefore)
        startEnergyTimer();
    return wasSet;
}

void GameModuleJumper::finishUpdateForOptionType(ResourceType type) {
    raiseOneLevel(type);
    if (type == features::consumption) {
        raiseOneLevel(features::energy);
        raiseOneLevel(features::generate);
    }
}

} // namespace orbivane
