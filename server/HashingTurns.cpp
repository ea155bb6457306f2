#include "server/HashingTurns.hpp"

#include "server/Households.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::accounts {

namespace {

using Clock = std::chrono::steady_clock;

/// Each turn moves the typical one by this part of the difference: a few turns of a crowd show.
constexpr int smoothing = 4;
/// An ask counts half after this: a crowd that asks again and again stays ahead of a player who
/// logs in now and then.
constexpr std::chrono::duration<double> asksFadeBy = std::chrono::seconds(10);
/// Past this many households, those that have asked next to nothing of late are forgotten.
constexpr std::size_t asksKept = 4096;
constexpr double forgotten = 0.01;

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
        endTurn(household, Clock::now() - start);
        throw;
    }
    endTurn(household, Clock::now() - start);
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
    if (_asks.size() > asksKept)
        std::erase_if(_asks,
                      [&](const auto& asks) { return askedOfLate(asks.first, now) < forgotten; });
    const double asked = askedOfLate(household, now) + 1;
    _asks[household] = {.count = asked, .at = now};
    return asked;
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

bool HashingTurns::hasRoomFor(const std::string& address) {
    const std::lock_guard lock(_mutex);
    return !isFullFor(householdOf(address));
}

Clock::duration HashingTurns::typicalTurn() {
    const std::lock_guard lock(_mutex);
    return _typicalTurn;
}

bool HashingTurns::isFullFor(const std::string& household) const {
    const auto held = _heldBy.find(household);
    return (held != _heldBy.end() && held->second >= _rules.perHousehold) ||
           (_running >= _rules.atOnce && _waiting >= _rules.waiting);
}

void HashingTurns::endTurn(const std::string& household, Clock::duration taken) {
    {
        const std::lock_guard lock(_mutex);
        _typicalTurn = _typicalTurn == Clock::duration()
                           ? taken
                           : _typicalTurn + (taken - _typicalTurn) / smoothing;
        --_running;
        if (const auto held = _heldBy.find(household); --held->second == 0)
            _heldBy.erase(held);
    }
    _turnEnded.notify_all();
}

} // namespace orbivane::accounts
