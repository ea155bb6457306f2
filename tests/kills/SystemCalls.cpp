#include "SystemCalls.hpp"

#include <map>
#include <sstream>
#include <string_view>
#include <vector>

namespace kills {
namespace {

/// The first quoted text in a line, after `from`.
std::string quoted(const std::string& line, std::size_t from = 0) {
    const auto start = line.find('"', from);
    const auto end = start == std::string::npos ? start : line.find('"', start + 1);
    return end == std::string::npos ? "" : line.substr(start + 1, end - start - 1);
}

/// The path that strace shows for the first descriptor in the call's arguments.
std::string descriptorPath(const std::string& line) {
    const auto open = line.find('<', line.find('('));
    const auto close = open == std::string::npos ? open : line.find('>', open);
    return close == std::string::npos ? "" : line.substr(open + 1, close - open - 1);
}

/// The calls of the trace, each on one line. While another thread makes a call, strace cuts one in
/// two: "PID call(args <unfinished ...>", and later "PID <... call resumed>rest".
std::vector<std::string> wholeCalls(const std::string& trace) {
    constexpr std::string_view cut = " <unfinished ...>";
    constexpr std::string_view resumed = " resumed>";
    std::map<std::string, std::string> begunByThread;
    std::vector<std::string> calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const std::string thread = line.substr(0, line.find(' '));
        if (line.ends_with(cut)) {
            begunByThread[thread] = line.substr(0, line.size() - cut.size());
        } else if (const auto end = line.find(resumed);
                   line.find("<... ") != std::string::npos && end != std::string::npos) {
            // The rest comes padded to a column: ")      = 0".
            std::string rest = line.substr(end + resumed.size());
            const auto result = rest.find(" = ");
            const auto padding = rest.find_first_not_of(' ', 1);
            if (rest.starts_with(')') && result != std::string::npos && padding == result + 1)
                rest.erase(1, result - 1);
            calls.push_back(begunByThread[thread] + rest);
            begunByThread.erase(thread);
        } else {
            calls.push_back(line);
        }
    }
    return calls;
}

} // namespace

SaveCalls saveCallsIn(const std::string& trace, const std::string& documents) {
    const std::string folder = documents + "/";
    std::map<std::string, bool> isFlushed;
    std::vector<std::string> awaitingDirectory;
    SaveCalls calls;
    for (const std::string& line : wholeCalls(trace)) {
        const bool succeeded =
            line.find(") = ") != std::string::npos && line.find(" = -1") == std::string::npos;
        if (!succeeded)
            continue;
        if (line.find("openat(") != std::string::npos &&
            line.find("O_CREAT") != std::string::npos) {
            const std::string path = quoted(line);
            if (path.starts_with(folder) && path.ends_with(".tmp")) {
                isFlushed[path] = false;
                // The save before this one has had its chance to flush the directory.
                awaitingDirectory.clear();
            }
        } else if (line.find("fsync(") != std::string::npos ||
                   line.find("fdatasync(") != std::string::npos) {
            const std::string path = descriptorPath(line);
            if (isFlushed.contains(path))
                isFlushed[path] = true;
            else if (path == documents) {
                calls.directoryFlushed += static_cast<int>(awaitingDirectory.size());
                awaitingDirectory.clear();
            }
        } else if (line.find("rename") != std::string::npos) {
            const std::string from = quoted(line);
            const std::string to = quoted(line, line.find(',', line.find(from)));
            if (!from.starts_with(folder) || !isFlushed.contains(from) || to + ".tmp" != from)
                continue;
            ++calls.renames;
            calls.flushedFirst += isFlushed[from];
            isFlushed.erase(from);
            awaitingDirectory.push_back(to);
        }
    }
    return calls;
}

} // namespace kills
