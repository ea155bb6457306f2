/// Delayed and repeating calls on game time. Start them through `Owner::after` and `Owner::every`.
#pragma once

#include "Engine/Core/Lifetime.hpp"
#include "Engine/Core/Time.hpp"

#include <vector>

namespace engine {

struct TimerState;

/// Controls one timer. Dropping it leaves the timer running; on an ended one it does nothing.
class Timer {
public:
    Timer() = default;

    void cancel();
    void pause();
    void resume();

    /// Whether it has yet to fire, or to fire again.
    bool active() const;

private:
    friend class Timers;
    explicit Timer(std::weak_ptr<TimerState> state) : _state(std::move(state)) {}

    std::weak_ptr<TimerState> _state;
};

class Timers {
public:
    static constexpr int endless = -1;

    Timer start(Lifetime owner, Millis interval, Callback callback, int times);

    /// Fires those that are due, each at most once, the longest overdue first. An exception in a
    /// callback is reported to the diagnostics and stops nothing.
    void step(Millis elapsed);

    /// How many are active.
    std::size_t count() const;
    /// Whether any is running that will end by itself.
    bool anyFinitePending() const;

private:
    std::vector<std::shared_ptr<TimerState>> _timers;
};

} // namespace engine
