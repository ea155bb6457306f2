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
    struct TurnEnds {
        HashingTurns& turns;
        ~TurnEnds() {
            {
                const std::lock_guard lock(turns._mutex);
                --turns._running;
            }
            turns._turnEnded.notify_one();
        }
    } ends{*this};
    hash();
    return true;
}

} // namespace orbivane::accounts
