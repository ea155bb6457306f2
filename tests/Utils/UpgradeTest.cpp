/*
 * Checks how a text is split into numbers at a separator, with 1, 2 and '+' as the result when it
 * holds no number, and how a character's position is found.
 */
#include "Utils/upgrade.hpp"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

TEST(Split, TakesTheFirstSeparatorThatYieldsANumber) {
    const std::pair<const char*, SplitText> cases[] = {
        {"5:9", {{5, 9}, ':'}}, {"1,,2, 3", {{1, 2, 3}, ','}},
        {"x1.5", {{1.5}, 'x'}}, {"-4~20", {{-4, 20}, '~'}},
        {"7", {{7}, ':'}},      {"1:2,3", {{1}, ':'}},
        {"box5", {{5}, 'x'}},   {"@insurance", {{1, 2}, '+'}},
        {"", {{1, 2}, '+'}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(split(text), expected) << text;
}

TEST(FindUchar, CountsCharactersOfAnyWidth) {
    EXPECT_EQ(find_uchar("да нет", " "), 3u);
    // Positions count from 1 in characters, not bytes: the space after the fifth character gives
    // 6.
    EXPECT_EQ(find_uchar("우주 선장 님", " ", 4), 6u);
    EXPECT_EQ(find_uchar("a b", "a", 2), std::nullopt);
}

} // namespace
} // namespace orbivane
