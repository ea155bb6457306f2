#include "GameModel/ManagerTimes.hpp"

#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"

#include <cmath>

namespace orbivane {
namespace {

constexpr int ticksPerAutosave = 600;
constexpr int ticksPerMineral = 30;

constexpr std::string_view suspendTimePreference = "suspendTime";
/// A player who has never been away is welcomed with an hour's income.
constexpr int assumedSecondsAway = 3600;

} // namespace

std::int64_t ManagerTimes::ostime() const {
    return engine::wallClock().now();
}

bool ManagerTimes::isTime(std::optional<double> seconds) {
    constexpr double beyondAnyDate = 1e12;
    return seconds && std::abs(*seconds) < beyondAnyDate;
}

engine::Connection ManagerTimes::addToEventTimers(const Owner& owner, Callback performTime) {
    return _eventTimers.connect(owner, [performTime = std::move(performTime)] {
        engine::runProtected("the game clock", performTime);
    });
}

int ManagerTimes::minutesFromLastSession() {
    const std::int64_t left = std::exchange(_exitTime, std::nullopt).value_or(savedSuspendTime());
    return roundToInt(static_cast<double>(ostime() - left) / 60);
}

void ManagerTimes::restart() {
    _eventTimers.disconnectAll();
    _exitTime = savedSuspendTime();
    _clock.cancel();
    _clock = every(1s, [this] { tick(); });
    startGame();
}

void ManagerTimes::startGame() {
    _currentTime = ostime();
}

void ManagerTimes::hold(bool isHeld) {
    _isHeld = isHeld;
    followPauses();
}

void ManagerTimes::applicationDidSuspend() {
    setPreference(suspendTimePreference, std::to_string(ostime()));
    _isSuspended = true;
    followPauses();
}

void ManagerTimes::applicationDidResume() {
    _isSuspended = false;
    followPauses();
    startGame();
}

void ManagerTimes::followPauses() {
    if (_isHeld || _isSuspended)
        _clock.pause();
    else
        _clock.resume();
}

void ManagerTimes::tick() {
    ++_currentTime;
    if (_currentTime % ticksPerAutosave == 0)
        _model.saveAll();
    if (_currentTime % ticksPerMineral == 0)
        _model.incMainResources({{features::minerals, 1}}, {.isShop = true});
    _eventTimers.emit();
}

std::int64_t ManagerTimes::savedSuspendTime() const {
    const auto saved = engine::parseNumber(preference(suspendTimePreference).value_or(""));
    return isTime(saved) ? static_cast<std::int64_t>(*saved) : ostime() - assumedSecondsAway;
}

} // namespace orbivane
