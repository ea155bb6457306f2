/// Draws an engine's stage into memory, without a display.
#pragma once

#include "Engine/Display/Texture.hpp"

namespace engine {

class Engine;

/// One host may serve several engines, one after the other.
class OffscreenHost {
public:
    /// Throws std::runtime_error without OpenGL ES 3.
    OffscreenHost();
    OffscreenHost(const OffscreenHost&) = delete;
    OffscreenHost& operator=(const OffscreenHost&) = delete;
    ~OffscreenHost();

    /// The stage as it is now, at the engine's display size.
    Pixels render(Engine& engine);
    void savePng(Engine& engine, const std::string& file) { render(engine).savePng(file); }

    /// How many textures the graphics device holds.
    std::size_t residentTextures() const;

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

} // namespace engine
