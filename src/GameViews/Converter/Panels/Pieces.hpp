/// The small things that the converter's columns and panels are drawn with.
#pragma once

#include "BusinessLayer/Forward.hpp"
#include "BusinessLayer/ResourceTypes.hpp"
#include "Utils/ui/Label.hpp"

namespace orbivane::converter {

/// A picture of the folder "interface/converter", at its own size unless one is given.
Image& addArt(Group& group, std::string_view name, Vec2 at = {},
              std::optional<engine::Size> size = {});
/// A square picture of the folder "interface", standing for a thing, as a resource or an option.
Image& addIcon(Group& group, std::string_view name, Vec2 at, float side);
/// The same from its whole path, as an item's avatar.
Image& addAvatar(Group& group, const std::string& path, Vec2 at, float side);
std::string infoIcon(ResourceType type);
std::string panelIcon(ResourceType mainResource);

/// A line in the panels' font, with a shadow.
ui::Label& addFigures(ui::TextOptions options);

/// The word that an empty column says where its first row would stand; hidden until it has one.
/// A narrow column takes a smaller `textSize`, so that long words keep whole.
ui::Label& addColumnNotice(Group& group, const Bounds& column, std::string name,
                           float textSize = 26);

/// Lays a rounded tag behind something that would be lost on the wall.
void addBacking(Node& node, Color color);
/// The same behind a text's lines, however wide the box that they wrap in.
void addBacking(ui::Label& label, Color color);
/// The same, as wide as is asked and centred on the node.
void addBacking(Node& node, float width, Color color);

/// The object as large as fits the box, posed as dead or alive.
Node& addObject(Group& group, const GameObject& object, const Bounds& box);
/// The unit's rig, whole and idling whatever its state.
Node& addLivingUnit(Group& group, const GameObject& unit, const Bounds& box);

/// Medal stars, standing on `foot`.
void addMedals(Group& group, Vec2 foot, int count, int filled);

Bounds boxAround(Vec2 centre, engine::Size size);

/// A card of a column: it takes taps, and lights up while it is the chosen one.
class Plate : public Group {
public:
    /// Without a handler it takes no taps, and shows a thing as a picture does.
    Plate(std::string controlName, engine::Size size, Callback onpress);

    virtual void setSelectedBackground(bool selected) { _lit.isVisible = selected; }

private:
    Image& _lit;
};

/// A plate with an icon and a caption, for choosing what the converter is to do.
class ActionKey : public Plate {
public:
    struct Look {
        std::string name;
        std::string captionKey;
        std::string icon;
    };

    ActionKey(const Look& look, const Bounds& box, Callback onpress);

    void setSelectedBackground(bool selected) override;

private:
    ui::Label* _caption = nullptr;
};

} // namespace orbivane::converter
