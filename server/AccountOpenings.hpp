/// How many accounts one household may open: a few at once, then one every while, so that no
/// address fills the disk. A household is an IPv4 address, or an IPv6 /64 network.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbivane::accounts {

struct OpeningRules {
    /// For a family that makes its accounts on one evening.
    int atOnce = 5;
    /// One more each time this has passed, up to `atOnce`.
    std::chrono::seconds each = std::chrono::minutes(12);
    /// Households remembered at once, so that a flood of them cannot fill the memory.
    std::size_t mostRemembered = 100'000;
};

class AccountOpenings {
public:
    using Clock = std::chrono::steady_clock;

    explicit AccountOpenings(OpeningRules rules = {}) : _rules(rules) {}

    /// Takes one of the openings of the address's household. Zero when it did, or else how long
    /// until one frees.
    std::chrono::seconds take(const std::string& address, Clock::time_point now = Clock::now());
    /// For an opening taken for an account that was not made after all.
    void giveBack(const std::string& address);

private:
    void forgetFull(Clock::time_point now);

    const OpeningRules _rules;
    std::mutex _mutex;
    /// When each household will have every opening back; only those that have not yet.
    std::unordered_map<std::string, Clock::time_point> _allBack;
};

} // namespace orbivane::accounts
