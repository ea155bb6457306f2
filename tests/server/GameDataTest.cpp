/*
 * Checks how an account's stored record is merged with one sent to it, by building both in memory
 * and passing them to mergedGameData. One test bounds the time and checks the union of two large
 * overlapping lists; the other checks that a value's type counts when entries are matched.
 */
#include "server/GameData.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>

namespace orbivane::accounts {
namespace {

using engine::Record;

// Only uniq differs between entries, so calls with overlapping ranges give equal records for the
// numbers they share.
Record droids(int first, int count) {
    Record units = Record::list();
    for (int unit = first; unit < first + count; ++unit)
        units.push(Record::map({{"id", "27"}, {"uniq", fmt::format("d{}", unit)}}));
    return units;
}

TEST(GameData, MergingTakesTimeInProportionToTheDroids) {
    constexpr int held = 10'000;
    const Record account =
        Record::map({{"sh", Record::list({"3"})}, {"so", droids(0, held)}, {"sp", Record::list()}});
    // Half of them known already, half new, as from a device that bought more.
    const Record sent = Record::map(
        {{"sh", Record::list({"2"})}, {"so", droids(held / 2, held)}, {"sp", Record::list()}});
    const auto start = std::chrono::steady_clock::now();
    const Record merged = mergedGameData(account, sent);
    // Comparing each droid with every other would take some seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Held d0 to d9999 and sent d5000 to d14999 share 5,000: 10,000 + 10,000 - 5,000.
    EXPECT_EQ(merged["so"].size(), 15'000u);
    EXPECT_EQ(merged["sh"].at(0).text(), "3");
}

TEST(GameData, AnIdentityGivenAsANumberIsNotTheSameAsItsText) {
    const Record text = Record::map({{"id", "12"}, {"uniq", "7"}});
    const Record number = Record::map({{"id", "12"}, {"uniq", 7}});
    const Record lists = Record::map({{"sh", Record::list()}, {"sp", Record::list()}});
    const Record merged = mergedGameData(Record(lists).set("so", Record::list({text})),
                                         Record(lists).set("so", Record::list({number, text})));
    ASSERT_EQ(merged["so"].size(), 2u);
    // The sent text entry matches the held one and adds nothing; the number lands after it.
    EXPECT_EQ(merged["so"].at(1), number);
}

} // namespace
} // namespace orbivane::accounts
