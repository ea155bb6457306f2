#include "server/HashingTurns.hpp"

#include "server/Households.hpp"

namespace orbivane::accounts {

bool HashingTurns::take(const std::string& address, const std::function<void()>& hash) {
    const std::string household = householdOf(address);
    {
        std::unique_lock lock(_mutex);
        const auto held = _heldBy.find(household);
        if (held != _heldBy.end() && held->second >= _rules.perHousehold)
            return false;
        if (_running >= _rules.atOnce && _waiting >= _rules.waiting)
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
        endTurn(household);
        throw;
    }
    endTurn(household);
    return true;
}

void HashingTurns::endTurn(const std::string& household) {
    {
        const std::lock_guard lock(_mutex);
        --_running;
        if (const auto held = _heldBy.find(household); --held->second == 0)
            _heldBy.erase(held);
    }
    _turnEnded.notify_one();
}

} // namespace orbivane::accounts
