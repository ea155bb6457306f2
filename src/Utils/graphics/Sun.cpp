/*
 * Paints a sun from the back to the front: a glow, two rings of flame tongues, then a boiling
 * disc, each layer mixed over the last with edges one pixel soft.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

// Distances are in disc radii, so the disc ends at r = 1 and the glow at 1 / 0.343, about 2.9. The
// cut at 1.6 must stay beyond the longest tongue, 1.14 + 0.3 + 0.12 = 1.56. The factors 5.5 and
// 8.5 give 11 and 17 tongues; halves join up where `atan` jumps by a full turn, because `abs`
// drops the sign. `fwidth` comes before the early returns, since derivatives are undefined in
// branches that neighbouring pixels do not share.
constexpr const char* program = R"(
// The sun's radius, and the distances from which its disc and its glow are seen.
const float R = 1.2;
const float planetD = 7.0;
const float glowD = 8.0;
const float discRadius = 2.0 * R / planetD;
const vec3 whiteHeat = vec3(1.0, 0.98, 0.9);

vec4 over(vec4 below, vec3 color, float cover) {
    return mix(below, vec4(color, 1.0), cover);
}

// Three tones that boil slowly over a ball.
vec3 disc(vec2 p, float r) {
    float bulge = sqrt(max(1.0 - r * r, 0.0));
    vec2 onBall = p / (0.7 + bulge);
    float boil = valueNoise(5.0 * onBall + vec2(0.12 * time, 0.0))
               + 0.6 * valueNoise(9.0 * onBall - vec2(0.1, 0.2) * time);
    float heat = bulge + 0.14 * boil;
    vec3 color = mix(mainColor.rgb, secondaryColor.rgb, 0.3);
    color = mix(color, mix(mainColor.rgb, whiteHeat, 0.25), smoothstep(0.4, 0.42, heat));
    color = mix(color, mix(mainColor.rgb, whiteHeat, 0.6), smoothstep(0.68, 0.7, heat));
    return mix(color, whiteHeat, smoothstep(0.88, 0.9, heat));
}

vec4 effect(vec2 uv) {
    vec2 p = centered(uv) / discRadius;
    float r = length(p);
    float pixel = fwidth(r);
    float fade = 1.0 - r * discRadius;
    if (fade <= 0.0)
        return vec4(0.0);

    vec3 flame = mix(mainColor.rgb, secondaryColor.rgb, 0.55);
    float glow = fade * fade * glowD / (glowD + r * r);
    vec4 color = vec4(1.5 * glow * mix(secondaryColor.rgb, mainColor.rgb, fade * fade), 0.0);
    if (r > 1.6)
        return color;

    // Two rings of tongues, swept to one side like the crew's vanes.
    float angle = atan(p.y, p.x + 1e-6) + 0.45 * r;
    float outer = 1.0 - abs(sin(5.5 * angle + 0.25 * time));
    float inner = 1.0 - abs(sin(8.5 * angle - 0.35 * time));
    outer = 1.14 + outer * (0.3 + 0.12 * sin(3.0 * angle + 0.9 * time));
    inner = 1.05 + inner * (0.16 + 0.06 * sin(5.0 * angle - 1.3 * time));
    color = over(color, flame, 0.4 * smoothstep(-pixel, pixel, outer - r));
    color = over(color, flame, 0.85 * smoothstep(-pixel, pixel, inner - r));
    return over(color, disc(p, r), smoothstep(-pixel, pixel, 1.0 - r));
}
)";

} // namespace

engine::Effect& applySun(engine::Shape& shape, engine::Color mainColor,
                         engine::Color secondaryColor) {
    // The colours passed in replace the defaults declared here, through the two `set` calls.
    return apply(shape, {.name = "sun",
                         .isTimeDependent = true,
                         .parameters = {{"mainColor", Type::color, {0, 1, 0, 1}},
                                        {"secondaryColor", Type::color, {1, 0, 0, 1}}},
                         .source = std::string(glsl::noise) + glsl::centered + program})
        .set("mainColor", mainColor)
        .set("secondaryColor", secondaryColor);
}

} // namespace orbivane::graphics
