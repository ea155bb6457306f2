/*
 * Draws the alert or the activity indicator that `native()` currently holds, over a veil that
 * blocks touches to what lies beneath. Nothing is updated in place: each change of that state and
 * each resize clears the group and builds it anew. An alert takes precedence over the indicator. A
 * tapped button or the back key hands the index of the answer back to `native()`.
 */
#include "Engine/Widgets/NativeOverlay.hpp"

#include "Engine/Display.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"

namespace engine {
namespace {

constexpr float alertWidth = 640;
constexpr float padding = 32;
// Also the radius of the plate's corners and the inset of a caption in its button, so a change
// here alters more than the spacing.
constexpr float gap = 20;
constexpr float buttonHeight = 68;
constexpr float titleSize = 34;
constexpr float bodySize = 28;

constexpr Color veilColor = Color::hex(0x0c0920, 0.65f);
constexpr Color plateColor = Color::hex(0x1b213d);
constexpr Stroke plateRim{4, Color::hex(0x3f7890)};
constexpr Color titleColor = Color::hex(0xb1e15f);
constexpr Color bodyColor = Color::hex(0xcfcca7);
constexpr Gradient buttonFace{Color::hex(0xfff8e2), Color::hex(0xdccaa0)};
constexpr Color ink = Color::hex(0x1b1430);

/// Answers where the next thing starts.
float addParagraph(Group& sheet, float top, const std::string& text, float size, Color color) {
    // An empty text adds neither a line nor a gap, so what follows moves up into its place.
    if (text.empty())
        return top;
    const auto& paragraph = sheet.add<Text>({.text = text,
                                             .y = top,
                                             .size = size,
                                             .color = color,
                                             .anchor = anchors::top,
                                             .width = alertWidth - 2 * padding,
                                             .align = TextAlign::center});
    return top + paragraph.height() + gap;
}

void addButtons(Group& sheet, float top, const std::vector<std::string>& captions) {
    const float room = alertWidth - 2 * padding;
    // One gap is added to the room because the last button has none after it. Two captions share
    // 576: the pitch is 298, the width 278, and the centres lie at -149 and 149 from the sheet's
    // middle.
    const float pitch = (room + gap) / static_cast<float>(captions.size());
    const float width = pitch - gap;
    for (int index = 0; index < std::ssize(captions); ++index) {
        auto& button =
            sheet.add<Group>({.x = (width - room) / 2 + pitch * static_cast<float>(index),
                              .y = top + buttonHeight / 2,
                              .name = "alert-" + std::to_string(index + 1)});
        button.add<Rectangle>({.width = width,
                               .height = buttonHeight,
                               .cornerRadius = buttonHeight / 2,
                               .gradient = buttonFace,
                               .stroke = {3, ink}});
        button
            .add<Text>(
                {.text = captions[static_cast<std::size_t>(index)], .size = bodySize, .color = ink})
            .shrinkToFit({width - 2 * gap, buttonHeight});
        // Answers count from 0, while the names above count from 1.
        button.onTap([index] { native().answerAlert(index); });
    }
}

} // namespace

NativeOverlay::NativeOverlay() {
    // Nothing is built yet: the overlay stays empty until one of these two signals fires.
    native().changed.connect(*this, [this] { rebuild(); });
    Engine::current().resized.connect(*this, [this] { rebuild(); });
}

void NativeOverlay::rebuild() {
    clear();
    const Alert* alert = native().currentAlert();
    if (!alert && !native().activityIndicatorShown())
        return;

    Engine& engine = Engine::current();
    // Added first, so that the sheet or the ring lies above it. It covers the whole screen, while
    // they are centred in the content area.
    auto& veil = add<Rectangle>(engine.screen(), veilColor);
    veil.blocksTouches = true;
    // The back key gives an alert its last answer, which is the one that changes nothing.
    veil.onKey([last = alert ? std::ssize(alert->buttons) - 1 : 0](const Key& key) {
        // The answer is given when the key is released, not when it is pressed.
        if (key.name == "back" && !key.isDown())
            native().answerAlert(static_cast<int>(last));
        return key.name == "back" || key.name == "enter";
    });
    if (alert)
        addAlert(*alert, engine.content().center());
    else
        addIndicator(engine.content().center());
}

void NativeOverlay::addAlert(const Alert& alert, Vec2 centre) {
    auto& sheet = add<Group>();
    float top = addParagraph(sheet, padding, alert.title, titleSize, titleColor);
    top = addParagraph(sheet, top, alert.message, bodySize, bodyColor) + gap / 2;
    addButtons(sheet, top, alert.buttons);

    // The height is known only once the texts are laid out, so the plate is added last and then
    // sent behind them. With both texts empty, `top` is 32 + 10 = 42 and the plate is 42 + 68 + 32
    // = 142 high.
    const float height = top + buttonHeight + padding;
    sheet
        .add<Rectangle>({.width = alertWidth,
                         .height = height,
                         .cornerRadius = gap,
                         .anchor = anchors::top,
                         .color = plateColor,
                         .stroke = plateRim})
        .toBack();
    sheet.moveTo({centre.x, centre.y - height / 2});
}

void NativeOverlay::addIndicator(Vec2 centre) {
    constexpr int dots = 10;
    constexpr float ringRadius = 36;
    constexpr float dotRadius = 7;
    auto& ring = add<Group>({centre.x, centre.y, "activity-indicator"});
    for (int dot = 1; dot <= dots; ++dot) {
        // The share sets both the angle and the opacity: the fifth dot sits at 180 degrees, at
        // (-36, 0), half transparent, and the tenth closes the circle at (36, 0), fully opaque.
        // Turning the ring makes this fading tail run round.
        const float share = static_cast<float>(dot) / dots;
        const Vec2 place = Transform::of({}, 360 * share).apply(Vec2{ringRadius, 0});
        ring.add<Circle>(
            {.x = place.x, .y = place.y, .radius = dotRadius, .color = bodyColor, .alpha = share});
    }
    ring.animate({.time = 1s, .rotation = 360, .iterations = Tween::endless});
}

} // namespace engine
