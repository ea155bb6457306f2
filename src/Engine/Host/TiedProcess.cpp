#include "Engine/Host/TiedProcess.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace engine {
namespace {

/// The signal that the child is sent when its parent ends.
constexpr int parentEnded = SIGHUP;

/// Ends the child's whole process group: the child and what it started.
void endGroup(int /*signal*/) {
    ::kill(0, SIGKILL);
}

[[noreturn]] void runChild(pid_t parent, const std::function<int()>& work) {
    ::setpgid(0, 0);
    struct sigaction ending {};
    ending.sa_handler = endGroup;
    ::sigaction(parentEnded, &ending, nullptr);
    ::prctl(PR_SET_PDEATHSIG, parentEnded);
    // The parent may have ended before the signal was asked for.
    if (::getppid() != parent)
        endGroup(0);
    ::_exit(work());
}

} // namespace

int runInTiedProcess(const std::function<int()>& work) {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0)
        runChild(parent, work);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace engine
