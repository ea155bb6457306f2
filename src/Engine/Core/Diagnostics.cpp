/*
 * report() builds a Problem, drops it when an equal one is already held, and otherwise prints and
 * stores it; runProtected() feeds exceptions from callbacks into the shared diagnostics().
 */
#include "Engine/Core/Diagnostics.hpp"

#include "Engine/Core/Runtime.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

std::string_view faultName(Fault fault) {
    switch (fault) {
    case Fault::missingAsset:
        return "missing asset";
    case Fault::missingText:
        return "missing text";
    case Fault::missingGlyph:
        return "no font has the glyph";
    case Fault::swallowedError:
        break;
    }
    return "error";
}

} // namespace

std::string Problem::describe() const {
    return fmt::format("{}: {}", faultName(fault), subject);
}

void Diagnostics::report(Fault fault, std::string subject) {
    Problem problem{fault, std::move(subject)};
    // Equality covers both fault and subject, so one subject under two faults makes two problems.
    // Quiet stops the printing in log(), not the storing.
    if (std::ranges::find(_problems, problem) != _problems.end())
        return;
    log(problem.describe());
    _problems.push_back(std::move(problem));
}

void Diagnostics::log(std::string_view message) const {
    if (!_quiet)
        std::fputs(fmt::format("{}\n", message).c_str(), stderr);
}

// An exception that does not derive from std::exception passes on to the caller.
void runProtected(std::string_view where, const std::function<void()>& callback) {
    try {
        if (callback)
            callback();
    } catch (const std::exception& error) {
        diagnostics().report(Fault::swallowedError, fmt::format("{}: {}", where, error.what()));
    }
}

} // namespace engine
