#include "Engine/Render/Painter.hpp"

#include "Engine/Display/Node.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int largestCanvas = 4096;
/// Below this many pixels, starting a new batch costs more than blending does.
constexpr float smallestUnblended = 128 * 128;
/// Plain filtering reads four texels for each pixel; beyond that it would skip some.
constexpr float mostTexelsPerPixel = 4.6f;

std::uint8_t toByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

std::array<std::uint8_t, 4> premultiplied(Color color, float alpha) {
    alpha *= std::clamp(color.a, 0.f, 1.f);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha),
            toByte(alpha)};
}

Bounds boxOf(std::span<const MeshVertex> vertices) {
    const auto dot = [](Vec2 point) { return Bounds{point.x, point.y, point.x, point.y}; };
    Bounds box = dot(vertices.front().position);
    for (const MeshVertex& vertex : vertices)
        box = box.united(dot(vertex.position));
    return box;
}

Bounds onWholePixels(const Bounds& box) {
    return {std::round(box.left), std::round(box.top), std::round(box.right),
            std::round(box.bottom)};
}

/// Maps a box onto another.
Transform mapping(const Bounds& from, const Bounds& to) {
    const Vec2 scale{to.width() / from.width(), to.height() / from.height()};
    return Transform::of({to.left - from.left * scale.x, to.top - from.top * scale.y}, 0, scale);
}

bool isMinified(const Texture& texture, const Transform& toPixels, const MeshVertex& a,
                const MeshVertex& b, const MeshVertex& c) {
    const Vec2 origin = toPixels.apply(a.position);
    const float pixels =
        cross(toPixels.apply(b.position) - origin, toPixels.apply(c.position) - origin);
    const float texels = cross(b.uv - a.uv, c.uv - a.uv) * float(texture.width * texture.height);
    return std::abs(texels) > std::abs(pixels) * mostTexelsPerPixel;
}

} // namespace

DrawList Painter::paint(Node& stage, const Bounds& visible, int width, int height, float time) {
    Painter painter(time);
    painter.beginPass(nullptr, width, height, visible);
    painter.node(stage);
    painter._list.passes.push_back(std::move(painter._pass));
    return std::move(painter._list);
}

void Painter::beginPass(TextureRef canvas, int width, int height, const Bounds& visible) {
    const Bounds target{0, 0, float(width), float(height)};
    _pass = {.canvas = std::move(canvas), .width = width, .height = height};
    _context = {.toPixels = mapping(visible, target), .scissor = target, .reach = target};
    _masks.clear();
}

void Painter::node(Node& child) {
    if (!child.isVisible || child.alpha <= 0 || child.xScale == 0 || child.yScale == 0)
        return;
    const Context outer = _context;
    const std::size_t outerMasks = _masks.size();
    _context.toPixels = outer.toPixels * child.transform();
    _context.alpha *= std::min(child.alpha, 1.f);
    if (child.blend != Blend::normal)
        _context.blend = child.blend;
    if (const auto clip = child.clipBounds())
        clipTo(*clip);
    if (const Mask* mask = child.mask())
        maskWith(mask->texture, mask->transform(), mask->bounds());
    if (_context.reach.hasArea())
        child.draw(*this);
    _masks.resize(outerMasks);
    _context = outer;
}

void Painter::clipTo(const Bounds& box) {
    if (!_context.toPixels.isUpright())
        return maskWith(nullptr, {}, box);
    _context.scissor = _context.scissor.intersected(onWholePixels(_context.toPixels.apply(box)));
    _context.reach = _context.reach.intersected(_context.scissor);
}

void Painter::maskWith(TextureRef texture, const Transform& placement, const Bounds& box) {
    const Transform toPixels = _context.toPixels * placement;
    _context.reach = _context.reach.intersected(toPixels.apply(box));
    _masks.push_back({std::move(texture), mapping(box, {0, 0, 1, 1}) * toPixels.inverted()});
}

