#include "drive/StageWindow.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Host/GlWindow.hpp"
#include "Engine/Render/Renderer.hpp"

#include <GLES3/gl3.h>

namespace orbivane::drive {
namespace {

using Clock = std::chrono::steady_clock;

} // namespace

struct StageWindow::Device {
    Device(int width, int height) : window("Orbivane", width, height, SDL_WINDOW_SHOWN) {}

    engine::GlWindow window;
    engine::Renderer renderer;
    engine::DrawList shown;
};

StageWindow::StageWindow(int width, int height) : _device(std::make_unique<Device>(width, height)) {
    // Each frame is measured on its own, not held back for the display's refresh.
    SDL_GL_SetSwapInterval(0);
}

StageWindow::~StageWindow() = default;

void StageWindow::forgetShown() {
    _device->shown = {};
}

void StageWindow::present(engine::Engine& engine, FrameTiming& timing) {
    engine.textures().decodesAhead = true;
    const Clock::time_point start = Clock::now();
    engine::DrawList list = engine.paint();
    _device->renderer.textures().releaseUnused(engine.runtime().elapsed());
    const bool isStill = list == _device->shown;
    const Clock::time_point painted = Clock::now();
    if (!isStill) {
        _device->renderer.draw(list);
        SDL_GL_SwapWindow(_device->window.get());
        glFinish();
        _device->shown = std::move(list);
    } else {
        _device->renderer.useIdleFrame();
        glFinish();
    }
    timing.paint = painted - start;
    timing.draw = Clock::now() - painted;
}

} // namespace orbivane::drive
