/*
 * Helpers shared by the layers of the map: they size backdrops to the screen, sway groups, squeeze
 * heights into the free band and add names. `fitHeights` only computes; it answers a `HeightFit`,
 * and the caller passes each height through `apply`. `addBackdrop` and `startDrift` instead leave
 * callbacks behind that go on adjusting the node they were given.
 */
#include "GameViews/Space/MapLayer.hpp"

#include "GameUi/Fade.hpp"
#include "Utils/ui/Label.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::space {

std::string galaxyImage(std::string_view name, std::string_view extension) {
    return "GameResources/interface/galaxy/" + std::string(name) + "@2x" + std::string(extension);
}

Color colorOf(const ColorFractions& fractions) {
    return {fractions[0], fractions[1], fractions[2]};
}

Image& addBackdrop(Group& group, const std::string& path, float overscan, Blend blend) {
    auto& image = group.add<Image>({.path = path, .width = screenW, .blend = blend});
    gameui::followScreen(image, [&image, overscan] {
        // At least 1, so that a picture without height cannot cause a division by zero.
        const float high = std::max(image.height(), 1.f);
        image.setScale(overscan * std::max(visibleW() / screenW, visibleH() / high));
    });
    return image;
}

void startDrift(Group& group) {
    constexpr float reach = 5;
    // In radians a frame; the two do not divide each other, so the path never seems to repeat.
    constexpr Vec2 pace{0.013f, 0.019f};
    // Home is the position at the time of this call, and each frame sets the position from it.
    // Place the group first: a later move is overwritten on the next frame.
    group.onFrame([&group, pace, home = group.position(), frame = 0.f]() mutable {
        ++frame;
        group.moveTo(home + Vec2{std::sin(pace.x * frame), std::sin(pace.y * frame)} * reach);
    });
}

HeightFit fitHeights(const std::vector<MapReach>& things) {
    // Heights grow downwards, so `lowest` is the smallest middle, the topmost thing. Nothing to
    // fit, or all of it inside the band, gives a fit whose `apply` changes nothing.
    if (things.empty())
        return {};
    float top = screenH;
    float bottom = 0;
    float lowest = screenH;
    for (const MapReach& thing : things) {
        top = std::min(top, thing.middle - thing.above);
        bottom = std::max(bottom, thing.middle + thing.below);
        lowest = std::min(lowest, thing.middle);
    }
    if (top >= mapTop && bottom <= mapBottom)
        return {.lowest = lowest, .shift = lowest};
    // Each pair, one above the other, must fit from the upper one's ring to the lower one's names.
    constexpr float room = mapBottom - mapTop;
    // With a room of 400, middles at 100 and 600 and reaches of 50, the scale is (400 - 50 - 50) /
    // 500 = 0.6. Things at equal heights are skipped, which also avoids dividing by zero; a lone
    // thing keeps scale 1 and is only moved.
    float scale = 1;
    for (const MapReach& upper : things)
        for (const MapReach& lower : things)
            if (lower.middle > upper.middle)
                scale = std::min(scale, (room - upper.above - lower.below) /
                                            (lower.middle - upper.middle));
    // A negative scale would turn the order round; at 0 all middles fall on one height.
    HeightFit fit{.lowest = lowest, .scale = std::max(scale, 0.f)};
    float highest = screenH;
    for (const MapReach& thing : things)
        highest = std::min(highest, fit.apply(thing.middle) - thing.above);
    // `highest` was measured with a shift of 0, so the difference is the whole shift. In the
    // example above it is 105 - (-50) = 155: the middles come to 155 and 455, and the reaches span
    // 105 to 505, exactly 400.
    fit.shift = mapTop - highest;
    return fit;
}

Node& addMapLabel(Group& group, const std::string& text, float y, float size, Color color) {
    constexpr float widest = 210;
    Node& label = ui::createText({.group = group,
                                  .text = text,
                                  .y = y,
                                  .size = size,
                                  .color = color,
                                  .font = pFont::panel,
                                  .maxWidth = widest,
                                  .shadow = ui::Shadow{.color = pColor::fade}});
    label.animateFrom({.time = 300ms, .alpha = 0});
    return label;
}

} // namespace orbivane::space
