/// One frame as plain data: triangles in batches, ready for a renderer.
#pragma once

#include "Engine/Display/Effect.hpp"
#include "Engine/Display/Texture.hpp"

namespace engine {

struct Vertex {
    Vec2 position = {}; ///< In pixels from the top left of the target.
    float depth = 1;    ///< Differs from 1 where a picture is drawn in perspective.
    Vec2 uv = {};
    std::array<std::uint8_t, 4> color = {}; ///< Premultiplied.

    bool operator==(const Vertex&) const = default;
};

struct MaskState {
    TextureRef texture = {}; ///< Null for a plain box.
    Transform pixelToUv = {};

    bool operator==(const MaskState&) const = default;
};

/// All that triangles must share to be drawn in one call.
struct DrawState {
    static constexpr std::size_t maxMasks = 3;

    TextureRef texture = {};
    TextureRef secondTexture = {};
    std::shared_ptr<const EffectDefinition> effect = {};
    std::vector<float> effectValues = {};
    float time = 0;
    std::vector<MaskState> masks = {};
    Bounds scissor = {};
    Blend blend = {};
    bool isOpaque = false;   ///< Hides what is below, so needs no blending.
    bool isMinified = false; ///< The texture is drawn so small that it needs mipmaps.

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state = {};
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    bool operator==(const Batch&) const = default;
};

/// What is drawn on one target: a snapshot's canvas, or the screen.
struct Pass {
    TextureRef canvas = {}; ///< Null for the screen.
    int width = 0;
    int height = 0;
    std::vector<Vertex> vertices = {};
    std::vector<std::uint32_t> indices = {};
    std::vector<Batch> batches = {};

    bool operator==(const Pass&) const = default;
};

struct DrawList {
    /// Each canvas comes before the pass that shows it, and the screen last.
    std::vector<Pass> passes = {};
    /// What the parts of the stage that wait for their pictures would draw: never drawn, only
    /// read for the pictures to send ahead.
    std::vector<Pass> upcoming = {};

    bool operator==(const DrawList&) const = default;
};

/// Calls `visit(texture, withMipmaps)` for every texture that the passes draw with, masks too.
template <class Visit>
void forEachTexture(const std::vector<Pass>& passes, Visit&& visit) {
    for (const Pass& pass : passes)
        for (const Batch& batch : pass.batches) {
            visit(batch.state.texture, batch.state.isMinified);
            visit(batch.state.secondTexture, false);
            for (const MaskState& mask : batch.state.masks)
                visit(mask.texture, false);
        }
}

} // namespace engine
