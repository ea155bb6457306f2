/// The button that all the game's buttons are made of: three pictures, a caption and a click.
#pragma once

#include "Utils/audio.hpp"
#include "Utils/ui/Label.hpp"

namespace orbivane::ui {

/// What is absent is chosen by the kind of button or window that carries the caption.
struct Caption {
    std::string text = {};
    /// Above 0: lines wrap at this width.
    float width = 0;
    std::optional<float> size = {};
    std::optional<Color> color = {};
    std::optional<std::string> font = {};
    std::optional<Vec2> align = {};
    TextAlign text_align = TextAlign::center;
    float maxWidth = 0;
    float maxHeight = 0;
    std::optional<Shadow> shadow = {};
    bool multyLine = false;

    /// The options of its text, with the gaps filled from `defaults`.
    TextOptions over(TextOptions defaults) const;
};

/// Draws one state of a button around the origin of the group.
using PictureCreator = std::function<void(Group& group, float width, float height)>;

struct ButtonOptions {
    Parent group = {};
    /// What scripted tests call the button.
    std::string name = "button";
    float x = 0;
    float y = 0;
    float width = 100;
    float height = 100;
    Vec2 align = anchors::center;

    /// Without a picture or a creator the button is an invisible tap area.
    std::string image_default = {};
    std::string image_over = {};
    std::string image_checked = {};
    PictureCreator createDefaultImage = {};
    PictureCreator createOverImage = {};
    PictureCreator createCheckedImage = {};
    float image_x = 0;
    float image_y = 0;

    Caption caption = {};
    Vec2 offset = {};
    /// How the content shifts, and the whole button scales, while it is pressed.
    Vec2 over_pos = {};
    Vec2 over_scale = {1, 1};

    bool pass_events = false;
    bool enabled = true;
    bool checked = false;
    float disabled_alpha = 0.555f;
    Blend blend = {};
    /// Played on a release inside; `std::nullopt` for a silent button.
    std::optional<Sound> sound = sounds::interface::clickTap;

    Callback onpressed = {};  ///< The finger came down.
    Callback onpress = {};    ///< It was lifted inside; the button then rests for 300 ms.
    Callback onended = {};    ///< Follows `onpress` and the sound.
    Callback onreleased = {}; ///< It was lifted anywhere, or the touch was cancelled.
};

class Button : public Group {
public:
    struct Images {
        Node* normal;
        Node* checked;
        Node* over;
    };

    explicit Button(const ButtonOptions& options);

    // Its parts
    const Images& images() const { return _images; }
    /// Lies above the pictures and shifts with a press: the place for icons and prices.
    Group& drawContent() const { return *_drawContent; }
    TextGroup& caption() const { return *_caption; }
    /// The box of its pictures, which is what `align` anchors and where a release counts.
    Bounds face() const { return _face; }

    // Its state. A disabled button is translucent; it and an ignoring one let touches through.
    bool enabled() const { return _isEnabled; }
    void enabled(bool isEnabled);
    /// Flips at every release inside, before `onpress` runs.
    bool checked() const { return _isChecked; }
    void checked(bool isChecked);
    bool isIgnoreTouch() const { return _isIgnoring; }
    void ignoreTouch(bool ignore);
    bool isPressed() const { return _images.over->isVisible; }

    // Its caption
    const std::string& getText() const { return _caption->getText(); }
    virtual void setText(const std::string& text) { _caption->setText(text); }
    void setTextColor(Color color) { _caption->setTextColor(color); }

    // These may be replaced at any time
    Callback onpress;
    Callback pressedEffect;
    Callback cancelledEffect;

protected:
    Vec2 pivot() const override { return _face.pointAt(anchor); }

private:
    Node& addPicture(const PictureCreator& creator, const std::string& path);
    bool touch(const Touch& touch);
    void press();
    void drag(const Touch& touch);
    void release(bool isInside);
    void fire();
    void abandonPress();
    bool isInside(const Touch& touch) const;
    void showPressed(bool pressed);
    void updateTouchability();

    ButtonOptions _options;
    Bounds _face;
    Images _images{};
    Group* _drawContent = nullptr;
    TextGroup* _caption = nullptr;
    /// The scale that the button's owner gave it, kept while a press overrides it.
    std::optional<Vec2> _restingScale;
    Timer _lock;
    bool _isEnabled = true;
    bool _isChecked = false;
    bool _isIgnoring = false;
    bool _isHeld = false;
};

Button& createButton(const ButtonOptions& options);

} // namespace orbivane::ui
