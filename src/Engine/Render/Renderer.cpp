/*
 * Turns a draw list into OpenGL calls, for the window or for pixels in memory. Both ways first
 * have the texture store prepare the pictures, then draw the changed canvases into their textures,
 * and last draw the final pass of the list, which is the screen; the list must therefore have a
 * pass. `drawPass` fills the two shared buffers anew and `drawBatch` sets the program, textures,
 * blending and scissor for each batch. The vertex array and its buffers are bound once, in the
 * constructor, and all drawing relies on that.
 */
#include "Engine/Render/Renderer.hpp"

#include <GLES3/gl3.h>

#include <vector>

namespace engine {
namespace {

// The table follows the order of `Blend::Factor`, whose number picks the entry.
GLenum toGl(Blend::Factor factor) {
    constexpr GLenum factors[] = {GL_ZERO,      GL_ONE,
                                  GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                  GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                  GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                  GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    return factors[int(factor)];
}

const void* bufferOffset(std::size_t bytes) {
    // OpenGL takes an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Reads from the buffer bound to `GL_ARRAY_BUFFER` at the time of the call. Whole numbers are
// normalized, so a color byte of 255 reaches the shader as 1.0.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT ? GL_TRUE : GL_FALSE,
                          sizeof(Vertex), bufferOffset(offset));
}

template <class T>
void fillBuffer(GLenum target, const std::vector<T>& items) {
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// A picture of one white pixel, of four channels or of one.
TextureRef whitePixel(int channels) {
    return std::make_shared<const Texture>(
        Texture{.width = 1,
                .height = 1,
                .pixels = {1, 1, channels, std::vector<std::uint8_t>(channels, 255)}});
}

} // namespace

Renderer::Renderer(SharedContext rooms) : _textures(std::move(rooms)) {
    glGenFramebuffers(1, &_framebuffer);
    glGenVertexArrays(1, &_vertexArray);
    // The vertex array records the index buffer and the attributes that are set from here on, so
    // it must be bound before them.
    glBindVertexArray(_vertexArray);
    glGenBuffers(2, _buffers);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position)); // With the depth.
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glDisable(GL_DITHER);
}

void Renderer::prepareEveryFill() {
    _programs.buildPlain();
    const TextureRef colors = whitePixel(4);
    const TextureRef coverage = whitePixel(1);
    const Bounds pixel{0, 0, 1, 1};
    std::vector<DrawState> fills;
    // Only the colored picture is also tried minified, which makes 4 fills for each blend, 16 in
    // all, and 19 with the three below.
    for (const Blend blend : {Blend::normal, Blend::add, Blend::screen, Blend::multiply})
        for (const TextureRef& picture : {TextureRef{}, colors, coverage})
            for (const bool isMinified : {false, true})
                if (picture == colors || !isMinified)
                    fills.push_back({.texture = picture,
                                     .scissor = pixel,
                                     .blend = blend,
                                     .isMinified = isMinified});
    fills.push_back({.scissor = pixel, .isOpaque = true});
    fills.push_back({.texture = colors, .scissor = pixel, .isOpaque = true});
    fills.push_back({.texture = colors, .masks = {{colors}}, .scissor = pixel});
    Pass pass{.width = 1, .height = 1, .vertices = {{}, {{1, 0}}, {{0, 1}}}, .indices = {0, 1, 2}};
    for (DrawState& fill : fills)
        pass.batches.push_back({std::move(fill), 0, 3});
    // The pictures have no file, so `bind` sends them itself and no `prepare` is needed.
    drawPass(pass, true);
    // Waits for the draws, so that their cost falls here and not on the first frame.
    glFinish();
}

Renderer::~Renderer() {
    glDeleteBuffers(2, _buffers);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteFramebuffers(1, &_framebuffer);
}

bool Renderer::draw(const DrawList& list, bool waitsForPictures) {
    if (!_textures.prepare(list, waitsForPictures))
        return false;
    updateCanvases(list);
    // Comes after the canvases, which leave `_framebuffer` bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawPass(list.passes.back(), true);
    return true;
}

Pixels Renderer::drawToPixels(const DrawList& list) {
    _textures.prepare(list, true);
    updateCanvases(list);
    const Pass& screen = list.passes.back();
    GLuint target = 0;
    glGenTextures(1, &target);
    aimAt(target, screen);
    // Not bottom up, so that `glReadPixels`, which begins at row 0, gives the top row first.
    drawPass(screen, false);

    Pixels pixels{screen.width, screen.height};
    pixels.bytes.resize(std::size_t(screen.width) * screen.height * 4);
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    glDeleteTextures(1, &target);
    // A window shows no transparency either.
    for (std::size_t alpha = 3; alpha < pixels.bytes.size(); alpha += 4)
        pixels.bytes[alpha] = 255;
    return pixels;
}

void Renderer::updateCanvases(const DrawList& list) {
    // Once one canvas has changed, a later one may show it.
    bool hasChanged = false;
    for (const Pass& pass : list.passes) {
        if (!pass.canvas)
            continue;
        TextureStore::Resident& canvas = _textures.resident(pass.canvas);
        Pass content = pass;
        content.canvas = nullptr; // Or the canvas would keep itself in use.
        // With canvases A, B and C in this order, a change in B draws B and C again and keeps A.
        hasChanged |= canvas.content != content;
        if (!hasChanged)
            continue;
        aimAt(canvas.id, pass);
        // The pass and not its copy, since `drawPass` clears to transparent only where a canvas is
        // set.
        drawPass(pass, false);
        canvas.content = std::move(content);
        // Has `bind` generate them anew when the canvas is next drawn minified.
        canvas.hasMipmaps = false;
    }
}

void Renderer::aimAt(unsigned texture, const Pass& pass) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pass.width, pass.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // A texture must not be sampled while it is drawn into, so it leaves its unit.
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Renderer::drawPass(const Pass& pass, bool isBottomUp) {
    glViewport(0, 0, pass.width, pass.height);
    // `glClear` obeys the scissor, and that of the last batch drawn may still be set.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, pass.canvas ? 0 : 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    fillBuffer(GL_ARRAY_BUFFER, pass.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.indices);
    for (const Batch& batch : pass.batches)
        drawBatch(batch, {pass.width, pass.height, isBottomUp});
}

void Renderer::drawBatch(const Batch& batch, const Viewport& viewport) {
    const DrawState& state = batch.state;
    // A batch that a cover hides whole comes only to keep its pictures on the device.
    if (!state.scissor.hasArea() || !_programs.use(state, viewport))
        return;
    // An effect may sample `image` though the state has no texture; `bind` then gives it a white
    // pixel.
    if (state.texture || state.effect)
        _textures.bind(Programs::imageUnit, state.texture, state.isMinified);
    if (state.effect)
        _textures.bind(Programs::secondImageUnit, state.secondTexture);
    for (int i = 0; i < int(state.masks.size()); ++i)
        _textures.bind(Programs::firstMaskUnit + i, state.masks[i].texture);

    if (state.isOpaque) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(toGl(state.blend.source), toGl(state.blend.destination));
    }
    const Bounds& box = state.scissor;
    // OpenGL measures from row 0. In a window 100 high, a box from 10 to 30 starts at 100 - 30 =
    // 70.
    glScissor(GLint(box.left),
              viewport.isBottomUp ? viewport.height - GLint(box.bottom) : GLint(box.top),
              GLsizei(box.width()), GLsizei(box.height()));
    // The offset is in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   bufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

} // namespace engine
