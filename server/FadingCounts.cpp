#include "server/FadingCounts.hpp"

#include <cmath>

namespace orbivane::accounts {
namespace {

/// Next to nothing: a household that has asked less than this of late is forgotten.
constexpr double forgotten = 0.01;
/// A household is added at each ask, and more than that are forgotten, so that the memory holds
/// only those that asked of late.
constexpr int forgottenPerAsk = 2;

} // namespace

double FadingCounts::of(const std::string& household, Clock::time_point now) const {
    const auto found = _counts.find(household);
    return found == _counts.end() ? 0 : faded(found->second, now);
}

double FadingCounts::add(const std::string& household, Clock::time_point now) {
    forgetFaded(now);
    const auto [found, isNew] = _counts.try_emplace(household);
    Count& count = found->second;
    if (isNew)
        count.placeInLine = _askedLongestAgo.insert(_askedLongestAgo.end(), household);
    else
        _askedLongestAgo.splice(_askedLongestAgo.end(), _askedLongestAgo, count.placeInLine);
    count.asked = faded(count, now) + 1;
    count.at = now;
    return count.asked;
}

double FadingCounts::faded(const Count& count, Clock::time_point now) const {
    const std::chrono::duration<double> since = now - count.at;
    return count.asked * std::exp2(-since / _halvedEach);
}

void FadingCounts::forgetFaded(Clock::time_point now) {
    // The front may have asked so much that it is still remembered while some behind it are not:
    // they are forgotten after it, which costs no more than a little memory for a while.
    for (int forgetting = 0; forgetting < forgottenPerAsk && !_askedLongestAgo.empty();
         ++forgetting) {
        const auto oldest = _counts.find(_askedLongestAgo.front());
        if (faded(oldest->second, now) >= forgotten)
            return;
        _counts.erase(oldest);
        _askedLongestAgo.pop_front();
    }
}

} // namespace orbivane::accounts
