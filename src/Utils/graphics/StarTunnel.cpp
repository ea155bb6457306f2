/*
 * Blends a dark veil towards pale starlight by the strength of the streaks around the shape's
 * centre, at a constant alpha of 0.7.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

// The second argument of `streaks` falls from 1.5 at speed 0 to 0.25 at speed 1.
constexpr const char* program = R"(
const vec3 veil = vec3(0.04, 0.035, 0.12);
const vec3 starlight = vec3(0.8, 0.95, 1.0);
const float brightness = 14.0;

vec4 effect(vec2 uv) {
    float star = streaks(2.0 * uv - 1.0, ((1.0 - speed) * 5.0 + 1.0) / 4.0);
    return vec4(mix(veil, starlight, min(brightness * star, 1.0)), 0.7);
}
)";

} // namespace

engine::Effect& applyStarTunnel(engine::Shape& shape, float speed) {
    return apply(shape, {.name = "toPlanet",
                         .isTimeDependent = true,
                         .parameters = {{"speed", Type::scalar, {0}}},
                         .source = std::string(glsl::streaks) + program})
        .set("speed", speed);
}

} // namespace orbivane::graphics
