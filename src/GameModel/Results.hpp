/// What the game announces to the player, wherever in it something was won or lost.
#pragma once

#include "BusinessLayer/Resource.hpp"
#include "Utils/Common.hpp"

namespace orbivane {

struct ResultInfo {
    /// Empty for none.
    std::string title = {};
    Resources resources = {};
    /// What the stores had no room for, as amounts left out (shown without a sign), under a title
    /// of its own; empty for none.
    std::string overflowTitle = {};
    Resources overflow = {};
    /// Answers what the player has just pressed, as a purchase's receipt does, so it is shown at
    /// once rather than after the announcements that the same tap brought.
    bool answersATap = false;
};

/// Tells a gain as the caps let it in: `added` (as `incMainResources` answers it) under the
/// title, and what of each `drawn` amount found no room, as an amount left out rather than a loss.
ResultInfo incomeReport(std::string title, const Resources& drawn, const Resources& added);

struct Achievement {
    std::string text = {};
    /// Follows the text directly.
    std::string value = {};
    std::string icon = "achievement";
};

/// Rules emit these; the toolkit's pop-ups of the same names listen.
struct ResultEvents {
    /// The banner across the top.
    Signal<const Achievement&> showAchievement;
    /// The list in the top right corner.
    Signal<const ResultInfo&> showResourceResult;
    /// The toast of one row.
    Signal<const ResultInfo&> showBattleResult;
    /// The same toast, in the queue that battles have to themselves.
    Signal<const ResultInfo&> showBattleViewResult;
};

/// What a damage cost, in words and amounts.
struct DamageReport {
    std::string t1 = {};
    /// Only a flight's damage has a second text.
    std::string t2 = {};
    /// The loss, as a negative amount.
    Resources prices = {};

    ResultInfo toast() const { return {.title = t1, .resources = prices}; }
};

} // namespace orbivane
