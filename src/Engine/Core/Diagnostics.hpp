/// Faults that the game survives: each is printed once, and kept so that a test can fail on it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Fault {
    missingAsset,   ///< The subject is the path in the resource directory.
    missingText,    ///< The subject is the key.
    missingGlyph,   ///< The subject is the character.
    swallowedError, ///< The subject says where and what.
};

struct Problem {
    Fault fault;
    std::string subject;

    std::string describe() const;
    bool operator==(const Problem&) const = default;
};

class Diagnostics {
public:
    void report(Fault fault, std::string subject);

    /// Prints something worth knowing that is no fault.
    void log(std::string_view message) const;
    void setQuiet(bool quiet) { _quiet = quiet; }

    /// Each distinct problem so far, in the order of first occurrence.
    const std::vector<Problem>& problems() const { return _problems; }
    void clear() { _problems.clear(); }

private:
    std::vector<Problem> _problems;
    bool _quiet = false;
};

/// Calls a callback, if there is one, and reports an exception in it as a swallowed error.
void runProtected(std::string_view where, const std::function<void()>& callback);

} // namespace engine
