/*
 * Makes point lists and turns them into meshes with transparent outermost vertices, which the
 * renderer blends into a soft edge. `fill` and `stroke` go the same way: near-equal points are
 * dropped, `mitres` finds how each point moves outwards, vertices are laid on parallel rails, and
 * `joinRails` links them. `fill` needs clockwise points, or its transparent rail would lie inside
 * the shape. The painter's current magnification sets the width of the fade.
 */
#include "Engine/Render/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace engine::outline {
namespace {

using Indices = std::vector<std::uint32_t>;

constexpr float samePoint = 1e-3f;

/// The length of a pixel in the coordinates being painted.
float pixelLength(const Painter& painter) {
    return 1 / painter.toPixels().magnification();
}

// Two equal neighbours would make an edge of length zero, by which `normal` would divide. A closed
// outline must not end on its first point either, since its last edge leads back there.
Points withoutRepeats(Points points, bool isClosed) {
    const auto same = [](Vec2 a, Vec2 b) { return (a - b).length() < samePoint; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (isClosed && points.size() > 1 && same(points.front(), points.back()))
        points.pop_back();
    return points;
}

/// Points out of a clockwise outline.
Vec2 normal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // With y pointing down, the top edge of a clockwise box runs along (1, 0) and gets (0, -1),
    // which is up and out.
    return Vec2{along.y, -along.x} / along.length();
}

/// For each point, the way to move it so that both of its edges move outwards by 1.
Points mitres(const Points& points, bool isClosed) {
    constexpr float sharpest = 0.25f; // Keeps a hairpin from growing a long spike.
    const std::size_t count = points.size();
    Points ways(count);
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 before = normal(points[(i + count - 1) % count], points[i]);
        Vec2 after = normal(points[i], points[(i + 1) % count]);
        // An open line has no edge before its first point or after its last, so the normal taken
        // from the wrapped neighbour is replaced.
        if (!isClosed && i == 0)
            before = after;
        if (!isClosed && i == count - 1)
            after = before;
        // On a straight run the two normals n give 2n / 2 = n. At a right angle (0, -1) and (1, 0)
        // give (1, -1) / 1, which moves both edges by 1.
        ways[i] = (before + after) / std::max(1 + dot(before, after), sharpest);
    }
    return ways;
}

/// Joins neighbouring rails, where each point has one vertex on each of `rails` rails.
void joinRails(Indices& indices, std::uint32_t points, std::uint32_t rails, bool isClosed) {
    // An open line has one stretch fewer than points; `points` must be at least 1, or the unsigned
    // subtraction wraps round.
    for (std::uint32_t point = 0; point < (isClosed ? points : points - 1); ++point)
        for (std::uint32_t rail = 0; rail + 1 < rails; ++rail) {
            const std::uint32_t here = point * rails + rail;
            const std::uint32_t next = (point + 1) % points * rails + rail;
            // Two triangles for each stretch between two rails: with 2 rails the first stretch
            // gives 0, 1, 2 and 1, 3, 2.
            indices.insert(indices.end(), {here, here + 1, next, here + 1, next + 1, next});
        }
}

} // namespace

Points roundedBox(const Painter& painter, const Bounds& box, float radius) {
    radius = std::max(0.f, std::min({radius, box.width() / 2, box.height() / 2}));
    // Segments for each corner grow with the root of the radius in pixels: 100 pixels give 10 *
    // 1.6 = 16. A radius of 0 still gives 2, and the repeated points are dropped when drawn.
    const int segments = std::clamp(int(std::sqrt(radius / pixelLength(painter)) * 1.6f), 2, 48);
    const Quad centres = box.grown(-radius).corners();
    Points points;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= segments; ++i) {
            // Corner 0 sweeps from pi to 1.5 pi, from the left side to the top, so the centres
            // must start at the top left and go clockwise.
            const float angle = pi * (1 + (float(corner) + float(i) / float(segments)) / 2);
            points.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    return points;
}

void fill(Painter& painter, const Fill& fill, const Points& outline,
          const std::function<MeshVertex(Vec2)>& vertexAt) {
    const Points points = withoutRepeats(outline, true);
    const auto count = std::uint32_t(points.size());
    if (count < 3)
        return;
    const Points ways = mitres(points, true);
    // The fade reaches half a pixel to either side, so the true edge lies in its middle.
    const float fringe = pixelLength(painter) / 2;
    std::vector<MeshVertex> vertices;
    for (std::uint32_t i = 0; i < count; ++i) {
        vertices.push_back(vertexAt(points[i] - ways[i] * fringe));
        vertices.push_back(vertexAt(points[i] + ways[i] * fringe));
        vertices.back().color.a = 0;
    }
    Indices indices;
    // A fan over the inner vertices, which have the even numbers: four points give 0, 2, 4 and 0,
    // 4, 6.
    for (std::uint32_t i = 1; i + 1 < count; ++i)
        indices.insert(indices.end(), {0, 2 * i, 2 * i + 2});
    joinRails(indices, count, 2, true);
    painter.mesh(fill, vertices, indices);
}

void stroke(Painter& painter, const Points& outline, bool isClosed, float width, Color color) {
    const Points points = withoutRepeats(outline, isClosed);
    if (points.size() < 2 || width <= 0)
        return;
    const float pixel = pixelLength(painter);
    // A stroke thinner than a pixel is drawn a pixel wide, and fainter.
    color.a *= std::min(1.f, width / pixel);
    // Half the width of the solid part. Width 3 with a pixel of 1 gives 1, so the rails lie at -2,
    // -1, 1 and 2, and the two fades add half a pixel each to the solid 2.
    const float core = std::max(0.f, width - pixel) / 2;
    const Points ways = mitres(points, isClosed);
    std::vector<MeshVertex> vertices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto rail = [&](float offset, Color shade) {
            vertices.push_back({.position = points[i] + ways[i] * offset, .color = shade});
        };
        rail(-core - pixel, colors::clear);
        rail(-core, color);
        rail(core, color);
        rail(core + pixel, colors::clear);
    }
    Indices indices;
    joinRails(indices, std::uint32_t(points.size()), 4, isClosed);
    painter.mesh({}, vertices, indices);
}

} // namespace engine::outline
