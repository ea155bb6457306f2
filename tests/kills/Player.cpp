#include "Player.hpp"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace kills {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

DirectoryWatch::DirectoryWatch(const std::string& directory)
    : _descriptor(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (_descriptor < 0 ||
        ::inotify_add_watch(_descriptor, directory.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        fail("cannot watch " + directory);
}

DirectoryWatch::~DirectoryWatch() {
    ::close(_descriptor);
}

std::vector<FileEvent> DirectoryWatch::take() {
    std::vector<FileEvent> events;
    alignas(inotify_event) char buffer[1 << 16];
    for (;;) {
        const auto size = ::read(_descriptor, buffer, sizeof buffer);
        if (size <= 0)
            return events;
        const auto now = Clock::now();
        for (const char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0)
                events.push_back({.kind = (event->mask & IN_CREATE) ? FileEvent::Kind::created
                                                                    : FileEvent::Kind::renamedTo,
                                  .name = event->name,
                                  .time = now});
            at += sizeof(inotify_event) + event->len;
        }
    }
}

Player::Player(const PlayerOptions& options) {
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        fail("cannot make pipes");
    std::vector<std::string> words = options.wrapper;
    words.insert(words.end(), {options.drive, options.script, "--documents", options.documents,
                               "--seed", std::to_string(options.seed)});
    if (options.isPaced)
        words.emplace_back("--paced");
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    _pid = ::fork();
    if (_pid < 0)
        fail("cannot fork");
    if (_pid == 0) {
        const int log = ::open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execvp(arguments[0], arguments.data());
        std::fprintf(stderr, "cannot run %s: %s\n", arguments[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    _input = toChild[1];
    _output = fromChild[0];
}

Player::~Player() {
    if (!_status) {
        // A destructor must not throw: a game that will not die is reported, and the trial goes on.
        try {
            kill();
            wait();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cannot stop the game: %s\n", error.what());
        }
    }
    ::close(_input);
    ::close(_output);
}

std::optional<std::string> Player::nextMoment() {
    for (;;) {
        for (auto end = _pending.find('\n'); end != std::string::npos; end = _pending.find('\n')) {
            std::string text = _pending.substr(0, end);
            _pending.erase(0, end + 1);
            if (text.starts_with("line ") || text == "saved")
                return text;
        }
        char block[4096];
        const auto size = ::read(_output, block, sizeof block);
        if (size == 0)
            return std::nullopt;
        if (size > 0)
            _pending.append(block, static_cast<std::size_t>(size));
        else if (errno != EINTR)
            fail("cannot read the driver's output");
    }
}

void Player::goOn() {
    // A driver that has died meanwhile is found out by the next announcement, not here.
    std::signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const auto written = ::write(_input, "\n", 1);
}

void Player::kill() {
    ::kill(_pid, SIGKILL);
}

int Player::wait() {
    if (_status)
        return *_status;
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0)
        if (errno != EINTR)
            fail("cannot wait for the driver");
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *_status;
}

} // namespace kills
