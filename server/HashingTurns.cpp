#include "server/HashingTurns.hpp"

#include "server/Households.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::accounts {

namespace {

using Clock = std::chrono::steady_clock;

/// An ask counts half after this: a crowd that asks again and again stays ahead of a player who
/// logs in now and then.
constexpr std::chrono::duration<double> asksFadeBy = std::chrono::seconds(10);
/// A household that has asked less than this of late is forgotten: a few each ask, so that the
/// memory holds only those that asked in the last minute or so, and no ask costs more for a
/// crowd of households.
constexpr double forgotten = 0.01;
constexpr int forgottenPerAsk = 2;

} // namespace

bool HashingTurns::take(const std::string& address, const std::function<void()>& hash) {
    const std::string household = householdOf(address);
    const auto start = Clock::now();
    {
        std::unique_lock lock(_mutex);
        const double asked = noteAsk(household, start);
        const auto held = _heldBy.find(household);
        if (held != _heldBy.end() && held->second >= _rules.perHousehold)
            return false;
        if (isFullFor(household) && !makeRoomBeside(asked, start))
            return false;
        ++_heldBy[household];
        if (_running >= _rules.atOnce || !_queue.empty()) {
            const auto waiter = std::make_shared<Waiter>(Waiter{.household = household});
            // Ahead of those who have asked more of late: a player who asks now and then waits
            // behind no crowd.
            const auto behind = std::ranges::find_if(_queue, [&](const auto& other) {
                return askedOfLate(other->household, start) > asked;
            });
            _queue.insert(behind, waiter);
            ++_waiting;
            _turnEnded.wait(lock, [&] {
                return waiter->isTurnedAway ||
                       (_running < _rules.atOnce && _queue.front() == waiter);
            });
            if (waiter->isTurnedAway) {
                if (const auto mine = _heldBy.find(household); --mine->second == 0)
                    _heldBy.erase(mine);
                return false;
            }
            _queue.pop_front();
            --_waiting;
        }
        ++_running;
    }
    // The next waiter may go too, when more than one turn is free.
    _turnEnded.notify_all();
    try {
        hash();
    } catch (...) {
        endTurn(household);
        throw;
    }
    endTurn(household);
    return true;
}

double HashingTurns::askedOfLate(const std::string& household, Clock::time_point now) const {
    const auto asks = _asks.find(household);
    if (asks == _asks.end())
        return 0;
    const std::chrono::duration<double> since = now - asks->second.at;
    return asks->second.count * std::exp2(-since / asksFadeBy);
}

double HashingTurns::noteAsk(const std::string& household, Clock::time_point now) {
    forgetQuietest(now);
    const double asked = askedOfLate(household, now) + 1;
    const auto [asks, isNew] = _asks.try_emplace(household);
    if (isNew)
        asks->second.placeInLine = _askedLongestAgo.insert(_askedLongestAgo.end(), household);
    else
        _askedLongestAgo.splice(_askedLongestAgo.end(), _askedLongestAgo, asks->second.placeInLine);
    asks->second.count = asked;
    asks->second.at = now;
    return asked;
}

void HashingTurns::forgetQuietest(Clock::time_point now) {
    // The front may have asked so much that it is still remembered while some behind it are not:
    // they are forgotten after it, which costs no more than a little memory for a while.
    for (int forgetting = 0; forgetting < forgottenPerAsk && !_askedLongestAgo.empty() &&
                             askedOfLate(_askedLongestAgo.front(), now) < forgotten;
         ++forgetting) {
        _asks.erase(_askedLongestAgo.front());
        _askedLongestAgo.pop_front();
    }
}

bool HashingTurns::makeRoomBeside(double asked, Clock::time_point now) {
    auto most = _queue.end();
    double mostAsked = asked;
    // From the back, so that of one household the last to come goes.
    for (auto waiter = _queue.end(); waiter != _queue.begin();) {
        --waiter;
        if (const double theirs = askedOfLate((*waiter)->household, now); theirs > mostAsked) {
            most = waiter;
            mostAsked = theirs;
        }
    }
    if (most == _queue.end())
        return false;
    (*most)->isTurnedAway = true;
    _queue.erase(most);
    --_waiting;
    _turnEnded.notify_all();
    return true;
}

bool HashingTurns::isFullFor(const std::string& household) const {
    const auto held = _heldBy.find(household);
    return (held != _heldBy.end() && held->second >= _rules.perHousehold) ||
           (_running >= _rules.atOnce && _waiting >= _rules.waiting);
}

void HashingTurns::endTurn(const std::string& household) {
    {
        const std::lock_guard lock(_mutex);
        --_running;
        if (const auto held = _heldBy.find(household); --held->second == 0)
            _heldBy.erase(held);
    }
    _turnEnded.notify_all();
}

} // namespace orbivane::accounts
