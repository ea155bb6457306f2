#include "server/HashingTurns.hpp"

namespace orbivane::accounts {

bool HashingTurns::take(const std::function<void()>& hash) {
    {
        std::unique_lock lock(_mutex);
        if (_running >= _atOnce) {
            if (_waiting >= _mostWaiting)
                return false;
            ++_waiting;
            _turnEnded.wait(lock, [this] { return _running < _atOnce; });
            --_waiting;
        }
        ++_running;
    }
    try {
        hash();
    } catch (...) {
        endTurn();
        throw;
    }
    endTurn();
    return true;
}

void HashingTurns::endTurn() {
    {
        const std::lock_guard lock(_mutex);
        --_running;
    }
    _turnEnded.notify_one();
}

} // namespace orbivane::accounts
