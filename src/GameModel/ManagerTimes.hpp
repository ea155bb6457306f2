/// The one-second clock that drives jobs, income and the autosave, and the time spent away.
#pragma once

#include "Utils/Common.hpp"

#include <cstdint>

namespace orbivane {

class GameModel;

class ManagerTimes : private Owner {
public:
    explicit ManagerTimes(GameModel& model) : _model(model) {}

    /// The wall clock in whole seconds. Events measure their time by it, never by counting ticks.
    std::int64_t ostime() const;
    /// Whether a stored number of seconds is one that the clock can reckon with.
    static bool isTime(std::optional<double> seconds);

    /// Calls `performTime` on every tick from the next one on, until the owner ends.
    engine::Connection addToEventTimers(const Owner& owner, Callback performTime);

    /// The minutes since the game was last suspended, rounded. The first answer counts from the
    /// moment that was stored when this clock started.
    int minutesFromLastSession();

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
    std::int64_t savedSuspendTime() const;

    GameModel& _model;
    Timer _clock;
    std::int64_t _currentTime = 0;
    std::optional<std::int64_t> _exitTime;
    bool _isHeld = false;
    bool _isSuspended = false;
    Signal<> _eventTimers;
};

} // namespace orbivane
