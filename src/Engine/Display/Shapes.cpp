/*
 * Hands images, rectangles, circles and lines to a Painter as meshes, outlines and strokes, and
 * answers where they can be hit and how opaque they are. Image, Rectangle and Circle mainly set
 * the fields of Shape, which does the drawing and testing in coordinates centred on the shape.
 * Setting a picture may keep the one before, and draw lets go of that once the new one can be
 * shown. Line stands apart, with its own points and stroke.
 */
#include "Engine/Display/Shapes.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Render/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The direction's number is the index into the shares, so their order must follow the enumerators
// of the gradient's direction. At uv.y = 0.25 the first two shares are 0.25 and 0.75. White leaves
// the shape's own colour as it is when multiplied.
Color shadeAt(const std::optional<Gradient>& gradient, Vec2 uv) {
    if (!gradient)
        return colors::white;
    const float shares[] = {uv.y, 1 - uv.y, uv.x, 1 - uv.x};
    return mix(gradient->from, gradient->to, shares[int(gradient->direction)]);
}

/// How far from the eye each corner would be if the quad were a rectangle seen in perspective.
std::array<float, 4> depthsOf(const Quad& quad) {
    const Vec2 first = quad[2] - quad[0];
    const Vec2 second = quad[3] - quad[1];
    // Zero when the diagonals are parallel or one has no length. The shares then become 0, which
    // leads to the flat result below.
    const float turn = cross(first, second);
    // Where the diagonals cross, as a share of each.
    const float s = turn == 0 ? 0 : cross(quad[1] - quad[0], second) / turn;
    const float t = turn == 0 ? 0 : cross(quad[1] - quad[0], first) / turn;
    // The diagonals do not cross inside the quad, as when it is folded or dented, so no
    // perspective fits and it is drawn flat.
    if (s <= 0 || s >= 1 || t <= 0 || t >= 1)
        return {1, 1, 1, 1};
    // Any parallelogram has both shares at 0.5 and gets four times 1. With a top edge of 2 and a
    // bottom edge of 4, centred above each other, both shares are 1/3: the top corners get 4/3 and
    // the bottom ones 2/3, so the short edge is twice as far away.
    return {2 * (1 - s), 2 * (1 - t), 2 * s, 2 * t};
}

/// A point of the shape with its place in the picture, the tint and the gradient's shade.
MeshVertex vertexAt(const Shape& shape, Vec2 point) {
    // Divides by the size, so it must not be 0; draw returns early in that case. The left edge, at
    // minus half the width, gets 0 and the right edge 1.
    const Vec2 uv{point.x / shape.size.width + 0.5f, point.y / shape.size.height + 0.5f};
    return MeshVertex{point, uv, shape.color * shadeAt(shape.gradient, uv)};
}

/// Takes over the options that all shapes and lines have.
template <class Options>
void applyLook(Node& node, const Options& options) {
    node.alpha = options.alpha;
    node.blend = options.blend;
    node.name = options.name;
}

} // namespace

void Shape::setImage(const std::string& path) {
    _imagePath = path;
    // Kept only if nothing is being held already, so that two quick changes in a row still show
    // the picture that was on screen and not the one that never got there. A texture without a
    // file is not held.
    if (!_textureShown && _texture && !_texture->file.empty())
        _textureShown = _texture;
    _texture = Engine::current().textures().get(path);
    // Going back to the picture still being shown leaves nothing to wait for.
    if (_textureShown == _texture)
        _textureShown.reset();
    _secondTexture = nullptr;
    // Tells a picture that could not be found from a shape that never had one: the first draws no
    // fill, the second is filled with its colour.
    _isImageMissing = !_texture;
}

// The order matters, since setImage clears the second texture.
void Shape::setImages(const std::string& first, const std::string& second) {
    setImage(first);
    _secondTexture = Engine::current().textures().get(second);
}

Size Shape::imageSize() const {
    return _texture ? _texture->size() : Size{};
}

// Replaces an earlier effect along with its values. The reference points into this shape and must
// not be used after clearEffect or once the shape is gone.
Effect& Shape::setEffect(const std::string& address) {
    return _effect.emplace(Engine::current().effects().get(address));
}

