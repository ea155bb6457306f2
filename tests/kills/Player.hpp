/// One run of the driver as a separate process, a line of its script at a time, and what it does
/// to its documents directory meanwhile.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kills {

using Clock = std::chrono::steady_clock;

/// A file that the game created or renamed into place among its documents.
struct FileEvent {
    enum class Kind { created, renamedTo } kind;
    std::string name;
    Clock::time_point time;
};

/// Watches a directory from before the process starts until its events are read.
class DirectoryWatch {
public:
    explicit DirectoryWatch(const std::string& directory);
    DirectoryWatch(const DirectoryWatch&) = delete;
    DirectoryWatch& operator=(const DirectoryWatch&) = delete;
    ~DirectoryWatch();

    int descriptor() const { return _descriptor; }
    /// Whatever has come since the last call, without waiting.
    std::vector<FileEvent> take();

private:
    int _descriptor;
};

struct PlayerOptions {
    std::string drive;
    std::string script;
    std::string documents;
    std::uint64_t seed = 1;
    /// Where the driver's messages go.
    std::string log;
    bool isPaced = true;
    /// Runs the driver under this command, as "strace -o FILE": empty for none.
    std::vector<std::string> wrapper = {};
};

class Player {
public:
    explicit Player(const PlayerOptions& options);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    /// The descriptor to wait on for the next moment.
    int output() const { return _output; }
    /// Where the driver waits: "line N" before a line, "saved" after a step that saved. None once
    /// the script has ended.
    std::optional<std::string> nextMoment();
    void goOn();
    void kill();
    /// The exit status, or 128 and the signal.
    int wait();

private:
    int _pid = -1;
    int _input = -1;
    int _output = -1;
    std::string _pending;
    std::optional<int> _status;
};

} // namespace kills
