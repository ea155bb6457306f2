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

TEST_F(ClockTest, OnlyTimePastTheLatestMomentSeenIsPaidAndOnlyOnce) {
    constexpr Millis beyond1970 = std::chrono::seconds(1'900'000'000);
    const std::pair<Millis, int> moves[] = {
        {29s, 0},
        {80s, 1},
        {90s, 2},
        {7min, 7},
        // Set back, then forward to short of where it was, then past it
        {-5h, 0},
        {4h, 0},
        {1h + 3min, 3},
        // Forward and back five times over pays for the first time alone
        {2h, 120},
        {-2h, 0},
        {2h, 0},
        {-2h, 0},
        {2h, 0},
        {-2h, 0},
        {2h, 0},
        {-2h, 0},
        {2h, 0},
        {-2h, 0},
        {2h, 0},
        // Before 1970 and back
        {-beyond1970, 0},
        {beyond1970, 0},
    };
    for (const bool closed : {false, true}) {
        for (const auto& [move, minutes] : moves) {
            SCOPED_TRACE(testing::Message() << (closed ? "closed, " : "suspended, ")
                                            << std::chrono::duration<double>(move).count());
            // Full, so that no energy counts towards a mission whose reward would pay minerals
            setAmount(energy, model().mainResourceCap(energy));
            setAmount(minerals, 0);
            if (closed) {
                restart(move);
            } else {
                suspend();
                skip(move);
                resume();
            }
            EXPECT_EQ(amount(minerals), minutes);
        }
    }
}

TEST_F(ClockTest, ALaunchThatNeverEntersTheGameLeavesTheTimeAwayToBePaid) {
    setAmount(energy, model().mainResourceCap(energy));
    setAmount(minerals, 0);
    // Opened after two hours away, and closed again from the menu
    options.startsGame = false;
    restart(2h);
    options.startsGame = true;
    restart();
    EXPECT_EQ(amount(minerals), 120);
}

TEST_F(ClockTest, TimePlayedIsNotPaidAgainAfterAKill) {
    run(25min);
    const double held = amount(minerals);
    kill();
    launch();
    // Only since the autosave at twenty minutes
    EXPECT_EQ(amount(minerals), held + 5);
}

TEST_F(ClockTest, NothingIsEarnedTwiceWhileSuspended) {
    setAmount(energy, 0);
    suspend();
    run(2min);
    EXPECT_EQ(amount(energy), 0);
    EXPECT_EQ(amount(minerals), 50);
}

TEST_F(ClockTest, AnUnknownTimeAwayCountsAsAnHourAndALaterOneAsNone) {
    const std::string later = std::to_string(engine::wallClock().now() + 10 * 365 * 24 * 3600);
    const std::pair<std::optional<std::string>, int> stored[] = {
        {std::nullopt, 60},   {"soon", 60},       {"-1e300", 60}, {"5", 60},
        {"-99999999999", 60}, {"99999999999", 0}, {later, 0},
    };
    for (const auto& [time, minutes] : stored) {
        SCOPED_TRACE(time.value_or("unset"));
        setAmount(minerals, 0);
        engine().system(engine::SystemEvent::exit);
        setPreference("suspendTime", time);
        kill();
        launch();
        EXPECT_EQ(amount(minerals), minutes);
        // A moment that no clock has reached yet holds back no later time away.
        setAmount(energy, model().mainResourceCap(energy));
        setAmount(minerals, 0);
        restart(1h);
        EXPECT_EQ(amount(minerals), 60);
    }
}

TEST_F(ClockTest, NoMoreThanAYearAwayIsPaid) {
    constexpr int minutesInAYear = 365 * 24 * 60;
    suspend();
    skip(3 * 24h * 365);
    EXPECT_EQ(model().times.minutesFromLastSession(), minutesInAYear);
}

TEST_F(ClockTest, AClockSetBackYearsTakesAwayNoTimeThatHasPassed) {
    constexpr Millis tenYears = 24h * 3652;
    struct Case {
        std::string_view what;
        /// How far ahead the clock read when the job began
        Millis ahead;
        /// After forty minutes away, once the clock was set back
        int paid;
        int left;
    };
    const Case cases[] = {
        // Back to a day before the game existed: that clock is wrong, and nothing is paid.
        {"a clock set back from today", {}, 0, 50 * 60},
        // Back from a moment that no clock has reached yet: that clock was wrong, and the game's
        // time goes on from the clock's.
        {"a clock that read ten years ahead, put right", tenYears, 40, 10 * 60},
    };
    for (const auto& [what, ahead, paid, left] : cases) {
        SCOPED_TRACE(what);
        restart(ahead);
        model().events.addEvent(GameEvent::createJob(EventType::upgrade, stock(), 2 * 3600,
                                                     json(R"({"optionName": "armor"})")));
        options.startsGame = false;
        restart(70min);
        quit();
        skip(-tenYears);
        options.startsGame = true;
        const double held = readSave("MainResources")["minerals"].numberOr(0);
        launch();
        EXPECT_EQ(amount(minerals), held) << "nothing is paid for time that is yet to come";

        const auto parcel = model().mails.presentEvent("2");
        ASSERT_TRUE(parcel);
        EXPECT_TRUE(parcel->finished()) << "the parcel had arrived";
        ASSERT_TRUE(ship().checkActiveEvents().upgradeEvent);
        EXPECT_EQ(ship().checkActiveEvents().upgradeEvent->leftSeconds(), 50 * 60);

        setAmount(energy, model().mainResourceCap(energy));
        setAmount(minerals, 0);
        restart(40min);
        EXPECT_EQ(amount(minerals), paid);
        ASSERT_TRUE(ship().checkActiveEvents().upgradeEvent);
        EXPECT_EQ(ship().checkActiveEvents().upgradeEvent->leftSeconds(), left);
        // Play goes on at its own pace meanwhile.
        run(Millis(std::chrono::seconds(left + 2)));
        EXPECT_FALSE(ship().checkActiveEvents().upgradeEvent);
        skip(tenYears - ahead);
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
