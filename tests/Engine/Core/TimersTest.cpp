/*
 * Runs timers on the runtime's own clock and emits a signal while callbacks destroy owners, throw,
 * or disconnect one another. The fixture's owner holds the timers and connections, and calls
 * counts what fired.
 */
#include "Engine/Core/Runtime.hpp"
#include "Engine/Core/Signal.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Ownership : public ::testing::Test {
protected:
    Runtime runtime;
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    int calls = 0;
};

TEST_F(Ownership, ATimerOfNoTimeFiresInTheNextStep) {
    // The inner timer is made while the first step is firing timers, so it waits for the second
    // step even with no delay.
    owner->after(0ms, [&] { owner->after(0ms, [&] { ++calls; }); });
    runtime.step();
    EXPECT_EQ(calls, 0);
    runtime.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Ownership, ARepeatingTimerKeepsPaceWithTheClockAndCanBePaused) {
    const auto start = runtime.clock().now();
    // The nth call must find exactly n on the clock, so no lateness may add up over 600 calls.
    Timer timer = owner->every(1s, [&] { EXPECT_EQ(runtime.clock().now() - start, ++calls); });
    runtime.run(600s);
    timer.pause();
    runtime.run(5s);
    EXPECT_EQ(calls, 600);
    EXPECT_TRUE(timer.active());
}

TEST_F(Ownership, ATimerMayDestroyItsOwnerAndSoItsNeighbours) {
    const Handle<Owner> handle = *owner;
    // The callback uses the fixture's members, which outlive the owner, so counting after the
    // reset is valid.
    owner->every(10ms, [&] {
        owner.reset();
        ++calls;
    });
    owner->after(10ms, [&] { ++calls; });
    runtime.run(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(*handle, std::logic_error);
    EXPECT_EQ(runtime.timers().count(), 0u);
}

TEST_F(Ownership, AnErrorIsReportedAndTheTimerGoesOn) {
    runtime.diagnostics().setQuiet(true);
    const auto fail = [&] {
        ++calls;
        throw std::runtime_error("broken");
    };
    // The limit of 3 ends the timer, though 1s has room for ten calls; the three equal errors are
    // listed as one problem.
    owner->every(100ms, fail, 3);
    runtime.run(1s);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(runtime.diagnostics().problems(),
              (std::vector<Problem>{{Fault::swallowedError, "timer: broken"}}));
}

TEST_F(Ownership, AListenerMayDisconnectAnotherAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<int>>();
    Connection second;
    // The signal dies inside its own emit, yet the third listener must still get the 7 and the
    // disconnected second must not.
    signal->connect(*owner, [&](int) {
        second.disconnect();
        signal.reset();
    });
    second = signal->connect(*owner, [&](int) { FAIL(); });
    signal->connect(*owner, [&](int amount) { calls += amount; });
    signal->emit(7);
    EXPECT_EQ(calls, 7);
}

} // namespace
} // namespace engine
