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

/// How far the letters of a caption keep from the edges of the face that they are written on, so
/// that no word looks pressed against its rim.
inline constexpr float captionMargin = 12;

/// The part of a button's picture that its caption is written on, in the button's own points: a
/// box whose corners are rounded on each side, by half its height for a pill or a disc.
struct Face {
    Bounds box = {};
    /// The radii, across and down, of the corners on each side; a stretched picture has oval ones.
    Vec2 leftCorners = {};
    Vec2 rightCorners = {};

    /// The same shape, smaller by `margin` on every side.
    Face inset(float margin) const;
    /// Whether the whole of `area` lies on the face, edges included.
    bool holds(const Bounds& area) const;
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
    /// Where the caption may be written; when absent, the whole box of the pictures if there are
    /// any. A caption placed on it is narrowed, and then made smaller, until it keeps
    /// `captionMargin` from its edges.
    std::optional<Face> face = {};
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
    virtual void setText(const std::string& text);
    void setTextColor(Color color) { _caption->setTextColor(color); }
    /// None for a button without a picture, whose caption is written on nothing.
    const std::optional<Face>& captionFace() const { return _captionFace; }
    /// Writes the caption on another part of the picture, fitted as `ButtonOptions::face` says.
    void setCaptionFace(const Face& face);
    /// Whether the caption lies on its face but comes nearer to its edge than `captionMargin`.
    bool captionTouchesEdge() const;
    /// Whether the caption keeps its margin only by being squeezed further than reads well.
    bool isCaptionCrammed() const { return _isCrammed; }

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
    bool isCaptionOnFace() const;
    /// The box of the caption's letters, as the face is placed; none without a letter.
    std::optional<Bounds> captionInk() const;
    void fitCaption();
    /// Applies the largest share from `least` to 1 at which the caption keeps its margin, if any.
    bool fitCaptionBy(const std::function<void(float)>& apply, float least);

    ButtonOptions _options;
    Bounds _face;
    std::optional<Face> _captionFace;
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
    bool _isCrammed = false;
};

Button& createButton(const ButtonOptions& options);

} // namespace orbivane::ui
