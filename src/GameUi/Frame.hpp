/// The nine-slice plate on which windows, pop-ups and progress panels are drawn.
#pragma once

#include "Utils/ui/Parent.hpp"

namespace orbivane::gameui {

enum class WindowType { normal, info };

/// The width of a frame's corners and sides.
inline constexpr float frameEdge = 40;

struct FrameOptions {
    Bounds box = {};
    WindowType type = WindowType::normal;
    /// The depth of the title bar; absent for a plain top edge.
    std::optional<float> titleHeight = {};
    float bottomHeight = frameEdge;
    /// Without a side, the bands run to the edge of the box.
    bool hasLeftSide = true;
    bool hasRightSide = true;
};

Group& createFrame(Group& group, const FrameOptions& options);

} // namespace orbivane::gameui
