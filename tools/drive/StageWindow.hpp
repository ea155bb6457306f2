/// The game's stage in a real window, presented at every step that the driver takes, for
/// measuring how long frames take. It needs a display.
#pragma once

#include "Engine/Core/Time.hpp"

#include <memory>

namespace engine {
class Engine;
}

namespace orbivane::drive {

/// Where one frame's time went.
struct FrameTiming {
    /// The game's own work: timers, transitions, frame listeners and the rules.
    engine::Millis step = {};
    /// Walking the stage into a list of triangles.
    engine::Millis paint = {};
    /// Sending it to the graphics device, and waiting until it is on the screen.
    engine::Millis draw = {};

    engine::Millis total() const { return step + paint + draw; }
};

class StageWindow {
public:
    /// Throws std::runtime_error without a display or OpenGL ES 3.
    StageWindow(int width, int height);
    StageWindow(const StageWindow&) = delete;
    StageWindow& operator=(const StageWindow&) = delete;
    ~StageWindow();

    /// Paints the stage and, as the game's own window does, draws it only if it differs from the
    /// picture shown, and once its pictures are on the device. Fills in `paint` and `draw`, and
    /// answers false while the frame waits for its pictures.
    bool present(engine::Engine& engine, FrameTiming& timing);
    /// For a frame that waits: waits up to a step for more of its pictures, which is not timed,
    /// and tries again. Fills in `draw`.
    bool presentAwaited(FrameTiming& timing);
    /// Presents the stage as it stands, once all of its pictures are on the device; not timed.
    void catchUp(engine::Engine& engine);
    /// After a launch, the new engine's first picture is drawn whatever it is.
    void forgetShown();

private:
    bool drawAwaited(FrameTiming& timing);

    struct Device;
    std::unique_ptr<Device> _device;
};

} // namespace orbivane::drive
