/// Runs an engine in a real window: input, fixed steps, drawing and the life of the application.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = {};
    /// A picture in the resource directory; none when empty.
    std::string icon = {};
    /// When set, each frame shown in which no screen waits for its pictures adds a line to this
    /// file: the moment that it was presented, in nanoseconds of the system's steady clock, which
    /// other processes can compare with theirs.
    std::string frameLog = {};
};

class WindowHost {
public:
    /// Opens the window (full screen if the engine wishes it) and tells the engine its size.
    /// Throws std::runtime_error, worded for the player, without a display or OpenGL ES 3.
    WindowHost(Engine& engine, const WindowOptions& options);
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    ~WindowHost();

    /// Delivers `start`, and returns after `suspend` and `exit` once the window is closed or the
    /// engine is asked to exit.
    void run();

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

} // namespace engine
