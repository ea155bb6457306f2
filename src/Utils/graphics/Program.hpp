/// What the shader effects share: a way to put one on a shape, and pieces of their programs.
#pragma once

#include "Utils/graphics/Shaders.hpp"

namespace orbivane::graphics {

using Category = engine::EffectDefinition::Category;
using Type = engine::EffectParameter::Type;

/// Defines the effect unless it is known, and fills the shape with it.
engine::Effect& apply(engine::Shape& shape, engine::EffectDefinition definition);

/// The parameters "params" and "cloudColor" of the planet and of the clouds.
std::vector<engine::EffectParameter> planetParameters();

namespace glsl {

/// `valueNoise` runs from -1 to 1, `octaves` from about -0.5 to 0.5. The hash needs no sine, which
/// is slow on a software renderer and differs between graphics cards.
inline constexpr const char* noise = R"(
float valueNoise(vec2 p) {
    vec2 cell = floor(p);
    vec2 w = smoothstep(0.0, 1.0, p - cell);
    vec4 edges = 50.0 * fract(vec4(cell, cell + 1.0) * 0.3183099 + vec4(0.71, 0.113, 0.71, 0.113));
    vec4 corners = fract(edges.xzxz * edges.yyww * (edges.xzxz + edges.yyww));
    vec2 rows = mix(corners.xz, corners.yw, w.x);
    return 2.0 * mix(rows.x, rows.y, w.y) - 1.0;
}

float octaves(vec2 p) {
    const mat2 turn = mat2(1.6, 1.2, -1.2, 1.6);
    vec2 q = turn * p;
    return 0.3 * valueNoise(p) + 0.15 * valueNoise(q) + 0.0625 * valueNoise(turn * q);
}
)";

/// Coordinates about the centre, from -1 to 1 down the shape and in the same units across it, so
/// that circles stay round on any screen.
inline constexpr const char* centered = R"(
vec2 centered(vec2 uv) {
    float aspect = length(vec2(dFdx(uv.y), dFdy(uv.y))) / length(vec2(dFdx(uv.x), dFdy(uv.x)));
    return (2.0 * uv - 1.0) * vec2(aspect, 1.0);
}
)";

/// The brightness of stars that stream from the centre; more `density` makes shorter streaks.
inline constexpr const char* streaks = R"(
float streaks(vec2 p, float density) {
    float squared = dot(p, p);
    if (squared < 1e-6)
        return 0.0;
    float sector = ceil(150.0 * atan(p.x, p.y));
    float h = cos(sector);
    float phase = fract(h * sector - h / squared * density + time);
    return h < 0.0 ? exp(-30.0 * phase) / -h * squared / 25.0 : 0.0;
}
)";

} // namespace glsl

} // namespace orbivane::graphics
