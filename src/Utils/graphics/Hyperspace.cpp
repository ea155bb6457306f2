/*
 * Draws a flight through a tunnel, using the red channel of the shape's image as noise for the
 * walls and adding rings and streaming stars.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

// Depth grows as 0.3 / r, so the centre looks far away; the early black return keeps r from
// dividing by zero, and a speed of 0 makes the whole shape black. `turn` spans 1 around the
// circle, and 10.0 * 0.2 makes that two whole repeats of the image, so ribbons meet where the
// angle wraps. Edges widen towards the centre, where the pattern is densest. Star density falls
// from 8 at speed 0 to 0.5 at speed 1.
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

    float depth = 0.3 / r + 3.0 * drift * time;
    float turn = atan(p.y, p.x) / 6.2832;
    // Ribbons wind along the wall, cut in three flat tones like the veils of the nebula.
    float ribbon = noiseAt(vec2(0.22 * depth, 10.0 * turn + 1.3 * depth));
    float edge = 0.012 + 0.002 / (r * r);
    vec3 color = color2.rgb * (0.16 + 0.24 * smoothstep(0.36 - edge, 0.36 + edge, ribbon));
    color = mix(color, 0.75 * color2.rgb, smoothstep(0.52 - edge, 0.52 + edge, ribbon));
    color = mix(color, 0.85 * color1.rgb, smoothstep(0.68 - edge, 0.68 + edge, ribbon));
    // The rings of the orbivane's beam rush past.
    float ring = abs(fract(1.5 * depth) - 0.5);
    color += 0.3 * color1.rgb * (1.0 - smoothstep(0.008, 0.008 + 0.002 / (r * r), ring));

    float star = streaks(2.0 * p, ((1.0 - speed) * 15.0 + 1.0) / 2.0);
    return vec4(min(color * smoothstep(0.06, 0.8, r) + min(star, 1.0) * r, 1.0), 1.0);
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
