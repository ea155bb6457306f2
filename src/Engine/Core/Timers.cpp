/*
 * Counts timers down on game time and calls those that are due. `Timers` shares ownership of each
 * state, while a `Timer` handle only watches it. Cancelling or the owner's end merely makes a
 * state inactive; `step` removes it later.
 */
#include "Engine/Core/Timers.hpp"

#include "Engine/Core/Diagnostics.hpp"

#include <algorithm>

namespace engine {

struct TimerState {
    Lifetime owner;
    Callback callback;
    Millis interval;
    Millis left;
    // Zero means ended; a negative count is never lowered and so repeats without end.
    int timesLeft;
    bool paused = false;

    bool active() const { return timesLeft != 0 && owner.alive(); }
    bool running() const { return active() && !paused; }

    // Count and next due time are settled before the callback, which may cancel or pause its own
    // timer. Lateness carries over: 5 ms late on 100 ms leaves 95. The floor of zero keeps a long
    // delay from piling up debt.
    void fire() {
        if (timesLeft > 0)
            --timesLeft;
        left = std::max(left + interval, Millis::zero());
        runProtected("timer", callback);
    }
};

void Timer::cancel() {
    if (const auto state = _state.lock())
        state->timesLeft = 0;
}

void Timer::pause() {
    if (const auto state = _state.lock())
        state->paused = true;
}

void Timer::resume() {
    if (const auto state = _state.lock())
        state->paused = false;
}

bool Timer::active() const {
    const auto state = _state.lock();
    return state && state->active();
}

Timer Timers::start(Lifetime owner, Millis interval, Callback callback, int times) {
    return Timer(_timers.emplace_back(std::make_shared<TimerState>(
        TimerState{std::move(owner), std::move(callback), interval, interval, times})));
}

void Timers::step(Millis elapsed) {
    // Sixty steps add up to a hair more or less than a second.
    constexpr Millis slack{1e-6};

    // Callbacks may start timers and so grow `_timers`, hence they are called from a list of their
    // own.
    std::vector<std::shared_ptr<TimerState>> due;
    for (const auto& timer : _timers)
        if (timer->running() && (timer->left -= elapsed) <= slack)
            due.push_back(timer);
    // Equally overdue timers keep the order in which they were started.
    std::ranges::stable_sort(due, {}, &TimerState::left);
    // Asked again, since an earlier callback may have cancelled or paused this one or ended its
    // owner.
    for (const auto& timer : due)
        if (timer->running())
            timer->fire();

    // Destroying a callback may start timers, so the ended ones go only once the list is whole.
    std::vector<std::shared_ptr<TimerState>> ended;
    std::ranges::copy_if(_timers, std::back_inserter(ended), std::not_fn(&TimerState::active));
    std::erase_if(_timers, std::not_fn(&TimerState::active));
}

std::size_t Timers::count() const {
    return static_cast<std::size_t>(std::ranges::count_if(_timers, &TimerState::active));
}

bool Timers::anyFinitePending() const {
    return std::ranges::any_of(
        _timers, [](const auto& timer) { return timer->running() && timer->timesLeft > 0; });
}

} // namespace engine
