/*
 * Draws one texture as a strip whose columns are turned round sideways by `shift`, with one quad
 * when nothing wraps and two when something does.
 */
#include "GameViews/Runner/WrappedStrip.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Render/Painter.hpp"

#include <cmath>

namespace orbivane::runner {

WrappedStrip::WrappedStrip(const std::string& path, engine::Size size)
    : size(size), _texture(engine::Engine::current().textures().get(path)) {}

std::optional<engine::Bounds> WrappedStrip::extent() const {
    return engine::Bounds::centered(size);
}

void WrappedStrip::draw(engine::Painter& painter) {
    const engine::Bounds box = engine::Bounds::centered(size);
    if (!_texture || !painter.sees(box))
        return;
    // The picture's column `start` comes first, at the strip's left edge.
    const float start = shift - std::floor(shift);
    // With a `start` of 0.25 and a box 400 wide, the first quad shows columns 0.25 to 1 on the
    // left 300, and the second shows 0 to 0.25 on the last 100.
    const float seam = box.left + (1 - start) * box.width();
    painter.quad(_texture, engine::Bounds{box.left, box.top, seam, box.bottom}.corners(),
                 engine::Bounds{start, 0, 1, 1}.corners());
    if (start > 0)
        painter.quad(_texture, engine::Bounds{seam, box.top, box.right, box.bottom}.corners(),
                     engine::Bounds{0, 0, start, 1}.corners());
}

} // namespace orbivane::runner
