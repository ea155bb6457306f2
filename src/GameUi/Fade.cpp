/*
 * Keeps a one-colour sheet as large as the screen and fades it through its alpha; followScreen
 * supplies the size, so the constructor gives none.
 */
#include "GameUi/Fade.hpp"

#include "Engine/Engine.hpp"

namespace orbivane::gameui {

Fade::Fade(Color fill) : Rectangle({.x = centerX, .y = centerY, .color = fill, .alpha = 0}) {
    followScreen(*this, [this] { size = {wideWidth(), visibleH()}; });
}

void Fade::fadeTo(float opacity, Millis time, Millis delay) {
    // Otherwise a fade still running or waiting would pull at the same alpha, as when hide soon
    // follows show.
    cancelAnimations();
    animate({.time = time, .delay = delay, .alpha = opacity});
}

Fade& createFade(const FadeOptions& options) {
    return options.group->add<Fade>(options.color);
}

float wideWidth() {
    // With originX() at -50 this is screenW + 200.
    return screenW - 4 * originX();
}

void followScreen(const Owner& owner, const Callback& layOut) {
    layOut();
    engine::Engine::current().resized.connect(owner, layOut);
}

} // namespace orbivane::gameui
