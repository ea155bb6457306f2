/// How much each household has asked of late: each ask counts one, and half as much each time a
/// while has passed, so that a crowd that asks again and again stays behind a player who asks now
/// and then. A household whose count has faded to next to nothing is forgotten, a few at each ask,
/// so that an ask costs the same however many households have asked.
#pragma once

#include <chrono>
#include <list>
#include <string>
#include <unordered_map>

namespace orbivane::accounts {

class FadingCounts {
public:
    using Clock = std::chrono::steady_clock;

    explicit FadingCounts(std::chrono::duration<double> halvedEach) : _halvedEach(halvedEach) {}

    /// How much the household has asked of late.
    double of(const std::string& household, Clock::time_point now) const;
    /// Counts one more ask of the household's, and gives how much it has asked of late.
    double add(const std::string& household, Clock::time_point now);

private:
    struct Count {
        double asked = 0;
        Clock::time_point at;
        std::list<std::string>::iterator placeInLine;
    };

    double faded(const Count& count, Clock::time_point now) const;
    void forgetFaded(Clock::time_point now);

    const std::chrono::duration<double> _halvedEach;
    std::unordered_map<std::string, Count> _counts;
    /// The households of `_counts`, the one that asked the longest ago first: those that have
    /// faded are found at the front, so that no ask looks through them all.
    std::list<std::string> _askedLongestAgo;
};

} // namespace orbivane::accounts
