/// Makes room on the graphics device for large pictures, on a thread of its own, through a context
/// that shares its textures with the one that draws. Without a GPU the device's memory is the
/// computer's, handed out and cleared page by page: room for a rig's atlas of 25 MB takes as long
/// as a few frames, while filling it takes a fraction of that, in bands that fit into frames.
#pragma once

#include "Engine/Core/Time.hpp"
#include "Engine/Render/PictureDecoder.hpp"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {

/// Makes current on the calling thread a context that shares its textures with the one that
/// draws, or releases it with `false` as the last work of that thread, and answers whether that
/// worked.
using SharedContext = std::function<bool(bool isCurrent)>;

/// An empty texture with room for a picture and its mipmaps, once it is made.
struct Room {
    int width = 0;
    int height = 0;
    int channels = 4;
    int levels = 1;
    unsigned texture = 0;
    /// Signalled once the device has made it.
    void* fence = nullptr;
    std::atomic<bool> isMade = false;
};

class TextureRooms {
public:
    /// Pictures this large, with their mipmaps, are worth the trip to the thread; room for a
    /// smaller one takes less than a millisecond where it is drawn.
    static constexpr std::size_t largeBytes = std::size_t(1) << 20;

    /// Null when the context cannot be made current on the thread.
    static std::unique_ptr<TextureRooms> start(SharedContext context);
    TextureRooms(const TextureRooms&) = delete;
    TextureRooms& operator=(const TextureRooms&) = delete;
    /// Finishes the room under way; those that wait are never made.
    ~TextureRooms();

    std::shared_ptr<Room> make(const DecodedPicture& picture);
    /// On the drawing thread: whether the room may be filled. With `waits`, it waits until then.
    bool isReady(Room& room, bool waits) const;
    /// On the drawing thread, for a room that is made: frees its fence, and its texture unless
    /// the drawing keeps it.
    static void release(Room& room, bool keepsTexture);
    /// Until one more room is made, or for at most `longest`.
    void awaitAny(Millis longest) const;
    bool isBusy() const;

private:
    explicit TextureRooms(SharedContext context);
    void run();

    SharedContext _context;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::deque<std::shared_ptr<Room>> _waiting;
    int _underWay = 0;
    bool _isStopping = false;
    /// Set by the thread once it knows whether its context works.
    std::optional<bool> _isWorking;
    std::thread _thread;
};

// Into the texture that is bound, on either thread.

/// Immutable room for a picture and its mipmaps, all at once and for good, so that the device
/// never moves them into a larger texture when the picture is first drawn.
void allocateRoom(int width, int height, int channels, int levels);
/// Rows `first` to `last` of a level.
void sendRows(const Pixels& pixels, int level, int first, int last);
/// Sized anew.
void sendWhole(const Pixels& pixels);

} // namespace engine
