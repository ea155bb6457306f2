/*
 * Draws a frame from three pictures, a stretched body and two caps, sized from the box.
 */
#include "GameUi/Panels/SideFrame.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {

Group& createSideFrame(Group& group, const Bounds& box, bool isGrey) {
    // Scales with the width: a box 114.29 wide gets caps of about 21.8.
    const float capHeight = 32 * box.width() / sideFrameWidth;
    auto& frame = group.add<Group>();
    const auto addPiece = [&](const std::string& part, float y, float height) {
        ui::createImageRect(
            {.group = frame,
             .image = ui::interfaceImage("galaxy/left-panel-" + part + (isGrey ? "-grey" : "")),
             .x = box.center().x,
             .y = y,
             .width = box.width(),
             .height = height});
    };
    // Half of each cap lies inside the box, so the body gives up one whole cap height; it stops at
    // zero in a very low box.
    addPiece("c", box.center().y, std::max(0.0f, box.height() - capHeight));
    addPiece("t", box.top, capHeight);
    addPiece("b", box.bottom, capHeight);
    return frame;
}

} // namespace orbivane::gameui
