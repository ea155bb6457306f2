#include "Engine/Engine.hpp"
#include "GameModel/Helpers.hpp"

#include <cmath>

namespace orbivane {
namespace {

using features::energy;
using features::minerals;

class ClockTest : public GameTest {
protected:
    double generate() { return ship().jumper().currentValue(features::generate); }
};

TEST_F(ClockTest, PlayingEarnsMineralsAndEnergyAndSavesByItself) {
    setAmount(energy, 0);
    stock().setCurrentValueForOption(7, features::armor);
    run(61s);
    EXPECT_EQ(amount(minerals), 52);
    EXPECT_EQ(amount(energy), generate());
    EXPECT_EQ(hero().currentValue(missions::productMinerals), 0);

    // Nothing but the autosave writes the galaxy here.
    ASSERT_TRUE(readSave("GameGalaxy").isNull());
    run(9min);
    EXPECT_FALSE(readSave("GameGalaxy").isNull());
    kill();
    launch();
    EXPECT_EQ(stock().currentValue(features::armor), 7);
}

TEST_F(ClockTest, TimeAwayIsPaidOnceInRoundedMinutes) {
    const std::pair<Millis, int> absences[] = {{29s, 0}, {80s, 1}, {90s, 2}, {7min, 7}, {-5h, 0}};
    for (const bool closed : {false, true}) {
        for (const auto& [away, minutes] : absences) {
            setAmount(energy, 0);
            setAmount(minerals, 0);
            if (closed) {
                restart(away);
            } else {
                suspend();
                skip(away);
                resume();
            }
            EXPECT_EQ(amount(minerals), minutes) << away.count();
            EXPECT_EQ(amount(energy), std::ceil(generate() * minutes / 2)) << away.count();
        }
    }
}

TEST_F(ClockTest, NothingIsEarnedTwiceWhileSuspended) {
    setAmount(energy, 0);
    suspend();
    run(2min);
    EXPECT_EQ(amount(energy), 0);
    EXPECT_EQ(amount(minerals), 50);
}

TEST_F(ClockTest, AnUnknownTimeAwayCountsAsAnHour) {
    for (const auto& stored : {std::optional<std::string>(), {"soon"}, {"-1e300"}}) {
        setAmount(minerals, 0);
        setPreference("suspendTime", stored);
        engine().system(engine::SystemEvent::exit);
        kill();
        launch();
        EXPECT_EQ(amount(minerals), 60);
    }
}

TEST_F(ClockTest, ATickReachesThoseRegisteredAtItsStartWhateverTheOthersDo) {
    Owner first;
    Owner second;
    Owner third;
    std::string calls;
    model().times.addToEventTimers(first, [&] {
        calls += "1";
        first.endLifetime();
        second.endLifetime();
        model().times.addToEventTimers(third, [&] { calls += "n"; });
        throw std::runtime_error("a faulty screen");
    });
    model().times.addToEventTimers(second, [&] { calls += "2"; });
    model().times.addToEventTimers(third, [&] { calls += "3"; });
    run(2100ms);
    EXPECT_EQ(calls, "133n");
    EXPECT_EQ(takeProblems().size(), 1u);
}

} // namespace
} // namespace orbivane
