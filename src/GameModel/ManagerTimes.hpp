/// The one-second clock that drives jobs, income and the autosave, and the time spent away.
#pragma once

#include "Utils/Common.hpp"

#include <cstdint>

namespace orbivane {

class GameModel;

class ManagerTimes : private Owner {
public:
    explicit ManagerTimes(GameModel& model) : _model(model) {}

    /// The wall clock in whole seconds, but never behind the latest moment that the game has seen.
    /// Events measure their time by it, never by counting ticks.
    std::int64_t ostime() const;
    /// Whether a stored number of seconds is one that the clock can reckon with.
    static bool isTime(std::optional<double> seconds);

    /// Calls `performTime` on every tick from the next one on, until the owner ends.
    engine::Connection addToEventTimers(const Owner& owner, Callback performTime);

    /// The minutes since the latest moment that the game has seen, rounded, or 0 when the clock
    /// is behind it; the moment is then saved, so that no minute is paid twice. The first answer
    /// counts from the moment that was stored when this clock started.
    int minutesFromLastSession();
    /// Stores the latest moment seen, for the next launch: the game saves it with the rest.
    void saveLatestSeen();
    /// When the latest moment seen lies more than the longest time away ahead of the clock, it
    /// was seen by a clock that was wrong: it becomes the clock's now, so that time away is paid
    /// again from then on, though not for this launch. Answers by how many seconds it moved back,
    /// by which the timed events must move with it to keep what they have run; usually 0.
    std::int64_t mendClockFault();

private:
    friend class GameModel;

    /// Starts afresh: whatever was registered is dropped.
    void restart();
    /// Puts the tick counter in step with the wall clock.
    void startGame();
    /// Stops the ticks, or lets them go on, while a game loads.
    void hold(bool isHeld);
    void applicationDidSuspend();
    void applicationDidResume();

    void tick();
    /// The clock ticks unless it is held or the application is away.
    void followPauses();
    /// None when unset, or when it is no moment that the game can have seen.
    static std::optional<std::int64_t> savedSuspendTime();
    /// The moment that an earlier launch left the time away unpaid from, if it lies at or before
    /// the latest moment seen.
    static std::optional<std::int64_t> savedAwayFrom(std::optional<std::int64_t> latestSeen);

    GameModel& _model;
    Timer _clock;
    std::int64_t _currentTime = 0;
    std::optional<std::int64_t> _exitTime;
    /// The wall clock as last seen, moved on by each tick of play while the wall clock is behind.
    std::int64_t _latestSeen = 0;
    bool _isHeld = false;
    bool _isSuspended = false;
    Signal<> _eventTimers;
};

} // namespace orbivane
