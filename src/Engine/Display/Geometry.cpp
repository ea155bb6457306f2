/*
 * Computes boxes, affine transforms and hit tests in the plane. Transforms are built from
 * position, angle and scale, chained by multiplication and inverted to map points back; a box
 * passes through one by its corners and comes out as the upright box around them.
 */
#include "Engine/Display/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

Bounds Bounds::around(const Quad& quad) {
    // Starts from a corner, since a default box would draw the origin in.
    Bounds box{quad[0].x, quad[0].y, quad[0].x, quad[0].y};
    for (const Vec2 corner : quad)
        box = box.united({corner.x, corner.y, corner.x, corner.y});
    return box;
}

Bounds Bounds::united(const Bounds& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Bounds Bounds::intersected(const Bounds& other) const {
    const float x = std::max(left, other.left);
    const float y = std::max(top, other.top);
    // Keeps the width of boxes that lie apart at zero, not negative: 0 to 2 and 5 to 7 give 5 to
    // 5.
    return {x, y, std::max(x, std::min(right, other.right)),
            std::max(y, std::min(bottom, other.bottom))};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sine = std::sin(toRadians(degrees));
    const float cosine = std::cos(toRadians(degrees));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, position.x,     position.y};
}

Quad Transform::apply(const Quad& quad) const {
    return {apply(quad[0]), apply(quad[1]), apply(quad[2]), apply(quad[3])};
}

Bounds Transform::apply(const Bounds& bounds) const {
    return Bounds::around(apply(bounds.corners()));
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverted() const {
    constexpr float farAway = 1e9f;
    const float determinant = a * d - b * c;
    // Avoids dividing by zero: any finite point then lands at `farAway` on both axes.
    if (determinant == 0)
        return {0, 0, 0, 0, farAway, farAway};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

bool Transform::isUpright() const {
    constexpr float tolerance = 1e-5f;
    // Quarter turns count too: there `a` and `d` all but vanish and the axes swap.
    return std::abs(b) + std::abs(c) < tolerance || std::abs(a) + std::abs(d) < tolerance;
}

float Transform::magnification() const {
    return std::max(Vec2{a, b}.length(), Vec2{c, d}.length());
}

bool contains(const Quad& quad, Vec2 point) {
    bool onLeft = false;
    bool onRight = false;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Inside, the point is on the same side of all the edges; on an edge the side is 0 and
        // sets neither flag. A quad without area sets both or neither, and so contains nothing.
        const float side = cross(quad[(i + 1) % quad.size()] - quad[i], point - quad[i]);
        onLeft |= side < 0;
        onRight |= side > 0;
    }
    return onLeft != onRight;
}

} // namespace engine
