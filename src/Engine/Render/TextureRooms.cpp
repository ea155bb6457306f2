/*
 * Allocates textures on a second thread while the first goes on drawing. `make` queues a room,
 * `run` takes it from the queue and has `makeRoom` allocate it, and the drawing thread asks
 * `isReady` before it fills the room and calls `release`. One mutex guards the queue, the count
 * under way and the flags, and one condition variable tells of every change to them, so each
 * waiter checks its own condition again.
 */
#include "Engine/Render/TextureRooms.hpp"

#include <GLES3/gl3.h>

#include <chrono>

namespace engine {
namespace {

/// Longer than any room takes to be made.
constexpr std::chrono::nanoseconds longestWait = std::chrono::seconds(5);

constexpr int coverage = 1;

/// One channel of the bound texture stands for all four.
void swizzleCoverage() {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

GLsync fenceOf(const Room& room) {
    return static_cast<GLsync>(room.fence);
}

void makeRoom(Room& room) {
    glGenTextures(1, &room.texture);
    glBindTexture(GL_TEXTURE_2D, room.texture);
    allocateRoom(room.width, room.height, room.channels, room.levels);
    glBindTexture(GL_TEXTURE_2D, 0);
    room.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Without a flush the fence might never reach the device, and the drawing context can flush
    // only its own commands.
    glFlush();
}

} // namespace

std::unique_ptr<TextureRooms> TextureRooms::start(SharedContext context) {
    std::unique_ptr<TextureRooms> rooms(new TextureRooms(std::move(context)));
    bool isWorking = false;
    {
        std::unique_lock lock(rooms->_mutex);
        rooms->_changed.wait(lock, [&] { return rooms->_isWorking.has_value(); });
        isWorking = *rooms->_isWorking;
    }
    // If it is not, `rooms` goes, and its destructor joins the thread, which has already set
    // itself to stop.
    return isWorking ? std::move(rooms) : nullptr;
}

// `_thread` is the last member, so all that `run` uses exists before it starts.
TextureRooms::TextureRooms(SharedContext context)
    : _context(std::move(context)), _thread([this] { run(); }) {}

TextureRooms::~TextureRooms() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void TextureRooms::run() {
    const bool isWorking = _context(true);
    {
        const std::scoped_lock lock(_mutex);
        _isWorking = isWorking;
        _isStopping |= !isWorking;
    }
    _changed.notify_all();
    for (;;) {
        std::shared_ptr<Room> room;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [&] { return _isStopping || !_waiting.empty(); });
            if (_isStopping)
                break;
            room = std::move(_waiting.front());
            _waiting.pop_front();
            ++_underWay;
        }
        // Outside the lock, so that `make` and `isBusy` do not hold up the drawing thread
        // meanwhile.
        makeRoom(*room);
        {
            const std::scoped_lock lock(_mutex);
            // Atomic, yet set under the lock: otherwise `isReady` could find it unset, miss the
            // notice and sleep on.
            room->isMade = true;
            --_underWay;
        }
        _changed.notify_all();
    }
    _context(false);
}

std::shared_ptr<Room> TextureRooms::make(const DecodedPicture& picture) {
    auto room = std::make_shared<Room>();
    room->width = picture.pixels.width;
    room->height = picture.pixels.height;
    room->channels = picture.pixels.channels;
    // One more for the picture itself: 10 mipmaps make 11 levels.
    room->levels = int(picture.mipmaps.size()) + 1;
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(room);
    }
    _changed.notify_all();
    return room;
}

bool TextureRooms::isReady(Room& room, bool waits) const {
    if (!room.isMade) {
        if (!waits)
            return false;
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return room.isMade.load(); });
    }
    if (!room.fence)
        return true;
    const GLenum state = glClientWaitSync(fenceOf(room), waits ? GL_SYNC_FLUSH_COMMANDS_BIT : 0,
                                          waits ? longestWait.count() : 0);
    // A failed wait counts as ready too, so that it does not hold the picture back for good.
    return waits || state != GL_TIMEOUT_EXPIRED;
}

void TextureRooms::release(Room& room, bool keepsTexture) {
    if (room.fence)
        glDeleteSync(fenceOf(room));
    room.fence = nullptr;
    if (!keepsTexture)
        glDeleteTextures(1, &room.texture);
    // Whoever keeps the texture must have copied its id before.
    room.texture = 0;
}

void TextureRooms::awaitAny(Millis longest) const {
    std::unique_lock lock(_mutex);
    const std::size_t unmade = _waiting.size() + std::size_t(_underWay);
    // A room that goes from waiting to under way leaves the sum as it was; a finished one lowers
    // it. With nothing to make, the sum cannot fall and the wait lasts all of `longest`, so
    // `awaitPictures` asks `isBusy` first.
    _changed.wait_for(lock, longest,
                      [&] { return _waiting.size() + std::size_t(_underWay) < unmade; });
}

bool TextureRooms::isBusy() const {
    const std::scoped_lock lock(_mutex);
    return !_waiting.empty() || _underWay > 0;
}

void allocateRoom(int width, int height, int channels, int levels) {
    // Such storage cannot be sized again, so a texture from here takes `sendRows` but not
    // `sendWhole`.
    glTexStorage2D(GL_TEXTURE_2D, levels, channels == coverage ? GL_R8 : GL_RGBA8, width, height);
    if (channels == coverage)
        swizzleCoverage();
}

void sendRows(const Pixels& pixels, int level, int first, int last) {
    // Rows are packed without gaps; by default OpenGL would take a row of 5 bytes to fill 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t rowBytes = std::size_t(pixels.width) * pixels.channels;
    // Row `last` itself is not sent: 10 to 20 of a picture 100 wide with 4 channels are 10 rows
    // from byte 4000.
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, first, pixels.width, last - first,
                    pixels.channels == coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.bytes.data() + rowBytes * first);
}

void sendWhole(const Pixels& pixels) {
    const bool isCoverage = pixels.channels == coverage;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, pixels.width, pixels.height, 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    if (isCoverage)
        swizzleCoverage();
}

} // namespace engine
