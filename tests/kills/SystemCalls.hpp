/// Reads a trace of the game's system calls for how it wrote its saves.
#pragma once

#include <string>

namespace kills {

struct SaveCalls {
    int renames = 0;
    /// Renamed after the temporary file's content was flushed.
    int flushedFirst = 0;
    /// Followed by a flush of the directory before the next save began.
    int directoryFlushed = 0;
};

/// The trace is that of "strace -f -y" for `openat`, `fsync` and the renames, from any number of
/// threads.
SaveCalls saveCallsIn(const std::string& trace, const std::string& documents);

} // namespace kills
