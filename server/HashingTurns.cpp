#include "server/HashingTurns.hpp"

#include "server/Households.hpp"

#include <algorithm>

namespace orbivane::accounts {

using Clock = std::chrono::steady_clock;

namespace {

/// Each hash moves the typical one by this part of the difference: a few hashes of a busy machine
/// show.
constexpr int smoothing = 4;

} // namespace

bool HashingTurns::take(const std::string& address, const std::function<void()>& hash) {
    const std::string household = householdOf(address);
    const auto start = Clock::now();
    {
        std::unique_lock lock(_mutex);
        const double asked = _asks.add(household, start);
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
                return _asks.of(other->household, start) > asked;
            });
            _queue.insert(behind, waiter);
            ++_waiting;
            _turnEnded.wait(lock, [&] {
                return waiter->isTurnedAway ||
                       (_running < _rules.atOnce && _queue.front() == waiter);
            });
            if (waiter->isTurnedAway) {
                letGo(household);
                return false;
            }
            _queue.pop_front();
            --_waiting;
        }
        if (!hash) {
            letGo(household);
            lock.unlock();
            _turnEnded.notify_all();
            return true;
        }
        ++_running;
    }
    // The next waiter may go too, when more than one turn is free.
    _turnEnded.notify_all();
    const auto hashStart = Clock::now();
    try {
        hash();
    } catch (...) {
        endTurn(household, Clock::now() - hashStart);
        throw;
    }
    endTurn(household, Clock::now() - hashStart);
    return true;
}

Clock::duration HashingTurns::typicalHash() {
    const std::lock_guard lock(_mutex);
    return _typicalHash;
}

void HashingTurns::letGo(const std::string& household) {
    if (const auto mine = _heldBy.find(household); --mine->second == 0)
        _heldBy.erase(mine);
}

bool HashingTurns::makeRoomBeside(double asked, Clock::time_point now) {
    auto most = _queue.end();
    double mostAsked = asked;
    // From the back, so that of one household the last to come goes.
    for (auto waiter = _queue.end(); waiter != _queue.begin();) {
        --waiter;
        if (const double theirs = _asks.of((*waiter)->household, now); theirs > mostAsked) {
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

void HashingTurns::endTurn(const std::string& household, Clock::duration taken) {
    {
        const std::lock_guard lock(_mutex);
        _typicalHash = _typicalHash == Clock::duration()
                           ? taken
                           : _typicalHash + (taken - _typicalHash) / smoothing;
        --_running;
        letGo(household);
    }
    _turnEnded.notify_all();
}

} // namespace orbivane::accounts
