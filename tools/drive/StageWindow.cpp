/*
 * Paints the stage into a draw list and draws it only when it differs from the list last swapped
 * onto the window. A list whose pictures are not ready stays in `awaited`, and `presentAwaited`
 * retries that same list without painting again. It may therefore only follow a call that answered
 * false, since a successful draw moves `awaited` into `shown`.
 */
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
    Device(int width, int height)
        : window("Orbivane", width, height, SDL_WINDOW_SHOWN), renderer(window.sharedContext()) {}

    // The renderer is built from this window's context, so the window is declared first and
    // destroyed last.
    engine::GlWindow window;
    engine::Renderer renderer;
    engine::DrawList shown;
    engine::DrawList awaited;
    Clock::time_point awaitedSince;
};

StageWindow::StageWindow(int width, int height) : _device(std::make_unique<Device>(width, height)) {
    // Each frame is measured on its own, not held back for the display's refresh.
    SDL_GL_SetSwapInterval(0);
    _device->renderer.prepareEveryFill();
}

StageWindow::~StageWindow() = default;

void StageWindow::forgetShown() {
    _device->shown = {};
}

bool StageWindow::present(engine::Engine& engine, FrameTiming& timing) {
    engine.textures().decodesAhead = true;
    const Clock::time_point start = Clock::now();
    engine::DrawList list = engine.paint(_device->renderer.pictureCheck());
    _device->renderer.textures().releaseUnused(engine.runtime().elapsed());
    timing.paint = Clock::now() - start;
    if (list == _device->shown) {
        _device->renderer.sendAhead(list);
        timing.draw = Clock::now() - start - timing.paint;
        return true;
    }
    _device->awaited = std::move(list);
    _device->awaitedSince = start;
    return drawAwaited(timing);
}

void StageWindow::catchUp(engine::Engine& engine) {
    FrameTiming untimed;
    for (bool isDrawn = present(engine, untimed); !isDrawn;)
        isDrawn = presentAwaited(untimed);
}

bool StageWindow::presentAwaited(FrameTiming& timing) {
    _device->renderer.awaitPictures(engine::stepTime);
    return drawAwaited(timing);
}

bool StageWindow::drawAwaited(FrameTiming& timing) {
    Device& device = *_device;
    const Clock::time_point start = Clock::now();
    // Counted from the start of `present` and across all retries, so trying again does not begin a
    // fresh wait.
    const bool isOverdue = start - device.awaitedSince > engine::Renderer::longestWaitForPictures;
    const bool isDrawn = device.renderer.draw(device.awaited, isOverdue);
    if (isDrawn) {
        SDL_GL_SwapWindow(device.window.get());
        device.shown = std::move(device.awaited);
    }
    // Blocks until the device has carried out its commands, so that `draw` includes their time and
    // not just that of queuing them.
    glFinish();
    timing.draw = Clock::now() - start;
    return isDrawn;
}

} // namespace orbivane::drive
