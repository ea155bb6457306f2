/// Password hashes take turns. Each needs 32 MiB and a core for about a third of a second, so only
/// a few run at once; a request that finds too many waiting is turned away at once, and the
/// workers that it would have held stay free for the requests that need no hash.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace orbivane::accounts {

class HashingTurns {
public:
    HashingTurns(int atOnce, int waiting) : _atOnce(atOnce), _mostWaiting(waiting) {}

    /// Runs `hash` in its turn. False, having run nothing, when the queue is full.
    bool take(const std::function<void()>& hash);

private:
    void endTurn();

    const int _atOnce;
    const int _mostWaiting;
    std::mutex _mutex;
    std::condition_variable _turnEnded;
    int _running = 0;
    int _waiting = 0;
};

} // namespace orbivane::accounts
