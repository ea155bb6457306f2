/// Colours, gradients and the ways in which a picture is mixed with what lies below it.
#pragma once

#include <cstdint>

namespace engine {

/// Components from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255,
                alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
}

constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

struct Gradient {
    enum class Direction { down, up, right, left };

    Color from = {};
    Color to = {};
    Direction direction = Direction::down;
};

/// The factors by which the new, premultiplied colour and the one below are weighed and summed.
struct Blend {
    enum class Factor : std::uint8_t {
        zero,
        one,
        sourceColor,
        oneMinusSourceColor,
        sourceAlpha,
        oneMinusSourceAlpha,
        destinationColor,
        oneMinusDestinationColor,
        destinationAlpha,
        oneMinusDestinationAlpha,
    };

    Factor source = Factor::one;
    Factor destination = Factor::oneMinusSourceAlpha;

    static const Blend normal, add, screen, multiply;
    /// Cuts a hole into a Snapshot.
    static const Blend erase;

    constexpr bool operator==(const Blend&) const = default;
};

inline constexpr Blend Blend::normal{};
inline constexpr Blend Blend::add{Factor::one, Factor::one};
inline constexpr Blend Blend::screen{Factor::one, Factor::oneMinusSourceColor};
inline constexpr Blend Blend::multiply{Factor::destinationColor, Factor::oneMinusSourceAlpha};
inline constexpr Blend Blend::erase{Factor::zero, Factor::oneMinusSourceAlpha};

} // namespace engine
