// The order in which the handshakers take their jobs: the rest of one begun first, then the
// household that has had the fewest done of late.
#include "server/FairWorkers.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace orbivane::accounts {
namespace {

using namespace std::chrono_literals;

/// One thread, which can be held until the jobs to be ordered are all in; and the order in which
/// they ran.
class OneWorker {
public:
    void add(const std::string& household) {
        _workers.add(household, [this, household] { ran(household); });
    }

    void addFollowUp(const std::string& name) {
        _workers.addFollowUp([this, name] { ran(name); });
    }

    /// Until `release`, the next jobs wait behind this one.
    void hold() {
        _released = std::promise<void>();
        _workers.add("holder", [future = _released.get_future().share()] { future.wait(); });
    }

    void release() { _released.set_value(); }

    /// Once as many jobs as asked for have run, the holders aside.
    std::vector<std::string> order(std::size_t jobs) {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _order.size() >= jobs; });
        return _order;
    }

private:
    void ran(const std::string& name) {
        {
            const std::lock_guard lock(_mutex);
            _order.push_back(name);
        }
        _done.notify_all();
    }

    std::promise<void> _released;
    std::mutex _mutex;
    std::condition_variable _done;
    std::vector<std::string> _order;
    FairWorkers _workers{1};
};

TEST(FairWorkers, TheRestOfAJobBegunGoesAheadOfEveryHouseholdsNewOne) {
    OneWorker worker;
    worker.hold();
    constexpr int crowd = 20;
    for (int household = 0; household < crowd; ++household)
        worker.add(fmt::format("stranger {}", household));
    worker.addFollowUp("player's rest");
    worker.release();
    EXPECT_EQ(worker.order(crowd + 1).front(), "player's rest");
}

TEST(FairWorkers, AHouseholdThatHadManyDoneAMomentAgoWaitsBehindOneThatHadNone) {
    OneWorker worker;
    constexpr int crowdJobs = 50;
    for (int job = 0; job < crowdJobs; ++job)
        worker.add("crowd");
    std::ignore = worker.order(crowdJobs);
    // Long enough that a count started again each second would have forgotten the crowd.
    std::this_thread::sleep_for(1100ms);

    worker.hold();
    worker.add("crowd");
    worker.add("player");
    worker.release();
    EXPECT_EQ(worker.order(crowdJobs + 2).at(crowdJobs), "player");
}

} // namespace
} // namespace orbivane::accounts
