/// Password hashes take turns. Each needs 32 MiB and a core for about a third of a second, so only
/// a few run at once; a request that finds too many waiting is turned away at once, and the
/// workers that it would have held stay free for the requests that need no hash. No household
/// holds more than its share of the turns, so that one crowd cannot keep every other player out.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orbivane::accounts {

struct TurnRules {
    int atOnce = 0;
    int waiting = 0;
    /// Running or waiting, for the requests from one household.
    int perHousehold = 0;
};

class HashingTurns {
public:
    explicit HashingTurns(TurnRules rules) : _rules(rules) {}

    /// Runs `hash` in its turn, for a request from `address`. False, having run nothing, when the
    /// queue is full, or holds the household's share already.
    bool take(const std::string& address, const std::function<void()>& hash);

    /// Whether `take` would run a hash for `address` now, rather than turn it away.
    bool hasRoomFor(const std::string& address);

    /// How long a turn takes of late, waiting included: what the answer to a login that needs no
    /// hash waits for, so that its time tells nothing. The first turn sets it.
    std::chrono::steady_clock::duration typicalTurn();

private:
    bool isFullFor(const std::string& household) const;
    void endTurn(const std::string& household, std::chrono::steady_clock::duration taken);

    const TurnRules _rules;
    std::mutex _mutex;
    std::condition_variable _turnEnded;
    int _running = 0;
    int _waiting = 0;
    std::chrono::steady_clock::duration _typicalTurn = {};
    /// Only the households that hold a turn or wait for one.
    std::unordered_map<std::string, int> _heldBy;
};

} // namespace orbivane::accounts
