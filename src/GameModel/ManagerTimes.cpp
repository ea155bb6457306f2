#include "GameModel/ManagerTimes.hpp"

#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {
namespace {

constexpr int ticksPerAutosave = 600;
constexpr int ticksPerMineral = 30;

constexpr std::string_view suspendTimePreference = "suspendTime";
/// Where the time away is paid from, while a launch that has not entered the game lies between.
constexpr std::string_view awayFromPreference = "awayFrom";
/// A player who has never been away is welcomed with an hour's income.
constexpr int assumedSecondsAway = 3600;
/// No moment before the game's first day can be one that it has seen: 1 January 2026, UTC.
constexpr std::int64_t firstDayOfTheGame = 1'767'225'600;
/// The longest time away that is paid for. A moment seen further ahead of the clock than this was
/// seen by a clock that was wrong, not by one that has since been set back.
constexpr std::int64_t longestTimeAway = std::int64_t{365} * 24 * 3600;

std::int64_t wallTime() {
    return engine::wallClock().now();
}

} // namespace

std::int64_t ManagerTimes::ostime() const {
    return std::max(wallTime(), _latestSeen);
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
    // Only the time past the latest moment that the game has seen is paid, and only once: a clock
    // set back pays nothing, and nor does setting it forward again to where it was.
    const std::int64_t paidUntil = std::exchange(_exitTime, std::nullopt).value_or(_latestSeen);
    const std::int64_t now = wallTime();
    saveLatestSeen();
    const std::int64_t away = std::clamp<std::int64_t>(now - paidUntil, 0, longestTimeAway);
    return roundToInt(static_cast<double>(away) / 60);
}

std::int64_t ManagerTimes::mendClockFault() {
    const std::int64_t now = wallTime();
    // A clock that reads a day before the game existed is the one at fault.
    if (now < firstDayOfTheGame || _latestSeen - now <= longestTimeAway)
        return 0;
    const std::int64_t ahead = _latestSeen - now;
    engine::diagnostics().log("the latest moment seen lies " + std::to_string(ahead) +
                              " s ahead of the clock; the game's time goes on from the clock's");
    _latestSeen = now;
    _currentTime = now;
    if (_exitTime)
        _exitTime = now;
    saveLatestSeen();
    return ahead;
}

void ManagerTimes::restart() {
    _eventTimers.disconnectAll();
    const auto saved = savedSuspendTime();
    _latestSeen = std::max(wallTime(), saved.value_or(0));
    _exitTime = savedAwayFrom(saved).value_or(saved.value_or(wallTime() - assumedSecondsAway));
    _clock.cancel();
    _clock = every(1s, [this] { tick(); });
    startGame();
}

void ManagerTimes::startGame() {
    _latestSeen = ostime();
    _currentTime = _latestSeen;
}

void ManagerTimes::hold(bool isHeld) {
    _isHeld = isHeld;
    followPauses();
}

void ManagerTimes::applicationDidSuspend() {
    saveLatestSeen();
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
    // A second of play is a second seen, also while the wall clock is behind what was seen.
    const std::int64_t wall = wallTime();
    _latestSeen = wall >= _latestSeen ? wall : _latestSeen + 1;
    if (_currentTime % ticksPerAutosave == 0)
        _model.saveAll();
    if (_currentTime % ticksPerMineral == 0)
        _model.incMainResources({{features::minerals, 1}}, {.isShop = true});
    _eventTimers.emit();
}

void ManagerTimes::saveLatestSeen() {
    _latestSeen = ostime();
    setPreference(suspendTimePreference, std::to_string(_latestSeen));
    // A launch closed from the menu has seen its moments but paid none of the hours before them.
    setPreference(awayFromPreference,
                  _exitTime ? std::optional(std::to_string(*_exitTime)) : std::nullopt);
}

std::optional<std::int64_t> ManagerTimes::savedAwayFrom(std::optional<std::int64_t> latestSeen) {
    const auto saved = engine::parseNumber(preference(awayFromPreference).value_or(""));
    if (!latestSeen || !isTime(saved) || *saved < double(firstDayOfTheGame) ||
        *saved > double(*latestSeen))
        return std::nullopt;
    return static_cast<std::int64_t>(*saved);
}

std::optional<std::int64_t> ManagerTimes::savedSuspendTime() {
    const auto saved = engine::parseNumber(preference(suspendTimePreference).value_or(""));
    if (!isTime(saved) || *saved < double(firstDayOfTheGame))
        return std::nullopt;
    return static_cast<std::int64_t>(*saved);
}

} // namespace orbivane
