#include "GameViews/Battle/Board/FloatingMessages.hpp"

#include "GameUi/Prices.hpp"

#include <algorithm>
#include <iterator>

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
/// A message seen this long has been read: where it finds no place clear of what is read, it gives
/// way to what the player chooses next, as does one that stood clear until what is read grew
/// around it. One that has only just come into a crowd stays.
constexpr Millis leastTimeSeen = 700ms;
/// A message that gives way drops at once to a shade that hides nothing, and is gone soon after.
constexpr float givingWayAlpha = 0.4f;
constexpr Millis giveWayTime = 150ms;
/// In points a step.
constexpr float riseSpeed = 0.3f;
constexpr float riseHeight = riseSpeed * float(displayTime / engine::stepTime);
/// Between the places that are tried for a message.
constexpr float searchStep = 12;
/// A message in the way looks for a new place no more often than this, in steps: the search
/// costs far more than a step.
constexpr int stepsBetweenSearches = 6;
/// Kept free around a message, so that it reads apart from what it stands beside.
constexpr float margin = 3;
/// How far a message may stand from its own point, across and up or down, so that it still reads
/// as the word of its own unit: about one square of a full board.
constexpr float reachAcross = 150;
constexpr float reachUpOrDown = 90;
/// Where nothing within a square is free, a message may stand as far as this many squares off: it
/// still reads as its unit's, and covers nothing that is read.
constexpr float farReach = 3;

bool isFree(const std::vector<Bounds>& taken, const Bounds& box) {
    return std::ranges::none_of(taken, [&box](const Bounds& place) { return place.overlaps(box); });
}

/// Of the places for a path of that size inside the room that overlap nothing taken, the one
/// nearest the wanted path; none when none is free.
std::optional<Bounds> nearestFree(const std::vector<Bounds>& taken, const Bounds& wanted,
                                  const Bounds& room) {
    std::optional<Bounds> nearest;
    float shortest = 0;
    for (float top = room.top; top + wanted.height() <= room.bottom; top += searchStep)
        for (float left = room.left; left + wanted.width() <= room.right; left += searchStep) {
            const Bounds box{left, top, left + wanted.width(), top + wanted.height()};
            const float distance = (box.center() - wanted.center()).length();
            if ((!nearest || distance < shortest) && isFree(taken, box)) {
                nearest = box;
                shortest = distance;
            }
        }
    return nearest;
}

/// The part of the room within so many squares' reach of the wanted path.
Bounds withinReach(const Bounds& wanted, const Bounds& room, float squares) {
    return {std::max(room.left, wanted.left - squares * reachAcross),
            std::max(room.top, wanted.top - squares * reachUpOrDown),
            std::min(room.right, wanted.right + squares * reachAcross),
            std::min(room.bottom, wanted.bottom + squares * reachUpOrDown)};
}

/// The free place nearest the wanted path, within a square if there is one there.
std::optional<Bounds> nearestFreeWithinReach(const std::vector<Bounds>& taken, const Bounds& wanted,
                                             const Bounds& room) {
    if (auto free = nearestFree(taken, wanted, withinReach(wanted, room, 1)))
        return free;
    return nearestFree(taken, wanted, withinReach(wanted, room, farReach));
}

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

FloatingMessages::FloatingMessages() {
    onFrame([this] {
        std::erase_if(_shown, [](const Shown& shown) { return !shown.plate; });
        for (Shown& shown : _shown) {
            shown.plate->y -= riseSpeed;
            shown.anchor.y -= riseSpeed;
            shown.riseLeft = std::max(0.0f, shown.riseLeft - riseSpeed);
        }
        if (!_shown.empty())
            arrange();
    });
}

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
    plate.moveTo(point);
    _shown.push_back({plate, point, length, riseHeight});
    arrange();

    plate.animateFrom({.time = 140ms, .scale = 0.6f, .easing = Easing::outBack});
    plate.animate(
        {.time = fadeTime, .delay = displayTime - fadeTime, .alpha = 0, .onComplete = [&plate] {
             plate.remove();
         }});
}

void FloatingMessages::arrange() {
    if (!_surroundings.whatIsRead || !_surroundings.room)
        return;
    Taken taken = _surroundings.whatIsRead();
    std::vector<Bounds> all = taken.read;
    std::ranges::copy(taken.figures, std::back_inserter(all));
    const Bounds room = _surroundings.room();
    for (Shown& shown : _shown) {
        if (!shown.plate || shown.givesWay)
            continue;
        Group& plate = *shown.plate;
        const Bounds path = shown.pathAt(plate.position()).grown(margin);
        // Each search starts from the message's own point, never from where the last one put
        // it, so that a message does not wander off from its unit step by step.
        const Bounds wanted = shown.pathAt(shown.anchor).grown(margin);
        const Bounds reach = withinReach(wanted, room, farReach);
        const bool isInReach = path.left >= reach.left && path.right <= reach.right &&
                               path.top >= reach.top && path.bottom <= reach.bottom;
        const bool maySearch = --shown.stepsUntilSearch <= 0;
        if (maySearch && (!isInReach || !isFree(all, path))) {
            shown.stepsUntilSearch = stepsBetweenSearches;
            auto free = nearestFreeWithinReach(all, wanted, room);
            if (!free && (!isInReach || !isFree(taken.read, path)))
                free = nearestFreeWithinReach(taken.read, wanted, room);
            if (free)
                plate.moveBy(free->center() - path.center());
            else if (!isInReach)
                plate.moveBy(wanted.center() - path.center());
        }
        const Bounds now = shown.pathAt(plate.position()).grown(margin);
        const bool isClear = isFree(taken.read, now);
        const bool hasBeenRead =
            riseHeight - shown.riseLeft >= riseSpeed * float(leastTimeSeen / engine::stepTime);
        if (!isClear && (hasBeenRead || shown.hasStoodClear) &&
            shown.stepsUntilSearch == stepsBetweenSearches) {
            giveWay(shown);
            continue;
        }
        shown.hasStoodClear = shown.hasStoodClear || isClear;
        all.push_back(now);
        taken.read.push_back(now);
    }
}

void FloatingMessages::giveWay(Shown& shown) {
    shown.givesWay = true;
    Group& plate = *shown.plate;
    plate.cancelAnimations();
    plate.alpha = givingWayAlpha;
    plate.animate({.time = giveWayTime, .alpha = 0, .onComplete = [&plate] { plate.remove(); }});
}

Bounds FloatingMessages::Shown::pathAt(Vec2 centre) const {
    return {centre.x - length / 2, centre.y - plateHeight / 2 - riseLeft, centre.x + length / 2,
            centre.y + plateHeight / 2};
}

} // namespace orbivane::battle
