/*
 * Renders a turning globe on a flat shape by casting a ray per pixel at a unit sphere, then adds
 * relief, night, clouds and a glow of air. The surface image wraps around the sphere by longitude
 * and latitude, and the cloud layer is a slightly larger shell tested along the same ray.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

// `ground` is the discriminant of the ray and the sphere: positive on the disc, 0 at its rim,
// negative outside. At the centre b is -3.5 and ground is 1, so the normal is (0, 0, 1), facing
// the eye. `inside` smooths the rim over about a pixel by means of fwidth, and the halo ends where
// ground reaches -0.55. The square root is clamped at 0 so that pixels beside the disc still get a
// normal. The result's alpha is `inside` alone, so glow and clouds beyond the rim carry colour
// with no alpha.
constexpr const char* program = R"(
const vec3 eye = vec3(0.0, 0.0, 3.5);
const float cloudShadow = 0.3;
const float backClouds = 0.3;
const float reliefDepth = 0.12;
const vec3 night = vec3(0.114, 0.086, 0.314);
const vec3 limbLight = vec3(0.92, 1.0, 0.96);
const vec3 air = vec3(0.3, 0.7, 1.0);

// Where a point of the unit sphere lies on the map; a speed of 0.5 stands still.
vec2 mapPoint(vec3 n, float speed) {
    return vec2(0.5 + atan(n.x, n.z) / 6.2831 - 0.5 * (speed - 0.5) * time,
                1.0 - acos(clamp(n.y, -1.0, 1.0)) / 3.1416);
}

// Clouds are cut in two flat layers; a density of 1 covers half of the sky.
float cloudAt(vec3 n) {
    float density = params[0][0], speed = params[1][1];
    float cloud = octaves(vec2(16.0, 22.0) * mapPoint(n, speed)) + 0.3 * (density - 1.0);
    return 0.6 * smoothstep(0.0, 0.015, cloud) + 0.4 * smoothstep(0.06, 0.075, cloud);
}

// Night falls in two hard steps, as on the painted planets.
vec3 lit(vec3 color, float facing) {
    float dusk = 1.0 - smoothstep(0.3, 0.33, facing), dark = 1.0 - smoothstep(0.0, 0.03, facing);
    return mix(color, night, 0.38 * dusk + 0.33 * dark);
}

vec4 effect(vec2 uv) {
    float lightSide = params[0][2], turnSpeed = params[1][0];
    float cloudHeight = params[1][2], cloudAlpha = min(2.0 * params[2][0], 0.95);

    // A ray meets a sphere where `reach` plus its squared radius is positive.
    vec3 ray = normalize(vec3(2.0 * uv - 1.0, -2.5));
    float b = dot(eye, ray);
    float reach = b * b - dot(eye, eye);
    float ground = reach + 1.0, shell = ground + 0.5 * cloudHeight;
    float inside = clamp(0.5 + ground / max(fwidth(ground), 1e-5), 0.0, 1.0);
    float halo = clamp(1.0 + ground / 0.55, 0.0, 1.0);
    if (halo <= 0.0)
        return vec4(0.0);

    // Beside the disc, the nearest point of the limb stands in for the ground.
    vec3 normal = normalize(eye - (b + sqrt(max(ground, 0.0))) * ray);
    vec3 light = normalize(vec3(4.0 * lightSide - 2.0, 0.0, 1.0));
    vec2 place = fract(mapPoint(normal, turnSpeed));
    vec3 surface = textureLod(image, place, 0.0).rgb;
    vec3 relief = textureLod(image2, place, 0.0).rgb - 0.5;
    float facing = dot(normal, light);

    vec4 clouds = vec4(0.0);
    if (cloudAlpha > 0.0 && shell > 0.0) {
        vec3 front = normalize(eye - (b + sqrt(shell)) * ray);
        vec3 back = normalize(eye - (b - sqrt(shell)) * ray);
        // One look-up gives the shadow on the ground, or beside it the clouds of the far side.
        float beyond = cloudAlpha * cloudAt(ground > 0.0 ? normal : back);
        float cover = cloudAlpha * cloudAt(front);
        surface = mix(surface, night, cloudShadow * beyond);
        cover = max(cover, backClouds * beyond * (1.0 - inside)) * smoothstep(0.0, 0.06, shell);
        clouds = vec4(lit(cloudColor.rgb, dot(front, light)), 1.0) * cover;
    }

    float sunlit = smoothstep(-0.3, 0.7, facing);
    vec3 color = lit(surface, facing - reliefDepth * dot(relief, light));
    float limb = 1.0 - smoothstep(0.0, 0.015, ground - 0.14 * (facing - 0.2));
    color = mix(color, limbLight, 0.7 * limb);
    color = color * inside + air * halo * halo * halo * (0.15 + 0.4 * sunlit) * (1.0 - inside);
    return vec4(color * (1.0 - clouds.a) + clouds.rgb, inside);
}
)";

} // namespace

// The program takes the light's side from params[0][2]: 0.5 lights the globe from the front, while
// 0 and 1 move the light to x = -2 and 2. Cloud alpha is twice params[2][0], capped at 0.95, and
// at 0 the cloud work is skipped.
engine::Effect& applyPlanet(engine::Shape& shape, const std::string& surface,
                            const PlanetParams& params, engine::Color cloudColor) {
    // The same picture serves twice: as `image` it gives the surface colour, and as `image2` its
    // colours less 0.5 tilt the shading, as if they were slopes.
    shape.setImages(surface, surface);
    return apply(shape, {.category = Category::composite,
                         .name = "planet",
                         .isTimeDependent = true,
                         .parameters = planetParameters(),
                         .source = std::string(glsl::noise) + program})
        .set("params", params)
        .set("cloudColor", cloudColor);
}

} // namespace orbivane::graphics
