#include "Engine/Host/OffscreenHost.hpp"

#include "Engine/Engine.hpp"
#include "Engine/Host/GlWindow.hpp"
#include "Engine/Render/Renderer.hpp"

namespace engine {

struct OffscreenHost::Device {
    /// It only carries the context: pictures are drawn into textures.
    GlWindow window{"", 16, 16, SDL_WINDOW_HIDDEN};
    Renderer renderer;
};

OffscreenHost::OffscreenHost() {
    // Both give way to the environment's SDL_VIDEODRIVER and SDL_NO_SIGNAL_HANDLERS.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _device = std::make_unique<Device>();
}

OffscreenHost::~OffscreenHost() {
    _device->window.makeCurrent();
}

Pixels OffscreenHost::render(Engine& engine) {
    _device->window.makeCurrent();
    const DrawList list = engine.paint();
    _device->renderer.textures().releaseUnused(engine.runtime().elapsed());
    return _device->renderer.drawToPixels(list);
}

std::size_t OffscreenHost::residentTextures() const {
    return _device->renderer.textures().count();
}

} // namespace engine
