#include "Engine/Host/TiedProcess.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Whether the process ended within the time, reaped here: this test process takes in orphans.
bool endsWithin(pid_t process, std::chrono::milliseconds span) {
    for (const auto end = std::chrono::steady_clock::now() + span;
         std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(10ms))
        if (::waitpid(process, nullptr, WNOHANG) == process)
            return true;
    return false;
}

TEST(TiedProcess, AnswersTheChildsStatus) {
    EXPECT_EQ(runInTiedProcess([] { return 3; }), 3);
}

TEST(TiedProcess, EndsWithAKilledParentAndTakesWhatItStartedAlong) {
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    // A game that shows a message in a window of the system's, which opens it in a process of
    // its own, and is then killed.
    const pid_t game = ::fork();
    if (game == 0) {
        runInTiedProcess([&told] {
            const pid_t window = ::fork();
            if (window == 0) {
                ::pause();
                ::_exit(0);
            }
            (void)::write(told[1], &window, sizeof window);
            ::waitpid(window, nullptr, 0);
            return 0;
        });
        ::_exit(0);
    }
    pid_t window = 0;
    ASSERT_EQ(::read(told[0], &window, sizeof window), ssize_t(sizeof window));
    ::close(told[0]);
    ::close(told[1]);
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    const bool ended = endsWithin(window, 5s);
    if (!ended)
        ::kill(window, SIGKILL);
    EXPECT_TRUE(ended) << "the window outlived its game";
    // The tied process itself, now an orphan of this one
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

} // namespace
} // namespace engine