void Painter::offscreen(const std::shared_ptr<Texture>& canvas, const Bounds& box,
                        const std::function<void()>& content) {
    const auto pixelsFor = [this](float length) {
        return std::clamp(int(std::lround(length * toPixels().magnification())), 1, largestCanvas);
    };
    canvas->width = pixelsFor(box.width());
    canvas->height = pixelsFor(box.height());

    const Context outerContext = _context;
    std::vector<MaskState> outerMasks = std::move(_masks);
    Pass outerPass = std::move(_pass);
    beginPass(canvas, canvas->width, canvas->height, box);
    content();
    _list.passes.push_back(std::exchange(_pass, std::move(outerPass)));
    _masks = std::move(outerMasks);
    _context = outerContext;

    quad(canvas, box.corners());
}

bool Painter::sees(const Bounds& box) const {
    return _context.toPixels.apply(box).overlaps(_context.reach);
}

void Painter::quad(const TextureRef& texture, const Quad& corners, const Quad& uv, Color color,
                   Blend blend) {
    quad({.texture = texture, .blend = blend}, {{{corners[0], uv[0], color},
                                                 {corners[1], uv[1], color},
                                                 {corners[2], uv[2], color},
                                                 {corners[3], uv[3], color}}});
}

void Painter::quad(const Fill& fill, const std::array<MeshVertex, 4>& corners) {
    mesh(fill, corners, quadIndices);
}

void Painter::mesh(const Fill& fill, std::span<const MeshVertex> vertices,
                   std::span<const std::uint32_t> indices) {
    if (indices.size() < 3)
        return;
    const Bounds seen = toPixels().apply(boxOf(vertices)).intersected(_context.reach);
    if (!seen.hasArea())
        return;
    DrawState state = stateOf(fill);
    state.isOpaque = seen.width() * seen.height() >= smallestUnblended && isOpaque(state, vertices);
    // An effect may wrap its coordinates, and mipmaps would show a seam there.
    state.isMinified = fill.texture && fill.effect == nullptr &&
                       isMinified(*fill.texture, toPixels(), vertices[indices[0]],
                                  vertices[indices[1]], vertices[indices[2]]);
    if (state.isOpaque && indices.data() == quadIndices && coversTarget(vertices)) {
        _pass.vertices.clear();
        _pass.indices.clear();
        _pass.batches.clear();
    }
    append(std::move(state), vertices, indices);
}

DrawState Painter::stateOf(const Fill& fill) const {
    DrawState state{.texture = fill.texture,
                    .secondTexture = fill.secondTexture,
                    .scissor = _context.scissor,
                    .blend = fill.blend == Blend::normal ? _context.blend : fill.blend};
    const std::size_t maskCount = std::min(_masks.size(), DrawState::maxMasks);
    state.masks.assign(_masks.end() - std::ptrdiff_t(maskCount), _masks.end());
    if (fill.effect) {
        state.effect = fill.effect->definition();
        state.effectValues = fill.effect->values();
        state.time = state.effect->isTimeDependent ? _time : 0;
    }
    return state;
}

bool Painter::isOpaque(const DrawState& state, std::span<const MeshVertex> vertices) const {
    return state.blend == Blend::normal && state.masks.empty() && !state.effect &&
           (!state.texture || state.texture->isOpaque) && _context.alpha >= 1 &&
           std::ranges::all_of(vertices,
                               [](const MeshVertex& vertex) { return vertex.color.a >= 1; });
}

bool Painter::coversTarget(std::span<const MeshVertex> corners) const {
    const Bounds target{0, 0, float(_pass.width), float(_pass.height)};
    const Quad quad = toPixels().apply(
        Quad{corners[0].position, corners[1].position, corners[2].position, corners[3].position});
    const Quad outermostPixels = target.grown(-0.25f).corners();
    return _context.scissor == target &&
           std::ranges::all_of(outermostPixels, [&](Vec2 point) { return contains(quad, point); });
}

void Painter::append(DrawState state, std::span<const MeshVertex> vertices,
                     std::span<const std::uint32_t> indices) {
    if (_pass.batches.empty() || _pass.batches.back().state != state)
        _pass.batches.push_back({std::move(state), _pass.indices.size()});
    _pass.batches.back().indexCount += indices.size();
    for (const std::uint32_t index : indices)
        _pass.indices.push_back(std::uint32_t(_pass.vertices.size()) + index);
    for (const MeshVertex& vertex : vertices)
        _pass.vertices.push_back({toPixels().apply(vertex.position), vertex.depth, vertex.uv,
                                  premultiplied(vertex.color, _context.alpha)});
}

} // namespace engine
