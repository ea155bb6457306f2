/*
 * Builds the shared pieces of the converter's screens: pictures, lines of text, the tags behind
 * them, figures of objects and cards that can be lit. The functions that add a single picture or
 * text return it, so that the caller can adjust it or lay a backing behind it. `Plate` draws its
 * backgrounds first, and `ActionKey` then puts an icon and a caption over them.
 */
#include "GameViews/Converter/Panels/Pieces.hpp"

#include "BusinessLayer/GameObjects/GameObject.hpp"
#include "GameUi/ObjectPicture.hpp"
#include "GameUi/RigObject.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Converter/Rules/Load.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

/// Lets small figures grow into their box, though not so far that a midge matches a bear.
constexpr float greatestEnlargement = 1.4f;
constexpr int starsPerRow = 9;
constexpr Color medalBacking = Color::hex(0x4a8798);

/// At the notice's usual size of 26; it shrinks with the text.
constexpr float noticeMargin = 16;
constexpr float noticeTextSize = 26;
constexpr float noticeHeight = 300;

constexpr float plateGap = 6;
constexpr float keyIconShare = 0.44f;

// Two pictures of one size lie on each other, 6 smaller than the card so that neighbours keep a
// gap. The lit one is added last, hence on top, and is returned for `Plate` to show and hide.
Image& addPlates(Group& group, engine::Size size) {
    const engine::Size drawn{size.width - plateGap, size.height - plateGap};
    addArt(group, "plate", {}, drawn);
    return addArt(group, "plate-lit", {}, drawn);
}

// Multiplies the scale that the picture came with and only then fits it, so that the box has the
// last word over the enlargement.
Node& enlargeInto(Node& picture, const Bounds& box) {
    picture.xScale *= greatestEnlargement;
    picture.yScale *= greatestEnlargement;
    gameui::fitInto(picture, box);
    return picture;
}

} // namespace

Image& addArt(Group& group, std::string_view name, Vec2 at, std::optional<engine::Size> size) {
    Image& image =
        ui::createImageRect({.group = group,
                             .image = ui::interfaceImage("converter/" + std::string(name)),
                             .x = at.x,
                             .y = at.y});
    image.size = size.value_or(image.size);
    return image;
}

Image& addIcon(Group& group, std::string_view name, Vec2 at, float side) {
    return addAvatar(group, ui::interfaceImage(name), at, side);
}

Image& addAvatar(Group& group, const std::string& path, Vec2 at, float side) {
    return ui::createImageRect(
        {.group = group, .image = path, .x = at.x, .y = at.y, .height = side, .showsAThing = true});
}

std::string infoIcon(ResourceType type) {
    return type.infoView().value_or(DisplayRecord()).icon;
}

std::string panelIcon(ResourceType mainResource) {
    const auto look = mainResource.resourcePanelView();
    return look ? look->icon : infoIcon(mainResource);
}

ui::Label& addFigures(ui::TextOptions options) {
    // Font and shadow overrule whatever the caller has put into the options.
    options.font = pFont::panel;
    options.shadow = ui::Shadow{};
    return ui::createText(options);
}

ui::Label& addColumnNotice(Group& group, const Bounds& column, std::string name, float textSize) {
    // At size 22 the margin is 16 * 22 / 26, about 13.5, which leaves a column of 200 about 173
    // for its words instead of 168.
    const float margin = noticeMargin * textSize / noticeTextSize;
    ui::Label& notice = ui::createText({.group = group,
                                        .x = column.center().x,
                                        .y = column.top + noticeMargin,
                                        .width = column.width() - 2 * margin,
                                        .size = textSize,
                                        .color = pColor::wcaption,
                                        .align = anchors::top,
                                        .text_align = TextAlign::center,
                                        .maxHeight = noticeHeight,
                                        .name = std::move(name)});
    notice.isVisible = false;
    return notice;
}

void addBacking(Node& node, Color color) {
    addBacking(node, node.bounds().width(), color);
}

