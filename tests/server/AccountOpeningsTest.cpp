#include "server/AccountOpenings.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace orbivane::accounts {
namespace {

using namespace std::chrono_literals;

TEST(AccountOpenings, AHouseholdOpensAFewAtOnceAndThenOneAtATimeWhicheverOfItsAddresses) {
    AccountOpenings openings;
    auto now = AccountOpenings::Clock::now();
    // One IPv6 household, sending from five addresses of its /64 and then a sixth.
    for (int address = 1; address <= 5; ++address)
        EXPECT_EQ(openings.take(fmt::format("2001:db8:0:7::{}", address), now), 0s) << address;
    EXPECT_EQ(openings.take("2001:db8:0:7::6", now), 12min);
    EXPECT_EQ(openings.take("2001:db8:0:8::1", now), 0s);
    // One that was not used after all is given back.
    openings.giveBack("2001:db8:0:7::1");
    EXPECT_EQ(openings.take("2001:db8:0:7::1", now), 0s);

    now += 11min;
    EXPECT_EQ(openings.take("2001:db8:0:7::2", now), 1min);
    now += 1min;
    EXPECT_EQ(openings.take("2001:db8:0:7::2", now), 0s);
    EXPECT_EQ(openings.take("2001:db8:0:7::2", now), 12min);
}

} // namespace
} // namespace orbivane::accounts
