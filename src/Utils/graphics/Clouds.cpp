/*
 * Fills a shape with a sheet of drifting clouds, cut from layered noise and tinted by the given
 * colour.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

// The three cover weights add up to 1, and the colour is multiplied by the cover along with the
// alpha. Opacity is tripled and capped at 0.85, so values above about 0.283 change nothing.
constexpr const char* program = R"(
vec4 effect(vec2 uv) {
    float density = params[0][0], speed = params[1][1], opacity = params[2][0];
    float cloud = octaves(vec2(5.0 * (uv.x + time * speed), 6.0 * uv.y)) + density;
    // Two flat layers, as on the globes, in a thin haze.
    float cover = 0.12 * smoothstep(0.05, 0.2, cloud) + 0.53 * smoothstep(0.2, 0.206, cloud)
                + 0.35 * smoothstep(0.27, 0.276, cloud);
    vec3 sunlit = mix(cloudColor.rgb, vec3(1.0), 0.6);
    return vec4(sunlit, 1.0) * cover * min(3.0 * opacity, 0.85);
}
)";

} // namespace

engine::Effect& applyClouds(engine::Shape& shape, const PlanetParams& params,
                            engine::Color cloudColor) {
    // The noise source goes first because the program calls its `octaves`.
    return apply(shape, {.name = "clouds",
                         .isTimeDependent = true,
                         .parameters = planetParameters(),
                         .source = std::string(glsl::noise) + program})
        .set("params", params)
        .set("cloudColor", cloudColor);
}

} // namespace orbivane::graphics
