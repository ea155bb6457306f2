#include "SystemCalls.hpp"

#include <map>
#include <sstream>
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

} // namespace

SaveCalls saveCallsIn(const std::string& trace, const std::string& documents) {
    const std::string folder = documents + "/";
    std::map<std::string, bool> isFlushed;
    std::vector<std::string> awaitingDirectory;
    SaveCalls calls;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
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
            calls.flushedFirst += isFlushed[from] ? 1 : 0;
            isFlushed.erase(from);
            awaitingDirectory.push_back(to);
        }
    }
    return calls;
}

} // namespace kills
