/// Password hashes take turns. Each needs 32 MiB and a core for about a third of a second, so only
/// a few run at once; a request that finds too many waiting is turned away at once, and the
/// workers that it would have held stay free for the requests that need no hash. No household
/// holds more than its share of the turns, and when the queue is full a newcomer from a household
/// that has asked less of late takes the place of the last waiter from the one that has asked the
/// most, and waits ahead of it, so that no crowd, of one address or of many, keeps every other
/// player out.
#pragma once

#include "server/FadingCounts.hpp"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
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
    /// queue is full, or holds the household's share already. An empty `hash` waits and is turned
    /// away alike, and gives up its turn once it comes: for a login that no account has, whose
    /// answer then waits for `typicalHash` on a timer, so that it tells nothing and keeps no
    /// player out.
    bool take(const std::string& address, const std::function<void()>& hash);

    /// How long a hash takes of late, without the waiting. The first sets it.
    std::chrono::steady_clock::duration typicalHash();

private:
    using Clock = std::chrono::steady_clock;

    struct Waiter {
        std::string household;
        bool isTurnedAway = false;
    };

    bool isFullFor(const std::string& household) const;
    /// Turns away the last waiter of the household that has asked the most of late, if that is
    /// more than `asked`: true when a place was freed so.
    bool makeRoomBeside(double asked, Clock::time_point now);
    void endTurn(const std::string& household, std::chrono::steady_clock::duration taken);
    /// The household holds one turn fewer, running or waiting.
    void letGo(const std::string& household);

    const TurnRules _rules;
    std::mutex _mutex;
    std::condition_variable _turnEnded;
    int _running = 0;
    int _waiting = 0;
    /// In the order of their turns: those who have asked less of late first.
    std::list<std::shared_ptr<Waiter>> _queue;
    /// An ask for a hash counts half after this: a crowd that asks again and again stays behind a
    /// player who logs in now and then.
    static constexpr std::chrono::seconds asksHalvedEach{10};
    FadingCounts _asks{asksHalvedEach};
    std::chrono::steady_clock::duration _typicalHash = {};
    /// Only the households that hold a turn or wait for one.
    std::unordered_map<std::string, int> _heldBy;
};

} // namespace orbivane::accounts
