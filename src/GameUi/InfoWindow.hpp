/// The window that inspects a unit: its figure, medals and description above free space for cards.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ViewParams.hpp"
#include "GameUi/Window.hpp"

namespace orbivane::gameui {

struct InfoWindowOptions {
    ui::Parent group = {};
    float x = 0;
    float y = 0;
    float width = 1200;
    float height = 640;
    ui::Caption caption = {};
    std::string description = {};
    /// Shows its medal stars, if it can have any.
    const GameObject* unit = nullptr;
    bool close = true;
    /// Anchors the action buttons.
    Vec2 align = anchors::center;
    Callback onclose = {};
};

struct DescriptionViewParams {
    std::string description = {};
    std::optional<Color> descriptionColor = {};
    /// The first rig stays until the window closes; an image replaces the one before it.
    ObjectPicture picture = {};
};

/// Invisible until `show`.
class InfoWindow : public Window {
public:
    explicit InfoWindow(const InfoWindowOptions& options);

    /// Fades in.
    void show(Millis time = 300ms) { Window::show({.animate = Animate::fade, .time = time}); }

    void setDescriptionViewParams(const DescriptionViewParams& params);
    ui::Label& description() const { return *_description; }
    /// Holds the figure and its stars.
    Group& avatarGroup() const { return *_avatarGroup; }

    // The buttons on its bottom right corner, named "enter" and "trash". An empty key makes none.
    void createEnterButton(std::string_view key, const Callback& onpress);
    void createTrashButton(std::string_view key, const Callback& onpress);
    void hideTrashButton(bool hidden);

private:
    Group* _avatarGroup = nullptr;
    ui::Label* _description = nullptr;
    Handle<Node> _rigObject;
    Handle<Node> _avatar;
    Handle<Node> _trashButton;
    Vec2 _buttonAlign;
};

InfoWindow& createInfoViewWindow(const InfoWindowOptions& options);

} // namespace orbivane::gameui
