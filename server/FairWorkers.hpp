/// Jobs done on a few threads of their own, the next always of the household that has had the
/// fewest done of late: one that sends many waits behind its own, and holds up another's by the
/// jobs under way at most, however many households send them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace orbivane::accounts {

class FairWorkers {
public:
    using Job = std::function<void()>;

    explicit FairWorkers(int threads);
    FairWorkers(const FairWorkers&) = delete;
    FairWorkers& operator=(const FairWorkers&) = delete;
    /// Waits for the jobs under way; those still waiting are dropped.
    ~FairWorkers();

    void add(const std::string& household, Job job);

private:
    void work();
    /// The first job of the household that has had the fewest done of late, the longest waiting
    /// of those.
    Job next();

    std::mutex _mutex;
    std::condition_variable _jobToDo;
    bool _stopping = false;
    /// The households whose jobs wait, in their turns, and those jobs in their order.
    std::deque<std::string> _turns;
    std::unordered_map<std::string, std::deque<Job>> _waiting;
    /// Jobs done for each household since `_countedSince`, which moves on every while.
    std::unordered_map<std::string, int> _done;
    std::chrono::steady_clock::time_point _countedSince = std::chrono::steady_clock::now();
    std::vector<std::jthread> _threads;
};

} // namespace orbivane::accounts
