/*
 * Paints a vertical sky gradient with moving stars, computed without any image.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

// The width is split into 1250 columns, and the cosine of the column number gives each its own
// pace and phase. Columns with h at or below 0 stay empty, which also guards the division by h.
constexpr const char* program = R"(
const vec3 zenith = vec3(0.04, 0.035, 0.13);
const vec3 horizon = vec3(0.14, 0.11, 0.32);
const vec3 starlight = vec3(0.97, 0.96, 0.81);

vec4 effect(vec2 uv) {
    float depth = 25.0 * (uv.y + 0.5);
    float column = ceil(1250.0 * uv.x);
    float h = cos(column);
    float phase = fract(h * column - 10.0 * h / depth + 0.1 * time);
    float star = h > 0.0 ? min(exp(-30.0 * depth * phase) / h, 1.0) : 0.0;
    return vec4(mix(mix(zenith, horizon, uv.y * uv.y), starlight, star), 1.0);
}
)";

} // namespace

engine::Effect& applyLandingStars(engine::Shape& shape) {
    return apply(shape, {.name = "landing",
                         .isTimeDependent = true,
                         .parameters = {{"speed", Type::scalar, {0}}},
                         .source = program});
}

} // namespace orbivane::graphics
