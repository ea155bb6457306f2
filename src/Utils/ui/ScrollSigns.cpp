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
constexpr float plateMargin = 6;
constexpr Color plateColor = colors::black.withAlpha(0.6f);
/// A tap on a sign scrolls by this share of the list's view, so that the rows at the far edge stay
/// in sight and the player sees where the list went on.
constexpr float stepShare = 0.75f;
constexpr Millis stepTime = 250ms;

enum class Edge { start, end };

constexpr std::string_view signBefore = "moreBefore";
constexpr std::string_view signAfter = "more";

/// The chevron's box when it faces its edge, with the margin of its plate.
Vec2 plateSizeFor(engine::Axis axis, const ScrollSignOptions& options) {
    const Vec2 chevron = chevronSize * options.scale;
    const Vec2 facing = axis == engine::Axis::vertical ? chevron : Vec2{chevron.y, chevron.x};
    return facing + Vec2{2 * plateMargin, 2 * plateMargin};
}

/// The chevron points down; these turn it to face its edge.
float rotationFor(engine::Axis axis, Edge edge) {
    if (axis == engine::Axis::vertical)
        return edge == Edge::end ? 0 : 180;
    return edge == Edge::end ? 270 : 90;
}

struct SignPlace {
    /// On the stage.
    Vec2 centre;
    /// It had to come inside the list, over its rows, to stay on the screen.
    bool isOverRows = false;
};

/// Beyond the edge, or inside it where beyond would leave the screen (a row that spans the
/// screen).
SignPlace placeFor(const engine::ScrollView& list, Edge edge, const ScrollSignOptions& options) {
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
    if (options.crossShift) {
        const Group& parent = *list.parent();
        const Vec2 shift =
            parent.toStage(list.position() + (isVertical ? Vec2{*options.crossShift, 0}
                                                         : Vec2{0, *options.crossShift})) -
            parent.toStage(list.position());
        place = place + shift;
    }
    // The plate, which it may need, keeps to the screen as well.
    const Vec2 room = plateSizeFor(list.axis(), options) * 0.5f;
    const Vec2 wanted = place;
    place.x = std::clamp(place.x, originX() + room.x, originX() + visibleW() - room.x);
    place.y = std::clamp(place.y, originY() + room.y, originY() + visibleH() - room.y);
    // Moved off the rows, it lies on what is beside them rather than among the rows' figures.
    const bool isClamped = place.x != wanted.x || place.y != wanted.y;
    return {place, isClamped && !options.crossShift};
}

/// A chevron looks like a button, so a tap on it scrolls its list by a step towards its edge.
void scrollByAStep(engine::ScrollView& list, Edge edge) {
    const float view = list.axis() == engine::Axis::vertical ? list.size.height : list.size.width;
    const float step = (edge == Edge::end ? 1 : -1) * view * stepShare;
    list.scrollTo(list.offset() + step, stepTime);
}

void addSign(engine::ScrollView& list, Edge edge, const ScrollSignOptions& options) {
    auto& sign = list.parent()->add<Group>(
        {.name = std::string(edge == Edge::end ? signAfter : signBefore)});
    // Over the rows a chevron is lost among figures of the same colours, so it lies on a plate.
    const Vec2 plateSize = plateSizeFor(list.axis(), options);
    auto& plate = sign.add<Rectangle>({.width = plateSize.x,
                                       .height = plateSize.y,
                                       .cornerRadius = std::min(plateSize.x, plateSize.y) / 2,
                                       .color = plateColor});
    createImageRect({.group = sign,
                     .image = interfaceImage("dialog/more"),
                     .scale = {options.scale, options.scale},
                     .rotation = rotationFor(list.axis(), edge)});
    const auto update = [&sign, &plate, edge, options, list = Handle<engine::ScrollView>(list)] {
        if (!list)
            return sign.remove();
        const bool hasMore =
            edge == Edge::end ? list->offset() < list->maxOffset() - slack : list->offset() > slack;
        sign.isVisible = list->isVisible && list->alpha > 0 && hasMore;
        const SignPlace place = placeFor(*list, edge, options);
        plate.isVisible = place.isOverRows;
        sign.moveTo(sign.parent()->toLocal(place.centre));
    };
    sign.onTap([edge, list = Handle<engine::ScrollView>(list)] {
        if (list)
            scrollByAStep(*list, edge);
    });
    // Rows come and go, and a list may follow the screen's width, without a scroll: the sign
    // looks at every frame.
    sign.onFrame(update);
    update();
}

} // namespace

bool isScrollSign(const engine::Node& node) {
    return node.asGroup() != nullptr && (node.name == signAfter || node.name == signBefore);
}

float scrollSignDepth(ScrollSignOptions options) {
    return chevronSize.y * options.scale - options.overlap;
}

void addScrollSigns(engine::ScrollView& list, ScrollSignOptions options) {
    addSign(list, Edge::start, options);
    addSign(list, Edge::end, options);
}

} // namespace orbivane::ui
