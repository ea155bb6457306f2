#include "GameViews/Battle/Board/FloatingMessages.hpp"

#include "GameUi/Prices.hpp"

#include <algorithm>

namespace orbivane::battle {
namespace {

constexpr float plateHeight = 34;
constexpr float plateMargin = 14;
constexpr float textSize = 22;
constexpr float widestText = 360;
constexpr float iconSide = 33;
constexpr float gap = 8;

constexpr Millis displayTime = 2200ms;
constexpr Millis fadeTime = 400ms;
/// In points a step.
constexpr float riseSpeed = 0.3f;

/// Lays the message out from the origin to the right, and answers its width.
float fillRow(Group& row, const ResultInfo& message) {
    float right = ui::createText({.group = row,
                                  .text = message.title,
                                  .size = textSize,
                                  .color = pColor::white,
                                  .font = pFont::panel,
                                  .align = anchors::left,
                                  .maxWidth = widestText})
                      .width();
    for (const Resource& amount : message.resources) {
        auto& item = gameui::createPriceObject(
            {.group = row,
             .prices = {amount},
             .priceViewOptions = {.size = iconSide,
                                  .priceViewParamsView = gameui::PriceView::infoView,
                                  .priceTextColor = amount.getValue() < 0 ? Color::hex(0xffb08e)
                                                                          : pColor::green}});
        right += gap + item.width();
        item.moveTo({right, 0});
    }
    return right;
}

} // namespace

void FloatingMessages::show(const ResultInfo& message, Vec2 point) {
    auto& plate = add<Group>({.name = "message"});
    auto& row = plate.add<Group>();
    const float length = fillRow(row, message) + 2 * plateMargin;
    row.x = plateMargin - length / 2;
    plate
        .add<Rectangle>({.width = length,
                         .height = plateHeight,
                         .cornerRadius = plateHeight / 2,
                         .color = Color::hex(0x14172e, 0.85f),
                         .stroke = {1.5f, Color::hex(0x4a8798)}})
        .toBack();
    plate.moveTo({std::max(length / 2, std::min(point.x, screenW - length / 2)), point.y});
    makeRoomFor(plate);

    plate.onFrame([&plate] { plate.y -= riseSpeed; });
    plate.animateFrom({.time = 140ms, .scale = 0.6f, .easing = Easing::outBack});
    plate.animate(
        {.time = fadeTime, .delay = displayTime - fadeTime, .alpha = 0, .onComplete = [&plate] {
             plate.remove();
         }});
}

void FloatingMessages::makeRoomFor(const Node& message) {
    constexpr float pitch = plateHeight + gap / 2;
    for (Node* other : children()) {
        const bool isInTheWay =
            std::abs(other->y - message.y) < plateHeight &&
            std::abs(other->x - message.x) < (other->width() + message.width()) / 2;
        if (other != &message && isInTheWay) {
            other->y = message.y - pitch;
            makeRoomFor(*other);
        }
    }
}

} // namespace orbivane::battle
