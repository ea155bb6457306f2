#include "server/FairWorkers.hpp"

#include <algorithm>

namespace orbivane::accounts {
namespace {

/// How far back the jobs done count: a crowd that sends without end stays behind anyone new.
constexpr auto counting = std::chrono::seconds(1);

} // namespace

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
    const auto now = std::chrono::steady_clock::now();
    if (now - _countedSince > counting) {
        _done.clear();
        _countedSince = now;
    }
    const auto doneFor = [this](const std::string& household) {
        const auto found = _done.find(household);
        return found == _done.end() ? 0 : found->second;
    };
    const auto turn = std::ranges::min_element(_turns, {}, doneFor);
    std::string household = std::move(*turn);
    _turns.erase(turn);
    ++_done[household];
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