void addBacking(ui::Label& label, Color color) {
    // The drawn width of the text counts, with its scale, but no more than the box. Words 240 wide
    // in a box of 600 get a tag of 240 + 16 = 256.
    const engine::Text& lines = label.textObject();
    addBacking(label, std::min(label.bounds().width(), lines.textSize().width * lines.xScale),
               color);
}

void addBacking(Node& node, float width, Color color) {
    // The tag becomes a sibling, so the node must already have a parent. It takes the node's
    // present place: moving or hiding the node later leaves the tag as it was.
    const Bounds box = node.bounds();
    node.parent()->add<Rectangle>({.x = box.center().x,
                                   .y = box.center().y,
                                   .width = width + 16,
                                   .height = box.height() + 2,
                                   .cornerRadius = 12,
                                   .color = color});
    // The tag was added after the node and would otherwise cover it.
    node.toFront();
}

Node& addObject(Group& group, const GameObject& object, const Bounds& box) {
    Node& picture = gameui::createObjectPicture(group, object.converterViewParams());
    if (auto* rig = dynamic_cast<gameui::RigObject*>(&picture)) {
        const Pose pose = animationForObject(object);
        rig->setAnimationByType(pose.name, pose.loop);
        // A wreck lies still; it must not fall anew each time that its card comes into sight.
        if (pose.name == unitAnimations::death)
            rig->seek(rig->lengthOf(pose.name));
    }
    return enlargeInto(picture, box);
}

Node& addLivingUnit(Group& group, const GameObject& unit, const Bounds& box) {
    return enlargeInto(gameui::createObjectPicture(group, ObjectPicture::ofRig(unit.rigData())),
                       box);
}

void addMedals(Group& group, Vec2 foot, int count, int filled) {
    // Without stars there would still be a backing laid on the wall.
    if (count <= 0)
        return;
    Group& stars = gameui::createStarRow({.group = group,
                                          .x = foot.x,
                                          .y = foot.y,
                                          .align = anchors::bottom,
                                          .count = count,
                                          .filled = filled,
                                          .size = 28,
                                          .perRow = starsPerRow,
                                          .rowSpacing = 22});
    addBacking(stars, medalBacking);
}

// A size of 300 by 250 around {0, 4} gives left -150, top -121, right 150 and bottom 129.
Bounds boxAround(Vec2 centre, engine::Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
}

// The backgrounds are drawn in the initialiser, before a derived class adds its content, which
// therefore lies over them. Without a handler no button is made and `controlName` goes unused.
Plate::Plate(std::string controlName, engine::Size size, Callback onpress)
    : _lit(addPlates(*this, size)) {
    _lit.isVisible = false;
    // One that takes no taps shows what a job has given: the card is what the player looks at.
    showsAThing = !onpress;
    if (onpress)
        ui::createButton({.group = this,
                          .name = std::move(controlName),
                          .width = size.width,
                          .height = size.height,
                          .onpress = std::move(onpress)});
}

ActionKey::ActionKey(const Look& look, const Bounds& box, Callback onpress)
    : Plate(look.name, {box.width(), box.height()}, std::move(onpress)) {
    moveTo(box.center());
    // Everything on the key scales with its height. A box 100 high gives an icon of 44 at y = -11,
    // and a caption of size 15.84 at y = 26.4.
    const float side = keyIconShare * box.height();
    addIcon(*this, look.icon, {0, -side / 4}, side);
    _caption = &addFigures({.group = this,
                            .text = ui::upper(LOC(look.captionKey)),
                            .y = side * 0.6f,
                            .size = side * 0.36f,
                            .maxWidth = box.width() - 26});
}

void ActionKey::setSelectedBackground(bool selected) {
    // The base lights the plate; without this call only the caption would change.
    Plate::setSelectedBackground(selected);
    _caption->setTextColor(selected ? pColor::green : pColor::main);
}

} // namespace orbivane::converter
