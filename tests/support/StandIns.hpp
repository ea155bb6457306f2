/// What a player's disk can hold in place of a file: links, pipes, devices, folders.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct StandIn {
    std::string kind;
    /// Puts it under the path, where nothing stands yet.
    std::function<void(const std::string& path)> make;
};

/// A link to a cloud folder that is not mounted, a link loop, a named pipe, links to endless
/// devices, a folder, a file far larger than any save, and (where the user cannot read
/// everything) a file that cannot be read.
const std::vector<StandIn>& standIns();

/// What stands at a path, without following a link: its kind and, for a link, where it leads;
/// "nothing" when there is none. Two entries that describe the same are the same stand-in.
std::string describeEntry(const std::string& path);

} // namespace testing_support
