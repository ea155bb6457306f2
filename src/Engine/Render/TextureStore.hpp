/// The textures that the graphics device holds: loaded when first drawn, released when unused.
#pragma once

#include "Engine/Core/Time.hpp"
#include "Engine/Render/DrawList.hpp"
#include "Engine/Render/PictureDecoder.hpp"
#include "Engine/Render/TextureRooms.hpp"

#include <array>
#include <functional>
#include <optional>

namespace engine {

class TextureStore {
public:
    struct Resident {
        std::weak_ptr<const Texture> texture = {};
        unsigned id = 0;
        int revision = 0;
        bool hasMipmaps = false;
        /// Of pixels that the game made: the size and channels last sent, which a change that
        /// keeps them overwrites in place.
        std::array<int, 3> shape = {};
        Millis lastUsed = {};
        /// Of a snapshot's canvas: what was last drawn on it.
        std::optional<Pass> content = {};
    };

    /// With a context for another thread, room for large pictures is made on that thread.
    explicit TextureStore(SharedContext rooms = {});
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Before a frame is drawn: has the picture files that it shows decoded on other threads, and
    /// sends what is decoded to the device, a band at a time for a few milliseconds, into room
    /// that a large one has had made on a thread of its own, so that no frame is held up by a
    /// screen's new pictures. Answers whether all of them are there. With
    /// `waitsForAll` it waits for them and sends them whole instead. A file that cannot be
    /// decoded is reported, and is transparent.
    /// The pictures of its `upcoming` parts are decoded and sent after the frame's own.
    bool prepare(const DrawList& list, bool waitsForAll);
    /// Whether the texture is there to be drawn; pixels that the game made always are, since
    /// they are sent where they are drawn.
    bool isOnDevice(const Texture& texture, bool withMipmaps) const {
        return texture.file.empty() || isReady(texture, withMipmaps);
    }
    /// For a frame that `prepare` found short of pictures: waits until one more is decoded or has
    /// its room, or for at most `longest`, unless decoded ones are still to be sent.
    void awaitPictures(Millis longest) const;

    /// Null binds plain white. The frame must have been prepared.
    void bind(int unit, const TextureRef& texture, bool withMipmaps = false);
    Resident& resident(const TextureRef& texture);

    /// Releases the textures that no node has held for some seconds, and sooner when those
    /// on the device take much memory.
    void releaseUnused(Millis now);
    std::size_t count() const { return _residents.size(); }

private:
    struct Unheld {
        const Texture* key = nullptr;
        Millis lastUsed = {};
        std::size_t bytes = 0;
    };

    /// A picture of the frame that is not on the device yet.
    struct Missing {
        TextureRef texture;
        bool withMipmaps = false;
    };
    /// A decoded picture on its way to the device, into a texture of its own that takes the
    /// place of the one drawn so far only once it is whole.
    struct Sending {
        TextureRef texture;
        DecodedPicture picture;
        unsigned id = 0;
        int level = 0; ///< 0 is the picture itself, then its mipmaps.
        int row = 0;   ///< The first row of the level that is not sent yet.
        /// Being made on the rooms' thread; nothing is sent until it is there.
        std::shared_ptr<Room> room = {};
    };

    bool isLoaded(const Texture& texture) const;
    bool isReady(const Texture& texture, bool withMipmaps) const;
    /// Those of the passes that are not in `known` already.
    std::vector<Missing> missingFrom(const std::vector<Pass>& passes,
                                     const std::vector<Missing>& known = {}) const;
    /// Those that the frame on the screen waits for are `isUrgent`.
    void fetch(const std::vector<Missing>& missing, bool waitsForAll, bool isUrgent);
    /// Takes in the rooms that are made, and sends bands for a few milliseconds.
    void send(bool waitsForAll);
    /// Answers whether the whole picture is sent.
    bool sendBand(Sending& sending);
    void finishSending(const Sending& sending);
    void dropSending(const std::function<bool(const Sending&)>& isDropped);
    /// Frees the rooms that were dropped while being made, once they are there.
    void releaseAbandoned();
    void releaseOverBudget(std::size_t bytes, std::vector<Unheld> unheld);

    std::map<const Texture*, Resident> _residents;
    PictureDecoder _decoder;
    std::unique_ptr<TextureRooms> _rooms;
    std::vector<Sending> _sending;
    std::vector<std::shared_ptr<Room>> _abandoned;
    unsigned _white = 0;
    unsigned _plainSampler = 0;
    unsigned _mipmapSampler = 0;
    Millis _now = {};
};

} // namespace engine
