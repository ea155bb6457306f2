#include "Utils/ui/ScrollSigns.hpp"

#include "Engine/Widgets/ScrollView.hpp"
#include "Utils/Constants.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::ui {
namespace {

/// Less than this left to scroll counts as none, so that a rounded length shows no sign.
constexpr float slack = 4;
constexpr Vec2 chevronSize{84, 44};

enum class Edge { start, end };

/// The chevron points down; these turn it to face its edge.
float rotationFor(engine::Axis axis, Edge edge) {
    if (axis == engine::Axis::vertical)
        return edge == Edge::end ? 0 : 180;
    return edge == Edge::end ? 270 : 90;
}

/// On the stage: beyond the edge, or inside it where beyond would leave the screen (a row that
/// spans the screen).
Vec2 stagePlaceFor(const engine::ScrollView& list, Edge edge, const ScrollSignOptions& options) {
    const Bounds box = list.stageBounds();
    const bool isVertical = list.axis() == engine::Axis::vertical;
    const Vec2 half = Vec2{isVertical ? chevronSize.x : chevronSize.y,
                           isVertical ? chevronSize.y : chevronSize.x} *
                      (options.scale / 2);
    const float reach = (isVertical ? half.y : half.x) - options.overlap;
    const float side = edge == Edge::end ? 1 : -1;
    Vec2 place =
        isVertical
            ? Vec2{box.center().x, (edge == Edge::end ? box.bottom : box.top) + side * reach}
            : Vec2{(edge == Edge::end ? box.right : box.left) + side * reach, box.center().y};
    place.x = std::clamp(place.x, originX() + half.x, originX() + visibleW() - half.x);
    place.y = std::clamp(place.y, originY() + half.y, originY() + visibleH() - half.y);
    return place;
}

void addSign(engine::ScrollView& list, Edge edge, const ScrollSignOptions& options) {
    Image& sign = createImageRect({.group = list.parent(),
                                   .image = interfaceImage("dialog/more"),
                                   .scale = {options.scale, options.scale},
                                   .rotation = rotationFor(list.axis(), edge),
                                   .name = edge == Edge::end ? "more" : "moreBefore"});
    const auto update = [&sign, edge, options, list = Handle<engine::ScrollView>(list)] {
        if (!list)
            return sign.remove();
        const bool hasMore =
            edge == Edge::end ? list->offset() < list->maxOffset() - slack : list->offset() > slack;
        sign.isVisible = list->isVisible && list->alpha > 0 && hasMore;
        sign.moveTo(sign.parent()->toLocal(stagePlaceFor(*list, edge, options)));
    };
    // Rows come and go, and a list may follow the screen's width, without a scroll: the sign
    // looks at every frame.
    sign.onFrame(update);
    update();
}

} // namespace

void addScrollSigns(engine::ScrollView& list, ScrollSignOptions options) {
    addSign(list, Edge::start, options);
    addSign(list, Edge::end, options);
}

} // namespace orbivane::ui
