/// Runs the jobs of a bake in parallel and keeps the resource directory in step with them.
#pragma once

#include "bake/Cache.hpp"
#include "bake/Report.hpp"

namespace bake {

/// One piece of work, described before it is done so that it can be skipped.
struct Job {
    /// The file below content/ that asks for it.
    std::string source = {};
    /// Where each of its products goes, relative to the resource directory.
    std::vector<std::string> outputs = {};
    /// Changes whenever the products would (see Cache::keyOf).
    std::string key = {};
    std::function<Products()> make = {};

    /// True when a pattern matches the source or an output, with or without its top folder.
    bool isNamedBy(const std::vector<std::string>& patterns) const;
};

struct OvenOptions {
    Path out = {};
    int threads = 1;
    /// When not empty, only the jobs that these patterns name are run, and nothing is removed.
    std::vector<std::string> only = {};
};

struct OvenTally {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
};

/// Runs the jobs whose outputs are absent or out of date. After a whole and faultless bake it
/// removes the files that an earlier bake wrote and no job asks for any more.
OvenTally runJobs(const std::vector<Job>& jobs, const OvenOptions& options, Report& report);

/// Calls `work` with 0 to `count` - 1 on several threads. `work` must not throw.
void inParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work);

} // namespace bake
