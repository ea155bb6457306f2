/*
 * Limits openings with a single moment per household, the one when its whole allowance is free
 * again, instead of a counter and a timer. `take` moves that moment later and `giveBack` moves it
 * earlier, both under the one mutex. `forgetFull` runs inside `take`'s lock and bounds the map.
 */
#include "server/AccountOpenings.hpp"

#include "server/Households.hpp"

#include <algorithm>
#include <vector>

namespace orbivane::accounts {

std::chrono::seconds AccountOpenings::take(const std::string& address, Clock::time_point now) {
    const std::string household = householdOf(address);
    const std::lock_guard lock(_mutex);
    if (_allBack.size() >= _rules.mostRemembered)
        forgetFull(now);
    Clock::time_point& allBack = _allBack.try_emplace(household, now).first->second;
    // A moment gone by counts as now, or idle time would add up to more than `atOnce` openings.
    allBack = std::max(allBack, now);
    // Each opening taken puts the moment when all are back one `each` later.
    const auto mostAhead = _rules.each * (_rules.atOnce - 1);
    // With 5 at once and 12 minutes each, the fifth opening finds the moment 48 minutes ahead and
    // passes; a sixth at once finds 60 and is told 12 minutes. A refusal leaves the moment
    // unmoved.
    if (allBack - now > mostAhead)
        return std::chrono::ceil<std::chrono::seconds>(allBack - now - mostAhead);
    allBack += _rules.each;
    return {};
}

void AccountOpenings::giveBack(const std::string& address) {
    const std::lock_guard lock(_mutex);
    if (const auto found = _allBack.find(householdOf(address)); found != _allBack.end())
        found->second -= _rules.each;
}

void AccountOpenings::forgetFull(Clock::time_point now) {
    std::erase_if(_allBack, [now](const auto& entry) { return entry.second <= now; });
    if (_allBack.size() < _rules.mostRemembered)
        return;
    // Those that will have theirs back soonest lose least by being forgotten.
    std::vector<std::pair<Clock::time_point, std::string>> soonest;
    soonest.reserve(_allBack.size());
    for (const auto& [household, allBack] : _allBack)
        soonest.emplace_back(allBack, household);
    // One more than a tenth, so at least one goes: 10,001 of 100,000. Dropping many at a time
    // spares the next new households this pass.
    const auto dropped = soonest.begin() + static_cast<std::ptrdiff_t>(_allBack.size() / 10 + 1);
    std::nth_element(soonest.begin(), dropped - 1, soonest.end());
    for (auto entry = soonest.begin(); entry != dropped; ++entry)
        _allBack.erase(entry->second);
}

} // namespace orbivane::accounts