Quad Shape::movedCorners() const {
    Quad quad = Bounds::centered(size).corners();
    for (std::size_t i = 0; i < quad.size(); ++i)
        quad[i] = quad[i] + corners[i];
    return quad;
}

// Leaves out the stroke, so draw widens the box itself before asking whether it is in view.
std::optional<Bounds> Shape::extent() const {
    return Bounds::around(movedCorners());
}

bool Shape::covers(Vec2 point) const {
    if (cornerRadius <= 0)
        return contains(movedCorners(), point);
    // Limited to half the shorter side: a box of 100 by 40 with radius 50 gets 20, and its core
    // shrinks to a line from x = -30 to 30. For a circle the core is a single point, which makes
    // the test below a plain disc.
    const float radius = std::min({cornerRadius, size.width / 2, size.height / 2});
    const Bounds core = Bounds::centered(size).grown(-radius);
    const Vec2 nearest{std::max(core.left, std::min(point.x, core.right)),
                       std::max(core.top, std::min(point.y, core.bottom))};
    return (point - nearest).length() <= radius;
}

float Shape::opacityAt(Vec2 point) const {
    // The test for a zero size comes first because the lines below divide by it.
    if (size.width == 0 || size.height == 0 || _isImageMissing || !covers(point))
        return 0;
    const Vec2 uv{point.x / size.width + 0.5f, point.y / size.height + 0.5f};
    // Measured in shares of the box, so in a box that is not square the disc becomes an ellipse.
    if (isRound && (uv - Vec2{0.5f, 0.5f}).length() > 0.5f)
        return 0;
    const float tint = color.a * shadeAt(gradient, uv).a;
    if (_effect)
        return 0;
    if (_texture)
        return tint *
               _texture->opacityAt({uv.x * float(_texture->width), uv.y * float(_texture->height)});
    return tint;
}

void Shape::draw(Painter& painter) {
    if (size.width == 0 || size.height == 0 || !painter.sees(localBounds().grown(stroke.width)))
        return;
    // A picture that is not on the device yet is drawn from a later frame on, and the one before
    // meanwhile, if there was one; the frame does not wait for it.
    const bool isPictured = painter.hasPicture(_texture, movedCorners());
    if (isPictured)
        _textureShown.reset();
    const Fill fill{isPictured ? _texture : _textureShown, _secondTexture, effect()};
    // A picture brings its own soft edge; a plain box needs one only when it is slanted.
    const bool isPlain = !_texture && !_effect && corners == Quad{};
    const bool needsSoftEdge = cornerRadius > 0 || (isPlain && !painter.toPixels().isUpright());
    // A clear colour or a missing picture skips the fill alone; the stroke below is still drawn,
    // on top of any fill.
    if (color.a > 0 && !_isImageMissing && (isPictured || _textureShown)) {
        if (needsSoftEdge)
            fillOutline(painter, fill);
        else if (isRound && corners == Quad{})
            fillAroundDisc(painter, fill);
        else
            fillQuad(painter, fill);
    }
    if (stroke.width > 0)
        outline::stroke(painter, outlinePoints(painter), true, stroke.width, stroke.color);
}

// Both the fill and the stroke take their points from here, so they follow the same edge. Rounded
// shapes ignore the moved corners.
std::vector<Vec2> Shape::outlinePoints(const Painter& painter) const {
    if (cornerRadius > 0)
        return outline::roundedBox(painter, Bounds::centered(size), cornerRadius);
    const Quad quad = movedCorners();
    return {quad.begin(), quad.end()};
}

void Shape::fillOutline(Painter& painter, const Fill& fill) const {
    outline::fill(painter, fill, outlinePoints(painter),
                  [this](Vec2 point) { return vertexAt(*this, point); });
}

void Shape::fillAroundDisc(Painter& painter, const Fill& fill) const {
    // Each side of the octagon touches the disc; a few broad triangles, since a software renderer
    // fills the pixels along each edge twice.
    const float cut = std::tan(pi / 8);
    // Scales the octagon from the range -1 to 1 up to the box. With cut at about 0.414 it covers
    // some 83 percent of the box.
    const Vec2 half{size.width / 2, size.height / 2};
    const Vec2 points[] = {{-cut, -1}, {cut, -1}, {1, -cut}, {1, cut},
                           {cut, 1},   {-cut, 1}, {-1, cut}, {-1, -cut}};
    std::array<MeshVertex, std::size(points)> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = vertexAt(*this, {points[i].x * half.x, points[i].y * half.y});
    // Six triangles that share point 0, which is enough because the octagon is convex.
    constexpr std::uint32_t fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
    painter.mesh(fill, vertices, fan);
}

