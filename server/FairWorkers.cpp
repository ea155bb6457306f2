#include "server/FairWorkers.hpp"

namespace orbivane::accounts {

FairWorkers::FairWorkers(int threads) {
    for (int thread = 0; thread < threads; ++thread)
        _threads.emplace_back([this] { work(); });
}

FairWorkers::~FairWorkers() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _jobToDo.notify_all();
    _threads.clear();
}

void FairWorkers::add(const std::string& household, Job job) {
    {
        const std::lock_guard lock(_mutex);
        auto& waiting = _waiting[household];
        if (waiting.empty())
            _turns.push_back(household);
        waiting.push_back(std::move(job));
    }
    _jobToDo.notify_one();
}

void FairWorkers::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _jobToDo.wait(lock, [this] { return _stopping || !_turns.empty(); });
            if (_stopping)
                return;
            job = next();
        }
        job();
    }
}

FairWorkers::Job FairWorkers::next() {
    std::string household = std::move(_turns.front());
    _turns.pop_front();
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
