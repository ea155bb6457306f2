/// The faults that a bake has found, each with the source file that must change.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A fault whose place ("art/kit.svg:12") is known better than the catcher could know it.
struct SourceError : std::runtime_error {
    SourceError(std::string where, const std::string& message)
        : std::runtime_error(message), place(std::move(where)) {}

    std::string place;
};

/// Runs `work`, and gives a place to whatever it throws that has none yet.
void locate(const std::string& place, const std::function<void()>& work);

/// Collects faults from any thread, so that one run names all of them.
class Report {
public:
    void error(const std::string& place, const std::string& message);

    /// Runs `work` and files what it throws under `place`. True when it threw nothing.
    bool attempt(const std::string& place, const std::function<void()>& work);

    bool clean() const { return errors().empty(); }
    /// "place: message" lines, sorted, without repeats.
    std::vector<std::string> errors() const;

private:
    mutable std::mutex _mutex;
    std::set<std::string> _errors;
};

} // namespace bake
