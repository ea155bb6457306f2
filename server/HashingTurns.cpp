#include "server/HashingTurns.hpp"

#include "server/Households.hpp"

namespace orbivane::accounts {

namespace {

using Clock = std::chrono::steady_clock;

/// Each turn moves the typical one by this part of the difference: a few turns of a crowd show.
constexpr int smoothing = 4;

} // namespace

bool HashingTurns::take(const std::string& address, const std::function<void()>& hash) {
    const std::string household = householdOf(address);
    const auto start = Clock::now();
    {
        std::unique_lock lock(_mutex);
        if (isFullFor(household))
            return false;
        ++_heldBy[household];
        if (_running >= _rules.atOnce) {
            ++_waiting;
            _turnEnded.wait(lock, [this] { return _running < _rules.atOnce; });
            --_waiting;
        }
        ++_running;
    }
    try {
        hash();
    } catch (...) {
        endTurn(household, Clock::now() - start);
        throw;
    }
    endTurn(household, Clock::now() - start);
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
    _turnEnded.notify_one();
}

} // namespace orbivane::accounts
