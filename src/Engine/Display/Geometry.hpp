/// Points, boxes and transforms of the plane, in content points with y growing downwards.
#pragma once

#include <array>

namespace engine {

inline constexpr float pi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * pi / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / pi;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const;

    constexpr bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
/// Positive when `b` points clockwise of `a`.
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// Which point of a node sits at its position, as fractions of its width and height.
namespace anchors {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
} // namespace anchors

/// Four corners, clockwise from the top left.
using Quad = std::array<Vec2, 4>;

/// An upright box.
struct Bounds {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Bounds centered(Size size) {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }
    static Bounds around(const Quad& quad);

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr bool hasArea() const { return right > left && bottom > top; }
    constexpr Vec2 center() const { return pointAt(anchors::center); }
    constexpr Vec2 pointAt(Vec2 anchor) const {
        return {left + anchor.x * width(), top + anchor.y * height()};
    }
    constexpr Quad corners() const {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool overlaps(const Bounds& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Bounds grown(float margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    Bounds united(const Bounds& other) const;
    /// The common part; without area when there is none.
    Bounds intersected(const Bounds& other) const;

    constexpr bool operator==(const Bounds&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Quad apply(const Quad& quad) const;
    /// The upright box around the transformed one.
    Bounds apply(const Bounds& bounds) const;

    /// `outer * inner` applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// A transform that squashes the plane flat has no inverse, and gives one that maps far away.
    Transform inverted() const;

    /// Whether upright boxes stay upright.
    bool isUpright() const;
    /// How much the more stretched axis is magnified.
    float magnification() const;

    constexpr bool operator==(const Transform&) const = default;
};

/// Whether the point lies in the convex quad, whichever way it winds.
bool contains(const Quad& quad, Vec2 point);

} // namespace engine
