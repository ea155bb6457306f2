#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

constexpr const char* program = R"(
const float drift = 0.5;

float noiseAt(vec2 p) {
    return textureLod(image, fract(0.2 * p), 0.0).r;
}

vec4 effect(vec2 uv) {
    vec2 p = centered(uv);
    float r = speed * length(p);
    if (r < 1e-3)
        return vec4(0.0, 0.0, 0.0, 1.0);

    vec2 wall = abs(vec2(0.1 / (r * r) + drift * time, 3.0 * atan(p.y, p.x) / 3.1416));
    vec3 color = color1.rgb * noiseAt(wall)
               + 1.5 * color2.rgb * noiseAt(0.7 * (1.0 - wall) - vec2(drift * time, 0.0));
    float star = streaks(2.0 * p, ((1.0 - speed) * 15.0 + 1.0) / 2.0);
    // Bright walls keep their hue instead of burning out to white.
    color *= 1.2 * r;
    color /= 1.0 + 0.9 * max(color.r, max(color.g, color.b));
    return vec4(min(color + min(star, 1.0) * r, 1.0), 1.0);
}
)";

} // namespace

engine::Effect& applyHyperspace(engine::Shape& shape, engine::Color color1, engine::Color color2,
                                float speed) {
    return apply(shape, {.category = Category::filter,
                         .name = "anotherDimension",
                         .isTimeDependent = true,
                         .parameters = {{"speed", Type::scalar, {1}},
                                        {"color1", Type::color, {1, 0, 0, 1}},
                                        {"color2", Type::color, {1, 1, 0, 1}}},
                         .source = std::string(glsl::centered) + glsl::streaks + program})
        .set("speed", speed)
        .set("color1", color1)
        .set("color2", color2);
}

} // namespace orbivane::graphics
