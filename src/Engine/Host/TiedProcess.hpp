/// A child process that cannot outlive the process that started it.
#pragma once

#include <functional>

namespace engine {

/// Runs `work` in a child process and waits for it. The child, and every process that it starts
/// in turn, ends when this process ends, however that happens: a window that the child opens
/// does not stay behind a game that was killed. Answers the child's exit status, or -1 when no
/// child could be started or it did not exit by itself.
int runInTiedProcess(const std::function<int()>& work);

} // namespace engine
