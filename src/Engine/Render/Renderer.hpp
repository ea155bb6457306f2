/// Draws a DrawList with OpenGL ES 3. A context must be current for all of its life.
#pragma once

#include "Engine/Render/Programs.hpp"
#include "Engine/Render/TextureStore.hpp"

namespace engine {

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Into the window's back buffer.
    void draw(const DrawList& list);
    Pixels drawToPixels(const DrawList& list);
    /// A frame in which nothing has to be drawn: does, a piece at a time, what would otherwise
    /// hold up the first frame of a screen that needs it.
    void useIdleFrame();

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
    int _warmedUp = 0; ///< How many of the pieces of `useIdleFrame` are done.
};

} // namespace engine
