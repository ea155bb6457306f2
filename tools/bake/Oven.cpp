/*
 * Decides which jobs are due, runs them on a pool of threads and records the outcome in a manifest
 * inside the resource directory. runJobs first claims outputs and compares keys on the calling
 * thread, then saves the manifest with the due outputs marked, and only then starts the work. Each
 * job that succeeds replaces its marks with its real key, and a second save makes that last. A job
 * that fails keeps its marks and so is due again next time.
 */
#include "bake/Oven.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace bake {
namespace {

/// Which key each file of the resource directory was made from.
class Manifest {
public:
    explicit Manifest(Path out) : _out(std::move(out)) {
        if (!std::filesystem::exists(file()))
            return;
        for (const std::string& line : lines(readFile(file()))) {
            // A line is a key, a blank and an output path. Splitting at the first blank lets paths
            // contain blanks, but keys must not.
            if (const auto blank = line.find(' '); blank != std::string::npos)
                _keys[line.substr(blank + 1)] = line.substr(0, blank);
        }
    }

    // One missing file or differing key makes the whole job due, since its products are made
    // together.
    bool isFresh(const Job& job) const {
        return std::all_of(job.outputs.begin(), job.outputs.end(), [&](const std::string& output) {
            const auto entry = _keys.find(output);
            return entry != _keys.end() && entry->second == job.key &&
                   std::filesystem::exists(_out / output);
        });
    }

    void note(const Job& job, const std::string& key) {
        for (const std::string& output : job.outputs)
            _keys[output] = key;
    }

    int removeAllBut(const std::map<std::string, std::string>& wanted) {
        return static_cast<int>(std::erase_if(_keys, [&](const auto& entry) {
            if (wanted.contains(entry.first))
                return false;
            // A file that is already gone does not throw; its entry is still dropped and counted.
            std::filesystem::remove(_out / entry.first);
            return true;
        }));
    }

    void save() const {
        std::string text;
        for (const auto& [output, key] : _keys)
            text.append(key).append(1, ' ').append(output).append(1, '\n');
        writeFile(file(), text);
    }

private:
    Path file() const { return _out / ".baked"; }

    Path _out;
    std::map<std::string, std::string> _keys;
};

/// Enters the job's outputs into `sources`, unless one is taken or leaves the directory.
bool claimOutputs(const Job& job, std::map<std::string, std::string>& sources, Report& report) {
    for (const std::string& output : job.outputs) {
        // Any ".." is refused, even within a name such as "a..b.png".
        if (output.starts_with('/') || output.find("..") != std::string::npos) {
            report.error(job.source, output + " lies outside the resource directory");
            return false;
        }
        if (const auto [entry, isNew] = sources.emplace(output, job.source); !isNew) {
            report.error(job.source, output + " is also made by " + entry->second);
            return false;
        }
    }
    return true;
}

} // namespace

bool Job::isNamedBy(const std::vector<std::string>& patterns) const {
    const auto named = [&](const std::string& path) {
        return matchesAny(patterns, path) || matchesAny(patterns, path.substr(path.find('/') + 1));
    };
    return named(source) || std::any_of(outputs.begin(), outputs.end(), named);
}

void inParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // Declared after next so that it is destroyed first: its destructor joins the threads while
    // the counter they share still exists.
    std::vector<std::jthread> pool;
    for (int thread = 0; thread < std::max(threads, 1); ++thread) {
        pool.emplace_back([&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    }
}

OvenTally runJobs(const std::vector<Job>& jobs, const OvenOptions& options, Report& report) {
    OvenTally tally;
    Manifest manifest(options.out);
    std::map<std::string, std::string> sources;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        // Claims come before the filter, so clashes are reported even for jobs that are not
        // selected.
        if (!claimOutputs(job, sources, report))
            continue;
        if (!options.only.empty() && !job.isNamedBy(options.only))
            continue;
        if (manifest.isFresh(job)) {
            tally.unchanged += static_cast<int>(job.outputs.size());
        } else {
            due.push_back(&job);
            manifest.note(job, "unfinished");
        }
    }
    // Saved now as well, so that an interrupted bake leaves no file trusted or forgotten.
    manifest.save();

    std::mutex mutex;
    inParallel(due.size(), options.threads, [&](std::size_t index) {
        const Job& job = *due[index];
        report.attempt(job.source, [&] {
            const Products products = job.make();
            // at() throws when make yields fewer products than outputs, which attempt reports and
            // which leaves the job unfinished.
            for (std::size_t product = 0; product < job.outputs.size(); ++product)
                writeFile(options.out / job.outputs[product], products.at(product));
            // Only the manifest and the tally are shared, so files are made and written outside
            // the lock.
            const std::lock_guard lock(mutex);
            manifest.note(job, job.key);
            tally.written += static_cast<int>(job.outputs.size());
        });
    });

    // A source that could not be read has no job, and its earlier outputs would look abandoned;
    // hence nothing is removed after an error.
    if (options.only.empty() && report.clean())
        tally.removed = manifest.removeAllBut(sources);
    manifest.save();
    return tally;
}

} // namespace bake
