/// What nodes draw with: it turns their shapes into a DrawList, leaving out what cannot be seen.
#pragma once

#include "Engine/Render/DrawList.hpp"

#include <functional>
#include <span>

namespace engine {

class HoldBack;
class Node;

inline constexpr Quad wholeTexture = Bounds{0, 0, 1, 1}.corners();

/// What triangles are filled with.
struct Fill {
    TextureRef texture = {};
    TextureRef secondTexture = {};
    const Effect* effect = nullptr;
    Blend blend = Blend::normal; ///< `normal` takes the blend of the node.
};

struct MeshVertex {
    Vec2 position = {};
    Vec2 uv = {};
    Color color = {};
    float depth = 1;
};

/// All positions are in the coordinates of the node being drawn, whose alpha, blend, masks and
/// clipping apply. Texture coordinates run from 0 to 1, from the top left.
class Painter {
public:
    /// Paints the part `visible` of the stage on so many pixels; `time` is for effects. A node
    /// that waits for its pictures is shown once `isOnDevice` finds all of them, and until then
    /// only lists what it would draw in `upcoming`. Without `isOnDevice` it is shown at once.
    /// A node drawn for the first time that lacks pictures is made to wait in `holdBack`.
    static DrawList paint(Node& stage, const Bounds& visible, int width, int height, float time,
                          const PictureCheck& isOnDevice = {}, HoldBack* holdBack = nullptr);

    /// A part of a texture on any four corners.
    void quad(const TextureRef& texture, const Quad& corners, const Quad& uv = wholeTexture,
              Color color = {}, Blend blend = Blend::normal);
    void quad(const Fill& fill, const std::array<MeshVertex, 4>& corners);
    /// Three indices for each triangle.
    void mesh(const Fill& fill, std::span<const MeshVertex> vertices,
              std::span<const std::uint32_t> indices);

    /// Draws a child of the current node.
    void node(Node& child);
    /// Runs `content` on the canvas, which covers `box`, and then draws the canvas.
    void offscreen(const std::shared_ptr<Texture>& canvas, const Bounds& box,
                   const std::function<void()>& content);

    /// Whether the picture, or its part `uv`, drawn on the corners, is on the device to be drawn
    /// in this frame, with the masks that apply. If not, it is sent ahead for a later frame; one
    /// that is there without the mipmaps that it now wants is drawn without them until they
    /// come. Always true without a renderer that says.
    bool hasPicture(const TextureRef& texture, const Quad& corners, const Quad& uv = wholeTexture);
    /// Whether any of the box would be seen; lets a node skip costly work.
    bool sees(const Bounds& box) const;
    /// From the node's coordinates to the target's pixels.
    const Transform& toPixels() const { return _context.toPixels; }

private:
    struct Context {
        Transform toPixels = {};
        float alpha = 1;
        Blend blend = {};
        Bounds scissor = {};
        Bounds reach = {}; ///< The scissor, narrowed by the masks.
    };

    /// A batch while the pass is painted, with the boxes of pixels that its draws may touch.
    struct OpenBatch {
        DrawState state;
        std::vector<Bounds> touched;
        std::vector<std::uint32_t> indices;

        bool overlaps(const Bounds& box) const;
        void add(const Bounds& box);
    };

    /// An opaque, upright quad, which hides what the batches before its own draw below it.
    struct Cover {
        std::size_t batch = 0;
        Bounds box; ///< The whole pixels that it fills.
    };

    Painter(float time, const PictureCheck& isOnDevice, HoldBack* holdBack)
        : _time(time), _isOnDevice(isOnDevice), _holdBack(holdBack) {}

    /// For a node that waits for its pictures: shows it if they are all on the device, and
    /// otherwise lists what it would draw in `upcoming`.
    bool mayShow(Node& child);
    /// Paints a node that does not wait, or whose wait is over.
    void paintShown(Node& child);
    /// For a trial: paints the node as it will look once it appears.
    void paintAsShown(Node& child);

    void beginPass(TextureRef canvas, int width, int height, const Bounds& visible);
    /// Lays the open batches out in the pass.
    Pass finishPass();
    /// Where a batch is to be drawn: the scissor, or where it is narrowed to what the covers of
    /// later batches leave in sight, the boxes that are left; a box without area when they hide
    /// it all.
    std::vector<Bounds> uncoveredScissors(std::size_t batchIndex) const;
    void clipTo(const Bounds& box);
    void maskWith(TextureRef texture, const Transform& placement, const Bounds& box);
    DrawState stateOf(const Fill& fill) const;
    /// Fills a plain, straight quad of a picture only where the picture's shown parts lie.
    void fillShownParts(const DrawState& state, std::span<const MeshVertex> corners);
    bool isOpaque(const DrawState& state, std::span<const MeshVertex> vertices) const;
    bool coversTarget(std::span<const MeshVertex> corners) const;
    /// Returns the index of the batch that the draw joins.
    std::size_t append(DrawState state, const Bounds& touched, std::span<const MeshVertex> vertices,
                       std::span<const std::uint32_t> indices);
    OpenBatch& batchFor(DrawState state, const Bounds& touched);

    float _time;
    const PictureCheck& _isOnDevice;
    HoldBack* _holdBack;
    /// The waiting node that this painter paints only to learn its pictures.
    const Node* _trialOf = nullptr;
    Context _context;
    std::vector<MaskState> _masks;
    Pass _pass;
    std::vector<OpenBatch> _batches;
    std::vector<Cover> _covers;
    DrawList _list;
};

} // namespace engine