// Takes the place in the picture from the corner's number and not from its position, since a moved
// corner still shows the same corner of the picture. The order of wholeTexture must therefore
// match that of the quad.
void Shape::fillQuad(Painter& painter, const Fill& fill) const {
    const Quad quad = movedCorners();
    const auto depths = corners == Quad{} ? std::array<float, 4>{1, 1, 1, 1} : depthsOf(quad);
    std::array<MeshVertex, 4> vertices;
    for (std::size_t i = 0; i < quad.size(); ++i)
        vertices[i] = {quad[i], wholeTexture[i], color * shadeAt(gradient, wholeTexture[i]),
                       depths[i]};
    painter.quad(fill, vertices);
}

Image::Image(const ImageOptions& options) {
    setImage(options.path);
    const Size own = imageSize();
    // 1 when the picture is missing or has no height, so the divisions below stay defined.
    const float proportion = own.height > 0 ? own.width / own.height : 1;
    // For a picture of 200 by 100, a width of 50 alone gives a height of 25, and a height of 50
    // alone gives a width of 100. The width must be set first, as the height is worked out from
    // it.
    size.width = options.width.value_or(options.height ? *options.height * proportion : own.width);
    size.height = options.height.value_or(options.width ? size.width / proportion : own.height);
    moveTo({options.x, options.y});
    anchor = options.anchor;
    color = options.color;
    applyLook(*this, options);
}

Rectangle::Rectangle(const RectangleOptions& options) {
    moveTo({options.x, options.y});
    size = {options.width, options.height};
    cornerRadius = options.cornerRadius;
    anchor = options.anchor;
    color = options.color;
    gradient = options.gradient;
    stroke = options.stroke;
    applyLook(*this, options);
}

Rectangle::Rectangle(const Bounds& box, Color fill) {
    cover(box);
    color = fill;
}

// Puts the node where its anchor falls in the box, so the result covers the box whatever the
// anchor is.
void Rectangle::cover(const Bounds& box) {
    moveTo(box.pointAt(anchor));
    size = {box.width(), box.height()};
}

Circle::Circle(const CircleOptions& options) {
    // Far larger than any real radius and cut down to half the side where it is used in covers, so
    // setRadius can change the size later without touching the corner radius.
    constexpr float fullyRound = 1e9f;
    moveTo({options.x, options.y});
    setRadius(options.radius);
    cornerRadius = fullyRound;
    color = options.color;
    stroke = options.stroke;
    applyLook(*this, options);
}

Line::Line(const LineOptions& options)
    : points(options.points), stroke{options.width, options.color}, isClosed(options.isClosed) {
    applyLook(*this, options);
}

// Nothing when there are no points. Each point is widened by half the stroke on every side.
std::optional<Bounds> Line::extent() const {
    std::optional<Bounds> all;
    for (const Vec2 point : points) {
        const Bounds dot = Bounds{point.x, point.y, point.x, point.y}.grown(stroke.width / 2);
        all = all ? all->united(dot) : dot;
    }
    return all;
}

float Line::opacityAt(Vec2 point) const {
    const auto isNear = [&](Vec2 from, Vec2 to) {
        const Vec2 along = to - from;
        // The nearest place on the segment, as a share from 0 to 1. Two equal points would divide
        // 0 by 0, so they use the start point.
        const float share = dot(along, along) > 0
                                ? std::clamp(dot(point - from, along) / dot(along, along), 0.f, 1.f)
                                : 0;
        return (from + along * share - point).length() <= stroke.width / 2;
    };
    // Three points make two segments when open and three when closed, the last leading back to
    // point 0. Without points the loop never runs, so the remainder is never taken by 0.
    for (std::size_t i = 0; i + 1 < points.size() + (isClosed ? 1 : 0); ++i)
        if (isNear(points[i], points[(i + 1) % points.size()]))
            return stroke.color.a;
    return 0;
}

void Line::draw(Painter& painter) {
    outline::stroke(painter, points, isClosed, stroke.width, stroke.color);
}

} // namespace engine
