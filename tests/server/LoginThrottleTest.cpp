#include "server/LoginThrottle.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace orbivane::accounts {
namespace {

using namespace std::chrono_literals;
using Clock = LoginThrottle::Clock;

class Guessing : public ::testing::Test {
protected:
    /// The wait before the try, 0 when it is admitted and then fails or passes.
    long long tryOnce(const std::string& login, bool right = false,
                      const std::string& address = "192.0.2.7", bool isFamiliar = false) {
        LoginThrottle::Attempt attempt = throttle.admit(login, address, now, isFamiliar);
        if (!attempt.isAdmitted())
            return attempt.wait().count();
        right ? attempt.passed(now) : attempt.failed(now);
        return 0;
    }

    LoginThrottle throttle;
    Clock::time_point now = Clock::now();
};

TEST_F(Guessing, EachFailureBeyondTheFreeOnesDoublesTheWaitUpToItsLongest) {
    for (int free = 0; free < 3; ++free)
        EXPECT_EQ(tryOnce("juno"), 0);
    const long long waits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 900, 900};
    for (const long long wait : waits) {
        EXPECT_EQ(tryOnce("juno"), wait);
        now += std::chrono::seconds(wait);
        EXPECT_EQ(tryOnce("juno"), 0) << "after waiting " << wait << " s";
    }
    // An hour after the wait ends everything is forgotten, though the address had had many.
    now += 900s + 1h + 1s;
    for (int free = 0; free < 3; ++free)
        EXPECT_EQ(tryOnce("juno"), 0);
}

TEST_F(Guessing, TheRightPasswordClearsTheLoginButNotTheAddress) {
    EXPECT_EQ(tryOnce("juno"), 0);
    EXPECT_EQ(tryOnce("juno"), 0);
    EXPECT_EQ(tryOnce("juno", true), 0);
    EXPECT_EQ(tryOnce("juno"), 0);
    EXPECT_EQ(tryOnce("juno"), 0);
    EXPECT_EQ(tryOnce("juno", true), 0);

    // Four failures from here already. Six more, on other logins, and the address must wait for
    // every login, though the guesser opens an account of its own in between.
    for (const char* login : {"frank", "mira", "otto", "wren", "ada", "lin"}) {
        EXPECT_EQ(tryOnce("guesser", true), 0);
        EXPECT_EQ(tryOnce(login), 0);
    }
    EXPECT_EQ(tryOnce("zoe"), 1);
    EXPECT_EQ(tryOnce("zoe", false, "192.0.2.8"), 0);
    // An IPv6 household is one address, whichever of its own it sends from.
    for (int guess = 0; guess < 10; ++guess)
        tryOnce(fmt::format("login {}", guess), false, fmt::format("2001:db8:0:7::{}", guess));
    EXPECT_EQ(tryOnce("zoe", false, "2001:db8:0:7::99"), 1);
}

TEST_F(Guessing, StrangersWhoGuessALoginHoldBackOnlyStrangersAndUnknownLoginsCountForTheAddress) {
    for (int guess = 0; guess < 8; ++guess)
        tryOnce("juno", false, fmt::format("192.0.2.{}", 10 + guess));
    EXPECT_GT(tryOnce("juno", true, "192.0.2.99"), 0);
    EXPECT_EQ(tryOnce("juno", true, "2001:db8:0:7::1", true), 0);
    EXPECT_GT(tryOnce("juno", true, "192.0.2.99"), 0) << "after the owner's own login";

    // Ten logins that no account has, and the address waits, though no login has a failure.
    for (int guess = 0; guess < 10; ++guess) {
        LoginThrottle::Attempt attempt =
            throttle.admit(fmt::format("nobody {}", guess), "192.0.2.7", now);
        ASSERT_TRUE(attempt.isAdmitted());
        attempt.missed(now);
    }
    EXPECT_EQ(tryOnce("zoe"), 1);
    EXPECT_EQ(tryOnce("nobody 1", false, "192.0.2.8"), 0);
    // The last was a login that the address then made: a new player's, not a guess.
    throttle.forgiveMiss("nobody 9", "192.0.2.7");
    EXPECT_EQ(tryOnce("zoe", true), 0);
}

TEST_F(Guessing, GuessesSentTogetherCannotPassTheFreeOnes) {
    std::vector<LoginThrottle::Attempt> together;
    for (int guess = 0; guess < 3; ++guess) {
        together.push_back(throttle.admit("juno", "192.0.2.7", now));
        EXPECT_TRUE(together.back().isAdmitted());
    }
    const LoginThrottle::Attempt fourth = throttle.admit("juno", "192.0.2.7", now);
    EXPECT_FALSE(fourth.isAdmitted());
    EXPECT_FALSE(fourth.followsFailures());
    // A try that the service gave up on, such as one turned away for a busy queue, counts for
    // nothing.
    together.clear();
    for (int free = 0; free < 3; ++free)
        EXPECT_EQ(tryOnce("juno"), 0);
    EXPECT_EQ(tryOnce("juno"), 1);
}

} // namespace
} // namespace orbivane::accounts
