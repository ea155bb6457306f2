/*
 * Cuts a box into three columns and three rows and fills each cell that has an area with a
 * stretched picture. createFrame works out the four inner lines first, and addSlice drops the
 * empty cells, so a missing side or a small box needs no case of its own.
 */
#include "GameUi/Frame.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

struct Stripe {
    float from;
    float to;
    const char* letter;
};

// The picture is placed by its centre, so the negative scale turns it upside down without moving
// it.
void addSlice(Group& frame, const std::string& name, const Bounds& box, bool isFlipped = false) {
    if (box.width() <= 0 || box.height() <= 0)
        return;
    ui::createImageRect({.group = frame,
                         .image = ui::interfaceImage(name),
                         .x = box.center().x,
                         .y = box.center().y,
                         .width = box.width(),
                         .height = box.height(),
                         .scale = {1, isFlipped ? -1.0f : 1.0f}});
}

} // namespace

Group& createFrame(Group& group, const FrameOptions& options) {
    const Bounds& box = options.box;
    // At most half the box, so that the two sides cannot cross: a box 60 wide gets sides of 30 and
    // no centre column.
    const float side = std::min(frameEdge, box.width() / 2);
    const float innerLeft = box.left + (options.hasLeftSide ? side : 0);
    const float innerRight = box.right - (options.hasRightSide ? side : 0);
    const float innerTop =
        box.top + options.titleHeight.value_or(std::min(frameEdge, box.height() / 2));
    // The top row wins when height is short. In an untitled box 60 high with the usual bottom of
    // 40, innerTop lies at 30 and the bottom line is pushed from 20 down to 30, which leaves no
    // middle row.
    const float innerBottom = std::max(innerTop, box.bottom - options.bottomHeight);
    const std::string tone = options.type == WindowType::info ? "-i" : "";

    auto& frame = group.add<Group>();
    // An announcement stands wholly inside a panel's frame or wholly outside it, as it does with a
    // window's.
    frame.isFramed = true;
    for (const auto& [left, right, column] : {Stripe{box.left, innerLeft, "l"},
                                              {innerLeft, innerRight, "c"},
                                              {innerRight, box.right, "r"}}) {
        // The brackets make a std::string first, since two plain character pointers cannot be
        // added.
        const std::string bottomSlice = "w-b-" + (column + tone);
        const Bounds top{left, box.top, right, innerTop};
        // Title slices have no "-i" variant. Without a title, the bottom slice is flipped to serve
        // as the top edge.
        if (options.titleHeight)
            addSlice(frame, std::string("w-t-") + column, top);
        else
            addSlice(frame, bottomSlice, top, true);
        addSlice(frame, "w-c-" + (column + tone), {left, innerTop, right, innerBottom});
        addSlice(frame, bottomSlice, {left, innerBottom, right, box.bottom});
    }
    return frame;
}

} // namespace orbivane::gameui
