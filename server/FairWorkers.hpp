/// Jobs done on a few threads of their own, the next always of the household that has had the
/// fewest done of late: one that sends many waits behind its own, and holds up another's by the
/// jobs under way at most, however many households send them. A job that goes on with what one
/// of its own began goes first.
#pragma once

#include "server/FadingCounts.hpp"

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
    /// Ahead of every household's: for the rest of a job begun, which costs little, so that what
    /// was begun ends without waiting a second time behind the crowd.
    void addFollowUp(Job job);

private:
    void work();
    /// The first job of the household that has had the fewest done of late, the longest waiting
    /// of those.
    Job next();

    std::mutex _mutex;
    std::condition_variable _jobToDo;
    bool _stopping = false;
    std::deque<Job> _followUps;
    /// The households whose jobs wait, in their turns, and those jobs in their order.
    std::deque<std::string> _turns;
    std::unordered_map<std::string, std::deque<Job>> _waiting;
    /// A job done counts half after this: a crowd that sends without end stays behind anyone who
    /// sends less, with no moment when all count alike again.
    static constexpr std::chrono::seconds doneHalvedEach{1};
    FadingCounts _done{doneHalvedEach};
    std::vector<std::jthread> _threads;
};

} // namespace orbivane::accounts
