/// The textures that the graphics device holds: loaded when first drawn, released when unused.
#pragma once

#include "Engine/Core/Time.hpp"
#include "Engine/Render/DrawList.hpp"
#include "Engine/Render/PictureDecoder.hpp"

#include <optional>

namespace engine {

class TextureStore {
public:
    struct Resident {
        std::weak_ptr<const Texture> texture = {};
        unsigned id = 0;
        int revision = 0;
        bool hasMipmaps = false;
        Millis lastUsed = {};
        /// Of a snapshot's canvas: what was last drawn on it.
        std::optional<Pass> content = {};
    };

    TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    ~TextureStore();

    /// Before a frame is drawn: starts decoding the files that it shows and that are not loaded.
    void prepare(const DrawList& list);
    /// After it is drawn.
    void finishFrame() { _decoder.clear(); }

    /// Null binds plain white. A file that cannot be decoded is reported, and is transparent.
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

    bool isLoaded(const Texture& texture) const;
    void releaseOverBudget(std::size_t bytes, std::vector<Unheld> unheld);

    std::map<const Texture*, Resident> _residents;
    PictureDecoder _decoder;
    unsigned _white = 0;
    unsigned _plainSampler = 0;
    unsigned _mipmapSampler = 0;
    Millis _now = {};
};

} // namespace engine
