/*
 * Builds a system's stars from five tinted images each, laid over one another with additive
 * blending, and turns some of them a little every frame. The first star stands in the middle at
 * full size, a further one beside it and smaller.
 */
#include "GameViews/Space/StarSprite.hpp"

#include "GameViews/Space/MapLayer.hpp"

#include <cmath>

namespace orbivane::space {
namespace {

constexpr Vec2 companionOffset{26, 18};
constexpr float companionScale = 0.7f;

/// `seed` sets a star's pace apart from its neighbours'.
void addStar(Group& star, const SunColors& suns, int seed) {
    const auto addLight = [&star](const char* image, float side, const ColorFractions& tint) {
        return &star.add<Image>({.path = galaxyImage(image),
                                 .width = side,
                                 .height = side,
                                 .color = colorOf(tint),
                                 .blend = Blend::add});
    };
    addLight("star-1", 100, suns.main);
    Image* spikes = addLight("star-2", 135, suns.main);
    Image* corona = addLight("star-3", 150, suns.secondary);
    addLight("star-4", 150, suns.secondary);
    Image* sparks = addLight("star-5", 100, suns.secondary);

    // In degrees a frame
    const float forwards = 0.01f * float(3 + seed % 5);
    // Seed 7 gives 0.05 forwards and 0.05 backwards, so the sparks turn back by 0.1 degrees a
    // frame.
    const float backwards = 0.01f * float(2 + seed % 4);
    star.onFrame([=, frame = 0.f]() mutable {
        ++frame;
        spikes->rotation = forwards * frame;
        corona->rotation = -backwards * frame;
        sparks->rotation = -(forwards + backwards) * frame;
        // Swings between 0.5 and 1; the seed also shifts the start, so neighbours do not twinkle
        // together.
        sparks->alpha = 0.75f + 0.25f * std::sin(2 * forwards * frame + float(seed));
    });
}

} // namespace

Group& addStarSprite(Group& group, const PlanetSystem& system) {
    auto& sprite = group.add<Group>();
    for (const SunColors& suns : system.colors()) {
        // Counted before the star is added, so the first gets 0 and no offset.
        const int place = int(sprite.childCount());
        auto& star = sprite.add<Group>();
        star.moveTo(companionOffset * float(place));
        star.setScale(place == 0 ? 1 : companionScale);
        addStar(star, suns, system.viewParams().positionIndex + place);
    }
    return sprite;
}

} // namespace orbivane::space
