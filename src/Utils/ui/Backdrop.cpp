#include "Utils/ui/Backdrop.hpp"

#include "Engine/Engine.hpp"

namespace orbivane::ui {
namespace {

/// Of a surface drawn edge to edge, whatever its rounding.
constexpr float slack = 1;

} // namespace

bool isBackdrop(const engine::Node& node, const Bounds& seen) {
    const Bounds screen = engine::Engine::current().screen();
    const Bounds whole = node.stageBounds();
    const bool runsOff = !screen.grown(slack).contains({whole.left, whole.top}) ||
                         !screen.grown(slack).contains({whole.right, whole.bottom});
    return seen.width() >= screen.width() - slack ||
           (runsOff && seen.height() > screen.height() / 2);
}

} // namespace orbivane::ui
