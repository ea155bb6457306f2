/*
 * Builds the picture of an object from its rig if it names one, or else from its avatar image, and
 * can then shrink any node into a box.
 */
#include "GameUi/ObjectPicture.hpp"

#include "GameUi/RigObject.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

// A length of zero or less counts as not given, so each side can be left open by itself.
std::optional<float> ifGiven(float length) {
    return length > 0 ? std::optional(length) : std::nullopt;
}

} // namespace

Node& createObjectPicture(Group& group, const ObjectPicture& picture, Vec2 position) {
    if (!picture.rig)
        return ui::createImageRect({.group = group,
                                    .image = picture.avatarPath,
                                    .x = position.x + picture.avatarOffset.x,
                                    .y = position.y + picture.avatarOffset.y,
                                    .width = ifGiven(picture.avatarSize.width),
                                    .height = ifGiven(picture.avatarSize.height),
                                    .showsAThing = true});
    RigObject& rig = loadRigObject(group, *picture.rig);
    rig.showsAThing = true;
    rig.setScale(picture.rigScale);
    rig.moveTo(position);
    rig.setAnimationByType(unitAnimations::idle, true);
    return rig;
}

void fitInto(Node& node, const Bounds& box) {
    const Bounds drawn = node.bounds();
    // A node without an extent would lead to a division by zero below, so it stays as it is.
    if (drawn.width() <= 0 || drawn.height() <= 0)
        return;
    // A node of 200 by 100 in a box of 100 by 100 gets min(1, 0.5, 1) = 0.5.
    const float share =
        std::min({1.0f, box.width() / drawn.width(), box.height() / drawn.height()});
    node.xScale *= share;
    node.yScale *= share;
    // The bounds are read anew, since scaling may have moved the centre.
    node.moveBy(box.center() - node.bounds().center());
}

} // namespace orbivane::gameui
