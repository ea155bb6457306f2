#include "GameViews/Space/PlanetSystemSunView.hpp"

#include "GameViews/Space/MapLayer.hpp"
#include "Utils/graphics/Shaders.hpp"

namespace orbivane::space {
namespace {

/// No larger than the glow, and round: every pixel filled runs the effect.
constexpr float sunSide = 500;
constexpr float companionSide = 230;
constexpr Vec2 companionOffset{-20, -175};

} // namespace

void addSuns(Group& group, const PlanetSystem& system) {
    float place = 0;
    for (const SunColors& suns : system.colors()) {
        const float side = place == 0 ? sunSide : companionSide;
        auto& sun = group.add<Rectangle>({.width = side, .height = side});
        sun.isRound = true;
        sun.moveTo(sunPlace + companionOffset * place++);
        graphics::applySun(sun, colorOf(suns.main), colorOf(suns.secondary));
    }
}

} // namespace orbivane::space
