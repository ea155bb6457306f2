/// What the game model and other screens may ask of a screen, without knowing how it is drawn.
#pragma once

#include "Utils/Common.hpp"

namespace orbivane {

class ScreenHooks {
public:
    /// Lets a `Handle` follow the screen.
    virtual engine::Lifetime lifetime() const = 0;

    /// Makes this the active screen again, with its panels.
    virtual void configurePanels() = 0;

    /// The language has changed under the screen.
    virtual void updateButtonsLocales() {}

    // The back key; both presses answer whether they used it
    virtual bool hasWindow() const { return false; }
    /// Closes the window as its close button does.
    virtual bool manualOnPressClose() { return false; }
    /// Asked only of a screen without a window.
    virtual bool sceneManualOnPressClose() { return false; }

protected:
    ~ScreenHooks() = default;
};

using ScreenHandle = Handle<ScreenHooks>;

} // namespace orbivane
