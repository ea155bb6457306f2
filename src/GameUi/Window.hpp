/// A framed window with an optional title bar, a close button, and its ways to come and go.
#pragma once

#include "GameUi/Frame.hpp"
#include "Utils/ui/Button.hpp"

namespace orbivane::gameui {

struct WindowOptions {
    ui::Parent group = {};
    std::string name = {};
    float x = 0;
    float y = 0;
    float width = 500;
    float height = 300;
    /// Without one the window has no title bar. Lime, in the button font, size 48.
    std::optional<ui::Caption> caption = {};
    WindowType type = WindowType::normal;
    /// Scales the depth of the title bar and of the bottom edge.
    float straitkoef = 1;
    /// False hides the close button.
    bool close = true;
    /// True keeps it invisible until `show`.
    bool hide = false;
    /// True lets touches through to what lies beneath.
    bool ignoreTouch = false;
    Callback onclose = {};
};

enum class Animate {
    none,
    popup,    ///< Springs open. It has no way to hide.
    popfrom,  ///< Grows out of a point, or shrinks into it.
    fade,     ///< Fades in from nothing, or out.
    fromDown, ///< Rises from below. It has no way to hide.
    fromUp,   ///< Fades quickly, starting at its present opacity.
};

struct WindowAnimation {
    Animate animate = Animate::none;
    std::optional<Millis> time = {};
    /// For `popfrom`; the window's own place when absent.
    std::optional<float> x = {};
    std::optional<float> y = {};
    Easing transition = Easing::outQuad;
    /// For `show`.
    std::optional<Sound> sound = {};
    /// Called only when there was an animation.
    Callback onComplete = {};
};

/// Its origin is its centre.
class Window : public Group {
public:
    Window(const WindowOptions& options, bool isWide);

    // Its parts
    /// Lies above the frame and below the close button.
    Group& content() const { return *_content; }
    /// Null without a title bar.
    ui::Label* caption() const { return _caption; }
    ui::Button& closeBtn() const { return *_closeBtn; }
    /// The box of the frame, which the close button overhangs.
    Bounds frame() const { return _frame; }

    void setCaption(const std::string& text);
    void showClose() { setCloseWanted(true); }
    void hideClose() { setCloseWanted(false); }
    /// A window under another one hides its close button, which only the one on top may show.
    void setCovered(bool isCovered);

    // Coming and going
    void show(const WindowAnimation& animation = {});
    void hide(const WindowAnimation& animation);
    void closeWindow() { remove(); }
    /// What the back key does: the same as the close button.
    bool manualOnPressClose();

    Callback onclose;

private:
    void addFrame(FrameOptions look, bool isWide);
    void setCloseWanted(bool wanted);

    Bounds _frame;
    Group* _content = nullptr;
    ui::Label* _caption = nullptr;
    ui::Button* _closeBtn = nullptr;
    bool _wantsClose = true;
    bool _isCovered = false;
};

Window& createDefaultWindow(const WindowOptions& options);
/// Spans the screen without sides, whatever `x` and `width` say.
Window& createDefaultWideWindow(const WindowOptions& options);

} // namespace orbivane::gameui
