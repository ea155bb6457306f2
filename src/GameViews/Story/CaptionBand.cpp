/*
 * Builds the dark strip, its tap area, a caption layer and a next button, and swaps captions on
 * request. The tap area and the button share one callback, so either moves the comic on. The
 * caption layer is kept for the band's whole life, and only its contents are rebuilt. Later
 * changes of the visible screen reach the band through the function given to followScreen().
 */
#include "GameViews/Story/CaptionBand.hpp"

#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "Utils/ui.hpp"

namespace orbivane::story {
namespace {

// The band's origin is the middle of its lower edge.
constexpr float tapAreaHeight = 130;
constexpr float arrowWidth = 150;
constexpr float leftMargin = 50;
constexpr float avatarSide = 140;
constexpr float avatarRoom = 170;
constexpr float textPadding = 8;
constexpr Millis fadeTime = 300ms;

} // namespace

CaptionBand::CaptionBand(float height, const Callback& onTap)
    : Group({.x = centerX, .name = "band"}), _height(height) {
    alpha = 0;
    auto& strip = add<Rectangle>(
        {.height = height, .anchor = anchors::bottom, .color = colors::black.withAlpha(0.7f)});
    auto& tapArea = ui::createButton({.group = this,
                                      .name = "caption",
                                      .width = screenW,
                                      .height = tapAreaHeight,
                                      .align = anchors::bottom,
                                      .onpress = onTap});
    // Above the band's button.
    _caption = &add<Group>(); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    gameui::createOvalButton({.group = this,
                              .name = "next",
                              .x = (screenW - arrowWidth) / 2,
                              .y = -height / 2,
                              .icon = "arrow",
                              .onpress = onTap});
    gameui::followScreen(*this, [this, &strip, &tapArea] {
        // This is the visible lower edge: an originY() of -40 puts the band at screenH + 40.
        y = screenH - originY();
        strip.size.width = visibleW();
        // The button was laid out screenW wide, so it is stretched instead of resized: a visible
        // width of 1.2 times screenW gives a scale of 1.2.
        tapArea.xScale = visibleW() / screenW;
    });
}

void CaptionBand::showCaption(const ComicCaption& caption) {
    // Before the first caption there is nothing to fade out, so it is placed at once.
    if (_caption->children().empty())
        return place(caption);
    _caption->cancelAnimations();
    // The callback holds a copy of the caption, because the caller may pass a temporary that is
    // gone before the fade ends.
    _caption->animate(
        {.time = fadeTime, .alpha = 0, .easing = Easing::inQuad, .onComplete = [this, caption] {
             place(caption);
         }});
}

void CaptionBand::place(const ComicCaption& caption) {
    _caption->clear();
    // The fade out left the layer at 0, and the same layer is used again.
    _caption->alpha = 1;
    const bool hasSpeaker = !caption.avatar.empty();
    // The avatar, 140 wide, is centred in the leftmost 170, which leaves 15 on either side. Its
    // negative x scale mirrors it.
    if (hasSpeaker)
        ui::createImageRect({.group = _caption,
                             .image = caption.avatar,
                             .x = (avatarRoom - screenW) / 2,
                             .y = -textPadding,
                             .width = avatarSide,
                             .height = avatarSide,
                             .align = anchors::bottom,
                             .scale = {-1, 1},
                             .showsAThing = true,
                             .name = "avatar"});
    // The text fills what lies between `left` and the arrow's 150. With a speaker it is screenW -
    // 320 wide and centred at 10; without one, screenW - 200 wide and centred at -50.
    const float left = hasSpeaker ? avatarRoom : leftMargin;
    ui::createText({.group = _caption,
                    .text = caption.text,
                    .x = (left - arrowWidth) / 2,
                    .y = -_height / 2,
                    .width = screenW - left - arrowWidth,
                    .size = 32,
                    .color = pColor::white,
                    .font = pFont::dialog,
                    .text_align = TextAlign::center,
                    .maxHeight = _height - textPadding});
}

} // namespace orbivane::story
