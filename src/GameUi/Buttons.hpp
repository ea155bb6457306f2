/// The game's button shapes: the long three-slice one, the ovals and the round one.
#pragma once

#include "Utils/ui/Button.hpp"

namespace orbivane::gameui {

struct IconParams {
    /// A picture of the folder "buttons"; empty for none.
    std::string icon = {};
    Color tint = colors::white;
    Vec2 offset = {};
};

struct DefaultButtonOptions {
    ui::Parent group = {};
    /// What scripted tests call the button; the icon's name when empty.
    std::string name = {};
    float x = 0;
    float y = 0;
    float width = 400;
    float height = 104;
    Vec2 align = anchors::center;
    /// Black capitals, 0.39 of the height, anchored at their left end and fitted on the plate.
    ui::Caption caption = {};
    IconParams iconParams = {};
    /// The caption's place; an absent coordinate puts it right of the icon, on the middle line.
    struct Offset {
        std::optional<float> x = {};
        std::optional<float> y = {};
    } offset = {};
    std::optional<Vec2> over_pos = {};
    bool enabled = true;
    std::optional<Sound> sound = sounds::interface::clickTap;
    Callback onpress = {};
};

class DefaultButton : public ui::Button {
public:
    explicit DefaultButton(const DefaultButtonOptions& options);

    /// Null without `iconParams`.
    Image* icon() const { return _icon; }

    /// Shown in capitals.
    void setText(const std::string& text) override;
    void setDefaultTextColor() { setTextColor(pColor::black); }

protected:
    /// The stretch between the icon's cap and the right end.
    Bounds plate() const;
    /// Fits the caption on the plate left of `right`, where something else is drawn.
    void endCaptionAt(float right);

private:
    Image* _icon = nullptr;
    ui::Face _plateFace;
};

DefaultButton& createDefaultButton(const DefaultButtonOptions& options);

struct OvalButtonOptions {
    ui::Parent group = {};
    /// What scripted tests call the button; the icon's name when empty.
    std::string name = {};
    float x = 0;
    float y = 0;
    Vec2 align = anchors::center;
    ui::Caption caption = {};
    /// A picture of the folder "buttons", drawn black.
    std::string icon = {};
    std::optional<Sound> sound = sounds::interface::clickTap;
    Callback onpress = {};
};

/// 114 by 96, for arrows and other single glyphs.
ui::Button& createOvalButton(const OvalButtonOptions& options);
/// 148 by 125; orange for the icon "icon-shop".
ui::Button& createSidePanelOvalButton(const OvalButtonOptions& options);

struct BigOvalButtonOptions {
    ui::Parent group = {};
    std::string name = "button";
    float x = 0;
    float y = 0;
    float width = 240;
    float height = 96;
    Vec2 align = anchors::center;
    /// Black capitals of size 40, fitted on the key.
    ui::Caption caption = {};
    Vec2 offset = {0, -8};
    bool isOrange = false;
    Callback onpress = {};
};

ui::Button& createBigOvalButton(const BigOvalButtonOptions& options);

struct RoundButtonOptions {
    ui::Parent group = {};
    /// What scripted tests call the button; the icon's name when empty.
    std::string name = {};
    float x = 0;
    float y = 0;
    float size = 96;
    ui::Caption caption = {};
    IconParams iconParams = {};
    std::optional<Sound> sound = sounds::interface::clickTap;
    Callback onpress = {};
};

ui::Button& createRoundButton(const RoundButtonOptions& options);

/// The round button with the cross, named "close".
ui::Button& createCloseButton(Group& group, Vec2 position, Callback onpress);

/// Rings a button in lime while what it stands for is the one chosen, such as the weapon in hand
/// or the gun that is aimed; a tint of its icon alone is too faint to read. The ring is named
/// "chosen". Without `cornerRadius` it is as round as the button's shorter side allows.
void markChosen(ui::Button& button, bool isChosen, std::optional<float> cornerRadius = {});

} // namespace orbivane::gameui
