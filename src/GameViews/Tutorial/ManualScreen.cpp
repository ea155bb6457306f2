/*
 * Builds a guide screen as one group of layers: a clear sheet that blocks touches, the veil with
 * its windows cut out, the tap areas and the title. The order in which they are added matters,
 * since later layers lie over earlier ones. A tap on an area with a callback removes the whole
 * group and then runs the callback. A caller may hold the finished screen back, which stops its
 * fade and starts it afresh later.
 */
#include "GameViews/Tutorial/ManualScreen.hpp"

#include "GameUi/Fade.hpp"
#include "Utils/ui/Button.hpp"

#include <cmath>

namespace orbivane::tutorial {
namespace {

constexpr Color veilColor = colors::black.withAlpha(0.8f);
constexpr float ringWidth = 3;
constexpr Millis pulseTime = 1400ms;
constexpr Millis fadeTime = 150ms;
constexpr float fadeFrom = 0.3f;
/// A square window fades into the veil over its edge, so that it reads as light on what it shows,
/// not as a veil drawn only half way: each step of the edge takes this share of what is left.
constexpr int edgeSteps = 24;
// The 24 steps reach 24 * 4 = 96 points beyond the box. Each leaves 0.9 of the veil, so next to
// the box about 0.9^24, or 8 percent, of it remains.
constexpr float edgeStep = 4;
constexpr float edgeShare = 0.1f;
/// Reaches past every margin that a display can add.
constexpr Bounds everywhere = Bounds{0, 0, screenW, screenH}.grown(4 * screenW);

engine::Shape& addOutline(Group& group, const ManualWindow& window, Color fill) {
    auto& shape = group.add<Rectangle>(window.box, fill);
    if (window.isRound)
        shape.cornerRadius = window.box.width() / 2;
    return shape;
}

void addVeil(Group& screen, const std::vector<ManualWindow>& windows) {
    // The veil is composed in a snapshot so that the erasing shapes cut holes in the veil alone
    // and not in the board beneath it.
    auto& veil = screen.add<engine::Snapshot>({.x = centerX, .y = centerY, .name = "veil"});
    gameui::followScreen(veil, [&veil] { veil.size = {visibleW(), visibleH()}; });
    // The snapshot's own origin is its centre, so the sheet is shifted back by half a screen and
    // the windows can be drawn in screen coordinates.
    auto& sheet = veil.add<Group>({.x = -centerX, .y = -centerY});
    sheet.add<Rectangle>(everywhere, veilColor);
    for (const ManualWindow& window : windows) {
        if (!window.isRound)
            for (int step = edgeSteps; step > 0; --step)
                sheet
                    .add<Rectangle>(window.box.grown(step * edgeStep),
                                    colors::white.withAlpha(edgeShare))
                    .blend = Blend::erase;
        addOutline(sheet, window, colors::white).blend = Blend::erase;
    }
}

/// A pulsing ring asks for the tap.
void addRing(Group& screen, const ManualWindow& window) {
    auto& ring = addOutline(screen, window, colors::clear);
    ring.stroke = {ringWidth, pColor::yellow};
    ring.animate(
        {.time = pulseTime, .iterations = engine::Tween::endless, .onUpdate = [&ring](float share) {
             // The alpha runs from 1 down to 0.3 at half time and back to 1, so the endless
             // repeats join without a jump.
             ring.alpha = 0.65f + 0.35f * std::cos(2 * engine::pi * share);
         }});
}

void addTapArea(Group& screen, const std::string& name, const Bounds& box,
                const Callback& callback) {
    // Without a callback no button is made, and a tap falls to the layer below: the area over the
    // whole veil if that has a callback, otherwise the clear sheet that blocks it.
    if (!callback)
        return;
    ui::createButton({.group = screen,
                      .name = name,
                      .x = box.center().x,
                      .y = box.center().y,
                      .width = box.width(),
                      .height = box.height(),
                      .onpress = [&screen, callback] {
                          // The screen goes first, so that a callback which puts up the next
                          // screen does not find this one still standing.
                          screen.remove();
                          callback();
                      }});
}

constexpr const char* titleName = "title";

void fadeIn(Group& screen) {
    screen.animateFrom({.time = fadeTime, .alpha = fadeFrom});
    // The words come once the veil is dark behind them: no figure of the board crosses them.
    if (Node* title = screen.find(titleName))
        title->animateFrom({.time = fadeTime, .delay = fadeTime, .alpha = 0});
}

} // namespace

Group& addManualScreen(Group& group, const ManualOptions& options) {
    auto& screen = group.add<Group>({.name = "manual"});
    screen.add<Rectangle>(everywhere, colors::clear).blocksTouches = true;
    addVeil(screen, options.windows);
    addTapArea(screen, "guide", everywhere, options.callback);
    // The windows' areas come after the one that covers the whole veil, so inside a window its own
    // callback wins over the veil's.
    for (const ManualWindow& window : options.windows) {
        if (window.callback && window.isRound)
            addRing(screen, window);
        addTapArea(screen, "guide", window.box, window.callback);
    }
    ui::createText({.group = screen,
                    .text = options.title,
                    .x = options.titleBox.center().x,
                    .y = options.titleBox.center().y,
                    .width = options.titleBox.width(),
                    .size = 30,
                    .color = pColor::yellow,
                    .text_align = TextAlign::center,
                    .maxHeight = options.titleBox.height(),
                    .shadow = ui::Shadow{},
                    .name = titleName});
    fadeIn(screen);
    return screen;
}

Callback holdManualScreen(Group& screen) {
    // The fade that addManualScreen began has to be stopped, and the title set back to 1, because
    // fadeIn animates from a low alpha towards the value that it finds.
    screen.cancelAnimations();
    if (Node* title = screen.find(titleName)) {
        title->cancelAnimations();
        title->alpha = 1;
    }
    screen.alpha = 0;
    // The handle lets the callback do nothing if the screen has been removed in the meantime.
    return [screen = Handle<Group>(screen)] {
        if (screen) {
            screen->alpha = 1;
            fadeIn(*screen);
        }
    };
}

} // namespace orbivane::tutorial
