/// Draws a DrawList with OpenGL ES 3. A context must be current for all of its life.
#pragma once

#include "Engine/Render/Programs.hpp"
#include "Engine/Render/TextureStore.hpp"

namespace engine {

class Renderer {
public:
    /// A frame that waits for its pictures is drawn whatever it costs after this.
    static constexpr Millis longestWaitForPictures{1000};

    /// With a context for another thread, room for large pictures is made on that thread.
    explicit Renderer(SharedContext rooms = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Into the window's back buffer, once all of its pictures are on the device. Until then it
    /// sends some of them, draws nothing and answers false, and the window keeps showing the
    /// frame before; unless `waitsForPictures`, which has it wait for them.
    bool draw(const DrawList& list, bool waitsForPictures = false);
    /// For a frame that is not drawn again: goes on sending the pictures of its `upcoming` parts.
    void sendAhead(const DrawList& list) { _textures.prepare(list, false); }
    /// Whether each picture is there, for `Engine::paint`.
    PictureCheck pictureCheck() const {
        return [this](const Texture& texture, bool withMipmaps) {
            return _textures.isOnDevice(texture, withMipmaps);
        };
    }
    /// Waits for the pictures of the frame that `draw` put off, for at most `longest`.
    void awaitPictures(Millis longest) const { _textures.awaitPictures(longest); }
    Pixels drawToPixels(const DrawList& list);
    /// For a window, before its first frame: without a GPU each program, and each new way of
    /// filling pixels (a blend, a kind of picture, a mask), is compiled on its first draw, which
    /// would cost a frame milliseconds. The common ones are built, and drawn once on a pixel.
    void prepareEveryFill();

    TextureStore& textures() { return _textures; }

private:
    void updateCanvases(const DrawList& list);
    /// Makes a texture of the pass's size the target.
    void aimAt(unsigned texture, const Pass& pass);
    void drawPass(const Pass& pass, bool isBottomUp);
    void drawBatch(const Batch& batch, const Viewport& viewport);

    Programs _programs;
    TextureStore _textures;
    unsigned _vertexArray = 0;
    unsigned _buffers[2] = {}; ///< Vertices and indices.
    unsigned _framebuffer = 0;
};

} // namespace engine
