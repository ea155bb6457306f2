/*
 * Shifts the shape's image sideways and wraps it around: with x at 0.25, the point at 0.9 shows
 * the image at 0.15, because `fract` drops the whole part of 1.15.
 */
#include "Utils/graphics/Program.hpp"

namespace orbivane::graphics {

namespace {

constexpr const char* program = R"(
vec4 effect(vec2 uv) {
    // The gradients of the unwrapped coordinates keep the seam from picking a blurred level.
    return textureGrad(image, vec2(fract(uv.x + x), uv.y), dFdx(uv), dFdy(uv));
}
)";

} // namespace

engine::Effect& applyOffset(engine::Shape& shape, float x) {
    return apply(shape, {.category = Category::filter,
                         .name = "offset",
                         .parameters = {{"x", Type::scalar, {0}}},
                         .source = program})
        .set("x", x);
}

} // namespace orbivane::graphics
