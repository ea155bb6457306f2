/*
 * Runs queued jobs on a fixed set of threads that all loop in `work`, sleeping until something is
 * queued. `add` files a job under its household and `addFollowUp` puts one in a separate queue
 * that `next` empties first. One mutex guards the queues and the counts.
 */
#include "server/FairWorkers.hpp"

#include <algorithm>

namespace orbivane::accounts {
FairWorkers::FairWorkers(int threads) {
    for (int thread = 0; thread < threads; ++thread)
        _threads.emplace_back([this] { work(); });
}

FairWorkers::~FairWorkers() {
    {
        // Set under the lock, so that no worker can check it, find nothing and fall asleep after
        // the notification.
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _jobToDo.notify_all();
    // Destroying a `jthread` joins it, so the jobs under way end here while the members they use
    // still exist.
    _threads.clear();
}

void FairWorkers::add(const std::string& household, Job job) {
    {
        const std::lock_guard lock(_mutex);
        // A household stands in `_turns` once, exactly while it has an entry here.
        auto& waiting = _waiting[household];
        if (waiting.empty())
            _turns.push_back(household);
        waiting.push_back(std::move(job));
    }
    _jobToDo.notify_one();
}

void FairWorkers::addFollowUp(Job job) {
    {
        const std::lock_guard lock(_mutex);
        _followUps.push_back(std::move(job));
    }
    _jobToDo.notify_one();
}

void FairWorkers::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _jobToDo.wait(lock,
                          [this] { return _stopping || !_followUps.empty() || !_turns.empty(); });
            if (_stopping)
                return;
            job = next();
        }
        // Outside the lock, so that other threads go on and the job may queue more. It must not
        // throw: an exception leaving a thread ends the program.
        job();
    }
}

FairWorkers::Job FairWorkers::next() {
    if (!_followUps.empty()) {
        Job job = std::move(_followUps.front());
        _followUps.pop_front();
        return job;
    }
    const auto now = std::chrono::steady_clock::now();
    // Three jobs done a second ago count 1.5, so a household with none goes first. Among equals
    // the front of the line wins.
    const auto turn = std::ranges::min_element(
        _turns, {}, [&](const std::string& household) { return _done.of(household, now); });
    std::string household = std::move(*turn);
    _turns.erase(turn);
    // Counted at the start of the job, so that another free thread already sees it when it
    // chooses.
    _done.add(household, now);
    const auto waiting = _waiting.find(household);
    Job job = std::move(waiting->second.front());
    waiting->second.pop_front();
    if (waiting->second.empty())
        _waiting.erase(waiting);
    else
        _turns.push_back(std::move(household));
    return job;
}

} // namespace orbivane::accounts
