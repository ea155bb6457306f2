/*
 * Dims an image block by block, each block having a fixed pseudo-random threshold.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {
namespace {

// At a value of 1 every block is bright, at 0.25 about a quarter are, and at 0 all are at half
// brightness. Alpha is left alone.
constexpr const char* program = R"(
vec4 effect(vec2 uv) {
    float chance = fract(sin(dot(floor(uv * blocks), vec2(12.9898, 78.233))) * 43758.5453);
    // Above 0, so that at the value 0 no block stays bright.
    float threshold = max(chance, 0.001);
    vec4 colour = texture(image, uv);
    return vec4(colour.rgb * (threshold <= value ? 1.0 : 0.5), colour.a);
}
)";

} // namespace

engine::Effect& applyPixelization(engine::Shape& shape, float blocks) {
    return apply(shape,
                 {.category = Category::filter,
                  .name = "pixelization",
                  .parameters = {{"blocks", Type::scalar, {1}}, {"value", Type::scalar, {1}}},
                  .source = program})
        .set("blocks", blocks);
}

} // namespace orbivane::graphics
