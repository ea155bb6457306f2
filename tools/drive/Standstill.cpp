/*
 * Counts, for each level of the screen stack, the observations in a row that left the state
 * unchanged, and reports the longest-standing screen once its count reaches `locked`.
 */
#include "drive/Standstill.hpp"

#include <algorithm>
#include <utility>

namespace orbivane::drive {

void Standstill::observe(const Sight& sight) {
    const bool hasChanged = std::exchange(_state, sight.state) != sight.state;
    std::size_t kept = 0;
    while (kept < _stays.size() && kept < sight.screens.size() &&
           _stays[kept].screen == sight.screens[kept])
        ++kept;
    // Only the unbroken match from the bottom survives: after A, B, C, a sight of A, D, C keeps
    // just A's count, and C starts over.
    _stays.resize(kept);
    for (std::size_t level = kept; level < sight.screens.size(); ++level)
        _stays.push_back({sight.screens[level]});

    for (std::size_t level = 0; level < _stays.size(); ++level) {
        // The bottom level counts only while nothing lies over it; covering it resets it to 0.
        const bool isCoveredScene = level == 0 && _stays.size() > 1;
        Level& stay = _stays[level];
        stay.actions = hasChanged || isCoveredScene ? 0 : stay.actions + 1;
    }
    if (const Stay now = longest(); now.actions > _longestEver.actions)
        _longestEver = now;
}

Standstill::Stay Standstill::longest() const {
    const auto most = std::ranges::max_element(_stays, {}, &Level::actions);
    return most == _stays.end() ? Stay{} : Stay{most->screen, most->actions};
}

std::optional<std::string> Standstill::lockedScreen() const {
    const Stay stay = longest();
    return stay.actions >= locked ? std::optional(stay.screen) : std::nullopt;
}

} // namespace orbivane::drive
