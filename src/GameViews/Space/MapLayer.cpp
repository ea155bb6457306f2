#include "GameViews/Space/MapLayer.hpp"

#include "GameUi/Fade.hpp"
#include "Utils/ui/Label.hpp"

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
        const float high = std::max(image.height(), 1.f);
        image.setScale(overscan * std::max(visibleW() / screenW, visibleH() / high));
    });
    return image;
}

void startDrift(Group& group) {
    constexpr float reach = 5;
    // In radians a frame; the two do not divide each other, so the path never seems to repeat.
    constexpr Vec2 pace{0.013f, 0.019f};
    group.onFrame([&group, pace, home = group.position(), frame = 0.f]() mutable {
        ++frame;
        group.moveTo(home + Vec2{std::sin(pace.x * frame), std::sin(pace.y * frame)} * reach);
    });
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
