/// Jobs done on a few threads of their own, one household's after another's: a household that
/// sends many waits behind its own, and holds up another's by a job or two at most.
#pragma once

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
    /// The first household's first job, and the household to the back of the line.
    Job next();

    std::mutex _mutex;
    std::condition_variable _jobToDo;
    bool _stopping = false;
    /// The households whose jobs wait, in their turns, and those jobs in their order.
    std::deque<std::string> _turns;
    std::unordered_map<std::string, std::deque<Job>> _waiting;
    std::vector<std::jthread> _threads;
};

} // namespace orbivane::accounts
