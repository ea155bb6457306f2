#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

constexpr const char* program = R"(
vec4 effect(vec2 uv) {
    float density = params[0][0], speed = params[1][1], opacity = params[2][0];
    float cloud = 3.0 * (octaves(vec2(10.0 * (uv.x + time * speed), 5.0 * uv.y)) + density);
    // Without alpha, a premultiplied colour is added to the ground.
    return vec4(opacity * cloudColor.rgb * clamp(cloud, 0.0, 1.0), 0.0);
}
)";

} // namespace

engine::Effect& applyClouds(engine::Shape& shape, const PlanetParams& params,
                            engine::Color cloudColor) {
    return apply(shape, {.name = "clouds",
                         .isTimeDependent = true,
                         .parameters = planetParameters(),
                         .source = std::string(glsl::noise) + program})
        .set("params", params)
        .set("cloudColor", cloudColor);
}

} // namespace orbivane::graphics
