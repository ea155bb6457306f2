/// Figures' files, read one after another on another thread for a game that will soon show them.
#pragma once

#include "Engine/Core/Cipher.hpp"
#include "Engine/Core/Files.hpp"
#include "Engine/Rig/RigAsset.hpp"

#include <mutex>
#include <thread>

namespace engine {

class RigsAhead {
public:
    /// A figure that has been read, by its place in the list it was given.
    struct Read {
        std::size_t index = 0;
        RigAsset::Reading reading = {};
    };

    /// Starts at once, on the resource directory of the current runtime.
    RigsAhead(std::vector<RigFiles> figures, const Cipher& cipher);
    RigsAhead(const RigsAhead&) = delete;
    RigsAhead& operator=(const RigsAhead&) = delete;
    /// Waits for the figure being read, at most, and leaves the rest unread.
    ~RigsAhead() = default;

    /// Those read since the last call, in the order of the list.
    std::vector<Read> take();
    /// Whether every figure has been read and taken.
    bool isDone();

private:
    void readAll(const std::stop_token& stop, const std::vector<RigFiles>& figures,
                 const Files& resources, const Cipher& cipher);

    std::mutex _mutex;
    std::vector<Read> _read;
    std::size_t _left = 0;
    std::jthread _reader; ///< Last, so that it has ended before the rest goes.
};

} // namespace engine
