#include "bench/Processes.hpp"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace orbivane::bench {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(2);
constexpr double kilobytesPerMegabyte = 1024;

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string readWhole(const std::string& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

} // namespace

long long steadyNanoseconds() {
    return std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
}

Outcome run(const Launch& launch) {
    std::vector<std::string> arguments = launch.arguments;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    environment.insert(environment.end(), launch.environment.begin(), launch.environment.end());

    const std::string outputFile =
        (std::filesystem::temp_directory_path() / ("orbivane-bench-" + std::to_string(getpid())))
            .string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments.front().c_str(), &actions, nullptr,
                                  pointersTo(arguments).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + arguments.front());

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, launch.isDone ? WNOHANG : 0, &usage) == 0) {
        if (launch.isDone()) {
            kill(child, SIGTERM);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(pollInterval);
    }
    Outcome outcome{.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    .peakMegabytes = double(usage.ru_maxrss) / kilobytesPerMegabyte,
                    .output = readWhole(outputFile)};
    std::filesystem::remove(outputFile);
    return outcome;
}

std::string programDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

} // namespace orbivane::bench
