/// Starting the programs that the benchmark measures, each in a process of its own, so that each
/// one's peak memory is its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orbivane::bench {

/// Nanoseconds of the steady clock, which every process on this computer shares.
long long steadyNanoseconds();

struct Outcome {
    int exitCode = 0;
    /// The most memory that the process ever held, in megabytes.
    double peakMegabytes = 0;
    /// What it printed.
    std::string output;
};

struct Launch {
    std::vector<std::string> arguments;
    /// Added to this process's environment, as "NAME=value".
    std::vector<std::string> environment = {};
    /// Asked often while the process runs; once it answers true, the process is ended.
    std::function<bool()> isDone = {};
    /// For a process that prints a line and then waits for one on its standard input, as the
    /// driver does when it is paced: called with each line that it prints, and the process goes
    /// on once the call has returned. What the outcome holds is then only its standard error.
    std::function<void(const std::string& line)> onLine = {};
};

/// Throws std::runtime_error when the program cannot be started.
Outcome run(const Launch& launch);

/// Where this program's fellow programs are.
std::string programDirectory();

} // namespace orbivane::bench
