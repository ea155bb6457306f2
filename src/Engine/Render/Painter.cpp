#include "Engine/Render/Painter.hpp"

#include "Engine/Display/HoldBack.hpp"
#include "Engine/Display/Node.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace engine {
namespace {

constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int largestCanvas = 4096;
/// Below this many pixels, starting a new batch costs more than blending does.
constexpr float smallestUnblended = 128 * 128;
/// How many batches back a draw may join one of the same state, passing over batches that it does
/// not overlap: on a software renderer each batch costs time of its own.
constexpr std::size_t batchesLookedBack = 48;
/// Beyond this many boxes a batch keeps one that holds them all, which is quicker to test.
constexpr std::size_t boxesKept = 16;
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

bool isWhole(const Bounds& box) {
    return onWholePixels(box) == box;
}

/// The pixels that lie wholly inside the box.
Bounds wholePixelsWithin(const Bounds& box) {
    return {std::ceil(box.left), std::ceil(box.top), std::floor(box.right), std::floor(box.bottom)};
}

/// The pixels that the box touches.
Bounds wholePixelsAround(const Bounds& box) {
    return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

/// What is left of the boxes beside the cover, where that is a box or two: a cover that spans a box
/// from side to side, or from top to bottom.
std::vector<Bounds> withoutCover(const std::vector<Bounds>& boxes, const Bounds& cover) {
    std::vector<Bounds> left;
    const auto keep = [&](const Bounds& box) {
        if (box.hasArea())
            left.push_back(box);
    };
    for (const Bounds& box : boxes) {
        const bool spansAcross = cover.left <= box.left && cover.right >= box.right;
        const bool spansDown = cover.top <= box.top && cover.bottom >= box.bottom;
        if (!box.intersected(cover).hasArea() || !(spansAcross || spansDown)) {
            left.push_back(box);
        } else if (spansAcross) {
            keep({box.left, box.top, box.right, std::min(cover.top, box.bottom)});
            keep({box.left, std::max(cover.bottom, box.top), box.right, box.bottom});
        } else {
            keep({box.left, box.top, std::min(cover.left, box.right), box.bottom});
            keep({std::max(cover.right, box.left), box.top, box.right, box.bottom});
        }
    }
    return left;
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

/// Whether transparent pixels leave the target as it was under the blend.
bool leavesTargetUnderClear(const Blend& blend) {
    using enum Blend::Factor;
    return blend.destination == one || blend.destination == oneMinusSourceAlpha ||
           blend.destination == oneMinusSourceColor;
}

/// One colour, no perspective, and an upright part of the picture on a parallelogram.
bool isPlainPictureQuad(std::span<const MeshVertex> corners) {
    const MeshVertex& first = corners[0];
    const bool isPlain = std::ranges::all_of(corners, [&](const MeshVertex& corner) {
        return corner.color == first.color && corner.depth == 1;
    });
    const Vec2 uvFrom = first.uv;
    const Vec2 uvTo = corners[2].uv;
    const bool isUpright = corners[1].uv == Vec2{uvTo.x, uvFrom.y} &&
                           corners[3].uv == Vec2{uvFrom.x, uvTo.y} && uvFrom.x != uvTo.x &&
                           uvFrom.y != uvTo.y;
    const Vec2 skew =
        first.position + corners[2].position - corners[1].position - corners[3].position;
    constexpr float tolerance = 1e-3f;
    return isPlain && isUpright && std::abs(skew.x) + std::abs(skew.y) <= tolerance;
}

/// The point of a plain picture quad that shows the place `uv` of the picture.
MeshVertex pointAt(std::span<const MeshVertex> corners, Vec2 uv) {
    const MeshVertex& first = corners[0];
    const Vec2 uvFrom = first.uv;
    const Vec2 uvTo = corners[2].uv;
    const Vec2 across = corners[1].position - first.position;
    const Vec2 down = corners[3].position - first.position;
    const float alongX = (uv.x - uvFrom.x) / (uvTo.x - uvFrom.x);
    const float alongY = (uv.y - uvFrom.y) / (uvTo.y - uvFrom.y);
    return MeshVertex{first.position + across * alongX + down * alongY, uv, first.color};
}

/// Whether the quad's pixels can be left out where its picture is transparent.
bool mayLeaveOutTransparency(const DrawState& state, std::span<const MeshVertex> corners) {
    return state.texture && !state.effect && leavesTargetUnderClear(state.blend) &&
           isPlainPictureQuad(corners);
}

/// Whether the quad is an upright box, and its way onto the target has no turn however slight, so
/// that it fills the whole of its box, and parts of it that meet share their edges exactly, with
/// no pixel filled twice or missed. A quad with one corner moved fills less than its box.
bool isStraight(std::span<const MeshVertex> corners, const Transform& toPixels) {
    const auto at = [&](std::size_t corner) { return corners[corner].position; };
    return toPixels.b == 0 && toPixels.c == 0 && at(1).y == at(0).y && at(3).x == at(0).x &&
           at(2).x == at(1).x && at(2).y == at(3).y;
}

/// Cuts a quad of a picture down to the part where the picture shows, so that the pixels over its
/// transparent margins are not filled. Filtering reads one texel beyond each side of the part.
/// False when the quad cannot be cut or would not shrink.
bool trimToShown(const DrawState& state, std::span<const MeshVertex> corners,
                 std::array<MeshVertex, 4>& trimmed) {
    if (!mayLeaveOutTransparency(state, corners) || !state.texture->shownBox)
        return false;
    const Texture& texture = *state.texture;
    const Bounds shown = texture.shownBox->grown(1);
    const Bounds shownUv{std::max(shown.left / float(texture.width), 0.f),
                         std::max(shown.top / float(texture.height), 0.f),
                         std::min(shown.right / float(texture.width), 1.f),
                         std::min(shown.bottom / float(texture.height), 1.f)};
    const MeshVertex& first = corners[0];
    const Vec2 uvFrom = first.uv;
    const Vec2 uvTo = corners[2].uv;
    // Either end may be the greater, for a picture drawn mirrored.
    const auto cut = [&](Vec2 uv) {
        return Vec2{std::clamp(uv.x, shownUv.left, shownUv.right),
                    std::clamp(uv.y, shownUv.top, shownUv.bottom)};
    };
    const Vec2 from = cut(uvFrom);
    const Vec2 to = cut(uvTo);
    if (from == uvFrom && to == uvTo)
        return false;
    trimmed = {pointAt(corners, from), pointAt(corners, {to.x, from.y}), pointAt(corners, to),
               pointAt(corners, {from.x, to.y})};
    return true;
}

/// The quads that fill a quad of a picture only where the picture's shown parts lie.
std::vector<std::array<MeshVertex, 4>> shownPartsOf(const Texture& texture,
                                                    std::span<const MeshVertex> corners) {
    const Vec2 uvFrom = corners[0].uv;
    const Vec2 uvTo = corners[2].uv;
    const Bounds drawn{std::min(uvFrom.x, uvTo.x), std::min(uvFrom.y, uvTo.y),
                       std::max(uvFrom.x, uvTo.x), std::max(uvFrom.y, uvTo.y)};
    const Vec2 size{float(texture.width), float(texture.height)};
    std::vector<std::array<MeshVertex, 4>> quads;
    for (const Bounds& part : texture.shownParts) {
        const Bounds cut =
            Bounds{part.left / size.x, part.top / size.y, part.right / size.x, part.bottom / size.y}
                .intersected(drawn);
        if (!cut.hasArea())
            continue;
        // Each part runs the same way as the quad, which may show the picture mirrored.
        const Vec2 from{uvFrom.x <= uvTo.x ? cut.left : cut.right,
                        uvFrom.y <= uvTo.y ? cut.top : cut.bottom};
        const Vec2 to{uvFrom.x <= uvTo.x ? cut.right : cut.left,
                      uvFrom.y <= uvTo.y ? cut.bottom : cut.top};
        quads.push_back({pointAt(corners, from), pointAt(corners, {to.x, from.y}),
                         pointAt(corners, to), pointAt(corners, {from.x, to.y})});
    }
    return quads;
}

} // namespace

DrawList Painter::paint(Node& stage, const Bounds& visible, int width, int height, float time,
                        const PictureCheck& isOnDevice, HoldBack* holdBack) {
    Painter painter(time, isOnDevice, holdBack);
    painter.beginPass(nullptr, width, height, visible);
    painter.node(stage);
    painter._list.passes.push_back(painter.finishPass());
    return std::move(painter._list);
}

void Painter::beginPass(TextureRef canvas, int width, int height, const Bounds& visible) {
    const Bounds target{0, 0, float(width), float(height)};
    _pass = {.canvas = std::move(canvas), .width = width, .height = height};
    _batches.clear();
    _covers.clear();
    _context = {.toPixels = mapping(visible, target), .scissor = target, .reach = target};
    _masks.clear();
}

Pass Painter::finishPass() {
    Pass pass = std::move(_pass);
    pass.batches.reserve(_batches.size());
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        OpenBatch& batch = _batches[i];
        const std::size_t first = pass.indices.size();
        pass.indices.insert(pass.indices.end(), batch.indices.begin(), batch.indices.end());
        for (const Bounds& scissor : uncoveredScissors(i)) {
            DrawState state = batch.state;
            state.scissor = scissor;
            pass.batches.push_back({std::move(state), first, batch.indices.size()});
        }
    }
    _batches.clear();
    _covers.clear();
    return pass;
}

std::vector<Bounds> Painter::uncoveredScissors(std::size_t batchIndex) const {
    const OpenBatch& batch = _batches[batchIndex];
    const Bounds& scissor = batch.state.scissor;
    const auto later = [&](const Cover& cover) { return cover.batch > batchIndex; };
    if (!isWhole(scissor) || std::ranges::none_of(_covers, later))
        return {scissor};
    Bounds reached = batch.touched.front();
    for (const Bounds& box : batch.touched)
        reached = reached.united(box);
    const Bounds extent = wholePixelsAround(reached).intersected(scissor);
    std::vector<Bounds> parts = {extent};
    for (const Cover& cover : _covers)
        if (later(cover))
            parts = withoutCover(parts, cover.box);
    // Each part is drawn on its own, which costs about as much as filling this many pixels.
    constexpr float pixelsWorthADraw = 128 * 128;
    float spared = extent.width() * extent.height();
    for (const Bounds& part : parts)
        spared -= part.width() * part.height();
    if (spared < pixelsWorthADraw * float(std::max<std::size_t>(parts.size(), 1) - 1) ||
        spared <= 0)
        return {scissor};
    // One wholly hidden is kept without pixels, so that its pictures stay on the device for when
    // the cover goes.
    if (parts.empty())
        return {Bounds{}};
    return parts;
}

void Painter::node(Node& child) {
    if (child._waitsForPictures) {
        // A trial paints what waits inside it too, so that a screen never appears without one of
        // its windows.
        if (_trialOf != nullptr)
            return paintAsShown(child);
        if (_holdBack != nullptr)
            _holdBack->reach(child);
        if (!mayShow(child))
            return;
    }
    paintShown(child);
}

void Painter::paintShown(Node& child) {
    if (!child.isVisible || child.alpha <= 0 || child.xScale == 0 || child.yScale == 0)
        return;
    // A part that appears for the first time waits, unseen and still, until it can appear whole.
    const bool mayWait = _trialOf == nullptr && _holdBack != nullptr && _holdBack->isEnabled();
    if (!std::exchange(child._wasDrawn, true) && mayWait && !mayShow(child)) {
        _holdBack->add(child, HoldBack::Kind::part);
        return;
    }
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

void Painter::paintAsShown(Node& child) {
    // It may wait faded out or shrunk to nothing, ready to appear: what it shows then is what it
    // needs. Its own look comes back however the painting ends.
    class Look {
    public:
        explicit Look(Node& node)
            : node(node), alpha(node.alpha), xScale(node.xScale), yScale(node.yScale) {}
        Look(const Look&) = delete;
        Look& operator=(const Look&) = delete;
        ~Look() {
            std::tie(node.alpha, node.xScale, node.yScale) = std::tie(alpha, xScale, yScale);
        }

        Node& node;
        const float alpha;
        const float xScale;
        const float yScale;
    };
    const Look look(child);
    child.alpha = look.alpha <= 0 ? 1 : look.alpha;
    child.xScale = look.xScale == 0 ? 1 : look.xScale;
    child.yScale = look.yScale == 0 ? 1 : look.yScale;
    paintShown(child);
}

bool Painter::mayShow(Node& child) {
    if (_isOnDevice) {
        Painter trial(_time, _isOnDevice, _holdBack);
        trial._trialOf = &child;
        trial._context = _context;
        // What waits just beside the screen, to slide in, needs its pictures as much.
        const Bounds target{0, 0, float(_pass.width), float(_pass.height)};
        const Bounds beside = target.grown(std::max(target.width(), target.height()));
        if (_context.scissor == target)
            trial._context.scissor = beside;
        if (_context.reach == target)
            trial._context.reach = beside;
        trial._masks = _masks;
        trial._pass = {.width = _pass.width, .height = _pass.height};
        trial.paintAsShown(child);
        trial._list.passes.push_back(trial.finishPass());
        bool isPictured = true;
        forEachTexture(trial._list.passes, [&](const TextureRef& texture, bool withMipmaps) {
            isPictured = isPictured && (!texture || _isOnDevice(*texture, withMipmaps));
        });
        if (!isPictured) {
            std::ranges::move(trial._list.passes, std::back_inserter(_list.upcoming));
            return false;
        }
    }
    child._waitsForPictures = false;
    return true;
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
    std::vector<OpenBatch> outerBatches = std::move(_batches);
    std::vector<Cover> outerCovers = std::move(_covers);
    beginPass(canvas, canvas->width, canvas->height, box);
    content();
    _list.passes.push_back(finishPass());
    _pass = std::move(outerPass);
    _batches = std::move(outerBatches);
    _covers = std::move(outerCovers);
    _masks = std::move(outerMasks);
    _context = outerContext;

    quad(canvas, box.corners());
}

bool Painter::hasPicture(const TextureRef& texture, const Quad& corners, const Quad& uv) {
    // A trial lists every picture that would be drawn.
    if (!texture || !_isOnDevice || _trialOf != nullptr)
        return true;
    // A picture on the device is drawn even without the mipmaps that a smaller size wants, until
    // they come, rather than leave the screen meanwhile.
    const auto isMissing = [&](const TextureRef& picture) {
        return picture && !_isOnDevice(*picture, false);
    };
    const auto sendAhead = [&](const TextureRef& picture, bool withMipmaps) {
        DrawState wanted{.texture = picture, .isMinified = withMipmaps};
        _list.upcoming.push_back({.batches = {{.state = std::move(wanted)}}});
    };
    bool isThere = true;
    if (isMissing(texture)) {
        isThere = false;
        sendAhead(texture, isMinified(*texture, toPixels(), {corners[0], uv[0]},
                                      {corners[1], uv[1]}, {corners[3], uv[3]}));
    }
    for (const MaskState& mask : _masks)
        if (isMissing(mask.texture)) {
            isThere = false;
            sendAhead(mask.texture, false);
        }
    return isThere;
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
    if (indices.size() < 3 || !toPixels().apply(boxOf(vertices)).overlaps(_context.reach))
        return;
    DrawState state = stateOf(fill);
    // An effect may wrap its coordinates, and mipmaps would show a seam there.
    state.isMinified = fill.texture && fill.effect == nullptr &&
                       isMinified(*fill.texture, toPixels(), vertices[indices[0]],
                                  vertices[indices[1]], vertices[indices[2]]);
    // Mipmaps spread a picture's edge further than one texel.
    const bool mayTrim = indices.data() == quadIndices && !state.isMinified;
    if (mayTrim && mayLeaveOutTransparency(state, vertices) && !state.texture->shownParts.empty() &&
        isStraight(vertices, toPixels()))
        return fillShownParts(state, vertices);
    std::array<MeshVertex, 4> trimmed;
    if (mayTrim && trimToShown(state, vertices, trimmed))
        vertices = trimmed;
    const Bounds seen = toPixels().apply(boxOf(vertices)).intersected(_context.reach);
    if (!seen.hasArea())
        return;
    state.isOpaque = seen.width() * seen.height() >= smallestUnblended && isOpaque(state, vertices);
    if (state.isOpaque && indices.data() == quadIndices && coversTarget(vertices)) {
        _pass.vertices.clear();
        _batches.clear();
        _covers.clear();
    }
    // A trial must learn every picture, hidden or not.
    const bool covers = state.isOpaque && indices.data() == quadIndices && _trialOf == nullptr &&
                        isWhole(state.scissor) && isStraight(vertices, toPixels());
    const std::size_t batch = append(std::move(state), seen, vertices, indices);
    if (covers)
        _covers.push_back({batch, wholePixelsWithin(seen)});
}

void Painter::fillShownParts(const DrawState& state, std::span<const MeshVertex> corners) {
    for (const std::array<MeshVertex, 4>& part : shownPartsOf(*state.texture, corners)) {
        const Bounds seen = toPixels().apply(boxOf(part)).intersected(_context.reach);
        if (seen.hasArea())
            append(state, seen, part, quadIndices);
    }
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

std::size_t Painter::append(DrawState state, const Bounds& touched,
                            std::span<const MeshVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    OpenBatch& batch = batchFor(std::move(state), touched);
    for (const std::uint32_t index : indices)
        batch.indices.push_back(std::uint32_t(_pass.vertices.size()) + index);
    for (const MeshVertex& vertex : vertices)
        _pass.vertices.push_back({toPixels().apply(vertex.position), vertex.depth, vertex.uv,
                                  premultiplied(vertex.color, _context.alpha)});
    return std::size_t(&batch - _batches.data());
}

Painter::OpenBatch& Painter::batchFor(DrawState state, const Bounds& touched) {
    // A pixel is filled when its centre lies inside; the margin allows for the rounding of corners,
    // so that two boxes that share a centre always overlap.
    constexpr float roundingMargin = 0.5f;
    const Bounds reached = touched.grown(roundingMargin);
    // A draw may go before later batches that it does not overlap, since their pixels are
    // blended the same in either order; and lights that add up may go before others that do,
    // over them or not, since a sum is the same in any order.
    const bool adds = state.blend == Blend::add;
    const std::size_t last = std::min(_batches.size(), batchesLookedBack);
    for (std::size_t back = 1; back <= last; ++back) {
        OpenBatch& batch = _batches[_batches.size() - back];
        if (batch.state == state) {
            batch.add(reached);
            return batch;
        }
        if (!(adds && batch.state.blend == Blend::add) && batch.overlaps(reached))
            break;
    }
    return _batches.emplace_back(OpenBatch{std::move(state), {reached}, {}});
}

bool Painter::OpenBatch::overlaps(const Bounds& box) const {
    return std::ranges::any_of(touched, [&](const Bounds& own) { return own.overlaps(box); });
}

void Painter::OpenBatch::add(const Bounds& box) {
    if (touched.size() < boxesKept)
        return touched.push_back(box);
    Bounds all = box;
    for (const Bounds& own : touched)
        all = all.united(own);
    touched = {all};
}

} // namespace engine
