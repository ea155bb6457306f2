/*
 * Decorates the map with a selection ring made of two masked pictures that turn endlessly, and
 * with a rectangle on which the cloud shader draws. Both functions add to the caller's group and
 * return what they added, so that the caller can remove it.
 */
#include "GameUi/MapDecorations.hpp"

#include "Utils/Common.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::gameui {

namespace {

constexpr float smallestRing = 96;
constexpr float maskWidth = 256;

struct RingLayer {
    std::string name;
    float alpha;
    float maskScale;
    float turn;
    Millis period;
};

} // namespace

engine::Group& circleSelect(const SelectionRingOptions& options) {
    // The lower limit also keeps the roots below real: r - 84 is at least 12.
    const float r = std::max(options.r, smallestRing);
    // Each mask is scaled to the picture's width, less a small inset that grows with r. At r = 128
    // the plain scale is 0.5, and the layers get about 0.483 and 0.472.
    const RingLayer layers[] = {
        {"timer-p1", options.alpha, r / maskWidth - r * 0.0005f * std::sqrt(r - 84) / 25, 360, 6s},
        {"timer-p2", options.alpha / 2, r / maskWidth - std::sqrt(r - 24) / 55 * 0.15f, -720, 14s},
    };

    auto& ring = options.group.add<engine::Group>({.x = options.x, .y = options.y});
    for (const RingLayer& layer : layers) {
        const std::string stem = "GameResources/interface/" + layer.name;
        auto& image = ring.add<engine::Image>({.path = stem + "@2x.png",
                                               .width = r,
                                               .height = r,
                                               .alpha = layer.alpha,
                                               .blend = options.blend});
        image.setMask(stem + "m@2x.png", layer.maskScale);
        // Each period covers whole turns, one in 6 s and two the other way in 14 s, so the picture
        // does not jump when the animation starts again.
        image.animate(
            {.time = layer.period, .rotation = layer.turn, .iterations = engine::Tween::endless});
    }
    return ring;
}

engine::Rectangle& createCloud(engine::Group& group, const graphics::PlanetParams& params,
                               Color cloudColor) {
    auto& clouds = group.add<engine::Rectangle>(
        {.x = centerX, .y = centerY, .width = visibleW(), .height = visibleH()});
    graphics::applyClouds(clouds, params, cloudColor);
    return clouds;
}

} // namespace orbivane::gameui
