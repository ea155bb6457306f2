/*
 * Counts frames until the wall clock's reading moves on, then writes the count and starts again
 * from zero.
 */
#include "Utils/ui/FpsCounter.hpp"

#include "Engine/Engine.hpp"

namespace orbivane::ui {

FpsCounter::FpsCounter(float x, float y)
    : Label({.x = x, .y = y, .size = 50}), _shownAt(engine::wallClock().now()) {
    onFrame([this] { countFrame(); });
}

void FpsCounter::countFrame() {
    ++_frames;
    const std::int64_t now = engine::wallClock().now();
    // After the clock is set back, frames gather until it passes `_shownAt` again.
    if (now <= _shownAt)
        return;
    setText(std::to_string(_frames));
    _frames = 0;
    _shownAt = now;
}

FpsCounter& createFpsCounter(float x, float y) {
    return engine::Engine::current().stage().add<FpsCounter>(x, y);
}

} // namespace orbivane::ui
