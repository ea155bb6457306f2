/*
 * Spawns a program, waits for it, and gathers its exit code, peak memory and printed text into one
 * `Outcome`. Without `onLine`, both output streams go to a temporary file, which is read back once
 * the process has ended. With it, standard input and output run through two pipes, and the file
 * takes standard error alone. The pipes must exist before the spawn, and the conversation runs to
 * its end before the process is waited for.
 */
#include "bench/Processes.hpp"

#include <array>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orbivane::bench {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(2);
constexpr double kilobytesPerMegabyte = 1024;

// The pointers lead into `texts` itself, so the strings must outlive them and stay unchanged. The
// closing null marks the end of the list for `posix_spawn`.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A file that cannot be opened gives an empty string, not an error.
std::string readWhole(const std::string& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

/// The ends of two pipes: one into the process's standard input, one out of its standard output.
class Conversation {
public:
    void open() {
        if (pipe(_toChild) != 0 || pipe(_fromChild) != 0)
            throw std::runtime_error("cannot make a pipe");
    }

    /// The process reads from the one and writes into the other; the rest is the caller's.
    void connect(posix_spawn_file_actions_t& actions) const {
        // The child carries these out in order, so the ends are copied onto its standard streams
        // before the originals are closed.
        posix_spawn_file_actions_adddup2(&actions, _toChild[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, _fromChild[1], STDOUT_FILENO);
        for (const int end : {_toChild[0], _toChild[1], _fromChild[0], _fromChild[1]})
            posix_spawn_file_actions_addclose(&actions, end);
    }

    /// Answers each line with an empty one, once `onLine` has heard it, until the output ends.
    void converse(const std::function<void(const std::string&)>& onLine) {
        // While this process held its own copy of the child's writing end, `read` would not report
        // the end of the output.
        close(_toChild[0]);
        close(_fromChild[1]);
        // A process that ends while it is answered must not end this one too.
        std::signal(SIGPIPE, SIG_IGN);
        const auto finish = [this] {
            close(_fromChild[0]);
            close(_toChild[1]);
        };
        try {
            std::string pending;
            std::array<char, readSize> read{};
            for (ssize_t length = 0;
                 (length = ::read(_fromChild[0], read.data(), read.size())) > 0;) {
                // A read may end inside a line: after "ab\ncd", `onLine` hears "ab" and "cd" waits
                // for the next read.
                pending.append(read.data(), std::size_t(length));
                for (std::size_t end = 0; (end = pending.find('\n')) != std::string::npos;) {
                    onLine(pending.substr(0, end));
                    pending.erase(0, end + 1);
                    if (write(_toChild[1], "\n", 1) != 1)
                        return finish();
                }
            }
        } catch (...) {
            finish();
            throw;
        }
        finish();
    }

private:
    static constexpr std::size_t readSize = 4096;

    int _toChild[2] = {-1, -1};
    int _fromChild[2] = {-1, -1};
};

} // namespace

long long steadyNanoseconds() {
    // Dividing one duration by another leaves a plain number: 2 s gives 2000000000.
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
}

Outcome run(const Launch& launch) {
    std::vector<std::string> arguments = launch.arguments;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.insert(environment.end(), launch.environment.begin(), launch.environment.end());

    // A process may be started while another runs, from the other's `onLine`.
    static int started = 0;
    // The process id separates benches that run at once, the counter the runs within one.
    const std::string outputFile =
        (std::filesystem::temp_directory_path() /
         ("orbivane-bench-" + std::to_string(getpid()) + "-run-" + std::to_string(++started)))
            .string();
    Conversation conversation;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (launch.onLine) {
        conversation.open();
        conversation.connect(actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Sharing one open file means sharing its position, so the two streams do not overwrite
        // each other.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    pid_t child = 0;
    // The path is used as given, without a search through PATH, so `arguments` needs at least that
    // one entry.
    const int error = posix_spawn(&child, arguments.front().c_str(), &actions, nullptr,
                                  pointersTo(arguments).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + arguments.front());

    int status = 0;
    rusage usage{};
    if (launch.onLine) {
        try {
            conversation.converse(launch.onLine);
        } catch (...) {
            // The child is ended and reaped before the exception goes on, so it does not linger.
            kill(child, SIGTERM);
            wait4(child, &status, 0, &usage);
            throw;
        }
    }
    // Without `isDone` this blocks until the child ends and skips the body; with it, 0 means still
    // running.
    while (wait4(child, &status, launch.isDone ? WNOHANG : 0, &usage) == 0) {
        if (launch.isDone()) {
            kill(child, SIGTERM);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    // A process ended by a signal has no exit code and gives -1. Linux counts `ru_maxrss` in
    // kilobytes, so 204800 becomes 200.
    Outcome outcome{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    .peakMegabytes = double(usage.ru_maxrss) / kilobytesPerMegabyte,
                    .output = readWhole(outputFile)};
    std::filesystem::remove(outputFile);
    return outcome;
}

std::string programDirectory() {
    // The link names the running executable, so neither the working directory nor `argv` matters.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

} // namespace orbivane::bench
