/*
 * Feeds made-up screens and states to the detector of soft locks, without running a game.
 * `playStill` repeats a pattern of screens under a constant state until a lock is found or the
 * actions run out. One test checks which screen is blamed and how soon, the other that a changing
 * state starts the stay afresh.
 */
#include "drive/Standstill.hpp"

#include <gtest/gtest.h>

namespace orbivane::drive {
namespace {

using Screens = std::vector<std::string>;

/// Observes the pattern of screens over and over, with the game standing still, and answers the
/// screen found locked, if any, and after how many actions.
std::pair<std::string, int> playStill(const std::vector<Screens>& pattern, int actions) {
    // The screens of an observation run from the scene at the bottom to the topmost window. The
    // state stays 7 throughout, so only the screens can tell one action from another. The pattern
    // must not be empty, as its size is the divisor.
    Standstill standstill;
    for (int action = 0; action < actions; ++action) {
        standstill.observe({.screens = pattern[action % pattern.size()], .state = 7});
        if (const auto screen = standstill.lockedScreen())
            return {*screen, action + 1};
    }
    return {"", actions};
}

TEST(Standstill, FindsAScreenThatCannotBeLeftButNotALongStayThatLeadsSomewhere) {
    // Five times the threshold, so a pattern expected to pass has ample time to be wrongly found
    // locked.
    constexpr int actions = 5 * Standstill::locked;
    const Screens map{"SpaceScene"};
    const Screens shop{"SpaceScene", "ShopDetailView"};
    const Screens hint{"SpaceScene", "ShopDetailView", "DialogView"};
    struct Case {
        const char* what;
        std::vector<Screens> pattern;
        std::string locked;
    };
    // The last field is the screen to blame, empty for none. In the third case the dialog comes
    // and goes, but the shop beneath it is never closed, so the shop is named. In the last two the
    // player keeps getting somewhere, however long it lasts.
    const Case cases[] = {
        {"a scene that nothing leaves", {map}, "SpaceScene"},
        {"a window that nothing closes", {shop}, "ShopDetailView"},
        {"a window that only opens another over it", {shop, shop, hint}, "ShopDetailView"},
        {"a dialog that leads to itself", {{"SpaceScene", "DialogView"}}, "DialogView"},
        {"an idle map whose windows open and close", {map, map, shop, shop, map, hint}, ""},
        {"a scene replaced by another", {map, {"BattleView"}}, ""},
    };
    for (const auto& [what, pattern, locked] : cases) {
        const auto [found, after] = playStill(pattern, actions);
        EXPECT_EQ(found, locked) << what;
        if (!locked.empty()) {
            // The lock may be noticed up to two actions after the threshold, but no later.
            EXPECT_LE(after, Standstill::locked + 2) << what;
        }
    }
}

TEST(Standstill, ForgetsTheStayWhenTheGameChanges) {
    Standstill standstill;
    const Screens shop{"SpaceScene", "ShopDetailView"};
    // The shop is never left, but the state goes up by one every 100 actions: 0 for actions 0 to
    // 99, then 1, and so on. Each step must end the stay counted so far.
    for (int action = 0; action < 3 * Standstill::locked; ++action) {
        // A purchase now and then
        standstill.observe({.screens = shop, .state = std::uint64_t(action / 100)});
        ASSERT_FALSE(standstill.lockedScreen()) << action;
    }
    // The record outlasts those resets. The longest stay counts as lingering, yet stays short of a
    // lock.
    EXPECT_EQ(standstill.longestEver().screen, "ShopDetailView");
    EXPECT_GE(standstill.longestEver().actions, Standstill::lingering);
    EXPECT_LT(standstill.longestEver().actions, Standstill::locked);
}

} // namespace
} // namespace orbivane::drive
