/// The base of a window screen: it lies over the current scene and keeps all touches from it.
#pragma once

#include "GameUi/Fade.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameUi/Window.hpp"

namespace orbivane::gameui {

/// Opening runs `create`, asks for the panels and runs `oncreate`. However it closes, `ondestroy`
/// runs and its view model is finished, once.
class Overlay : public Screen {
public:
    explicit Overlay(Opening opening);

    void gameModelShowView(ShowRequest request) override;

    /// Closes, gives the panels back to the opener and hands it the answer, if there is one.
    /// An empty `fromView` becomes this screen's name.
    void dismiss(std::optional<ViewAnswer> answer = {});
    /// Closes, and does no more.
    void close();

    /// The screen that opened this one or, when that has closed, the one below.
    ScreenHooks* parentView() const;

    bool hasWindow() const override { return bool(_window); }
    bool manualOnPressClose() override { return _window && _window->manualOnPressClose(); }

protected:
    virtual void oncreate() {}
    /// Its nodes, timers and listeners end by themselves; this is for the rest, such as music.
    virtual void ondestroy() {}
    /// The close button or the back key.
    virtual void onClosePressed() { dismiss(); }
    /// Under another screen it keeps only its dimming: the window above seldom covers its window
    /// whole, and the cut words and controls that peeked out at its edges would read as the upper
    /// window's own.
    void setCovered(bool isCovered) override;

    /// Fades a dark sheet in over what lies below. Call it first.
    Fade& dim();
    /// Builds the main window in this screen.
    Window& createWindow(WindowOptions options = standardWindow());
    /// Makes a window the main one, whose close button and the back key lead to `onClosePressed`.
    template <std::derived_from<Window> T>
    T& setWindow(T& window) {
        _window = window;
        window.onclose = [this] { onClosePressed(); };
        return window;
    }
    /// The large window that leaves the resource panel free.
    static WindowOptions standardWindow();

private:
    friend class ScreenRegistry;

    void takeDown();
    void handBack(ShowRequest request);

    Handle<Window> _window;
    bool _isClosing = false;
    /// What it hid when another screen came over it, to show again when that goes.
    std::vector<Handle<Node>> _hiddenWhileCovered;
};

} // namespace orbivane::gameui
