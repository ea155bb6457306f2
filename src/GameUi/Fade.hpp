/// The sheet that dims the whole visible screen behind a window, or blacks it out.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

struct FadeOptions {
    ui::Parent group = {};
    Color color = pColor::shadow;
};

/// It starts fully transparent, and follows the size of the screen.
class Fade : public Rectangle {
public:
    explicit Fade(Color fill);

    void show(Millis time = 100ms, Millis delay = 10ms) { fadeTo(1, time, delay); }
    void hide(Millis time = 100ms, Millis delay = 10ms) { fadeTo(0, time, delay); }

private:
    void fadeTo(float opacity, Millis time, Millis delay);
};

Fade& createFade(const FadeOptions& options);

/// The width of whatever must reach past both sides of the visible screen.
float wideWidth();

/// Calls `layOut` now, and again whenever the screen changes its shape while `owner` lives.
void followScreen(const Owner& owner, const Callback& layOut);

} // namespace orbivane::gameui
