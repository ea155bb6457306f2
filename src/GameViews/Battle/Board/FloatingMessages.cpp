#include "GameViews/Battle/Board/FloatingMessages.hpp"

#include "GameUi/Prices.hpp"

#include <algorithm>
#include <iterator>

namespace orbivane::battle {
namespace {

/// A face a little smaller than the badges' numbers are large: on a full board a smaller plate
/// finds a place beside its own unit more often, and it still reads at a glance.
constexpr float plateHeight = 29;
constexpr float plateMargin = 11;
constexpr float textSize = 19;
constexpr float widestText = 320;
constexpr float iconSide = 27;
constexpr float gap = 6;

constexpr Millis displayTime = 2200ms;
constexpr Millis fadeTime = 400ms;
/// A message seen this long has been read: where it finds no place clear of what is read, it gives
/// way to what the player chooses next, as does one that stood clear until what is read grew
/// around it. One that has only just come into a crowd stays.
constexpr Millis leastTimeSeen = 700ms;
/// A message that gives way drops at once to a shade that hides nothing, not even a target or a
/// square on offer that comes under it, and is gone soon after.
constexpr float givingWayAlpha = 0.12f;
constexpr Millis giveWayTime = 150ms;
/// A new message that finds no place clear of what is read stands there this faint until it
/// finds one or gives way: both it and what lies under it can be made out, and it hides nothing.
constexpr float crowdedAlpha = 0.45f;
/// Between the places that are tried for a message: fine enough to find the gap between two rows
/// of badges on a full board.
constexpr float searchStep = 6;
/// A message in the way looks for a new place no more often than this, in steps: the search
/// costs far more than a step.
constexpr int stepsBetweenSearches = 6;
/// Kept free around a message, so that it reads apart from what it stands beside.
constexpr float margin = 3;
/// How far a message may stand from its own point, across and up or down, so that it still reads
/// as the word of its own unit: about one square of a full board.
constexpr float reachAcross = 150;
constexpr float reachUpOrDown = 90;
/// Where nothing within a square is free, a message that has not yet been read may stand as far as
/// this many squares off, with its line: it still reads as its unit's, and covers nothing that is
/// read. Further off it would stand across the board, and gives way instead.
constexpr float farReach = 1.6f;
/// A message this near its unit's head reads as its own; one further off draws a line to it.
constexpr float besideDistance = 40;
/// The line is pale and half seen through, so that it hides nothing that it crosses, and ends in
/// a dot just short of the head.
constexpr float leaderWidth = 3;
constexpr Color leaderColor = Color::hex(0xffffff, 0.48f);
constexpr float tipGap = 4;
constexpr float tipRadius = 4;
/// What is left of the line between two things that it leaves out, when shorter, is left out too.
constexpr float shortestPiece = 8;

bool isFree(const std::vector<Bounds>& taken, const Bounds& box) {
    return std::ranges::none_of(taken, [&box](const Bounds& place) { return place.overlaps(box); });
}

float distanceBetween(const Bounds& box, Vec2 point) {
    const float across = std::max({box.left - point.x, 0.0f, point.x - box.right});
    const float upOrDown = std::max({box.top - point.y, 0.0f, point.y - box.bottom});
    return Vec2{across, upOrDown}.length();
}

/// Whether a message there stands nearer another unit's head than its own, and so would read as
/// that unit's.
bool isNearerAnother(const Bounds& box, Vec2 ownHead,
                     const std::vector<FloatingMessages::Head>& heads) {
    const float own = distanceBetween(box, ownHead);
    return std::ranges::any_of(heads, [&](const FloatingMessages::Head& head) {
        return distanceBetween(box, head.point) < own;
    });
}

/// Where a message's line leaves its plate for its unit's head: the point of the plate nearest
/// the head, short of the rounded ends.
Vec2 lineStart(const Bounds& plate, Vec2 head) {
    return {std::clamp(head.x, plate.left + plateHeight / 2, plate.right - plateHeight / 2),
            std::clamp(head.y, plate.top, plate.bottom)};
}

/// The share of the way from `from` to `to` over which the segment crosses the box, if it does.
std::optional<std::pair<float, float>> crossing(Vec2 from, Vec2 to, const Bounds& box) {
    float enter = 0;
    float leave = 1;
    const Vec2 along = to - from;
    const std::pair<float, float> sides[] = {{-along.x, from.x - box.left},
                                             {along.x, box.right - from.x},
                                             {-along.y, from.y - box.top},
                                             {along.y, box.bottom - from.y}};
    for (const auto& [toward, room] : sides) {
        if (toward == 0) {
            if (room < 0)
                return std::nullopt;
            continue;
        }
        const float share = room / toward;
        if (toward < 0)
            enter = std::max(enter, share);
        else
            leave = std::min(leave, share);
    }
    if (enter >= leave)
        return std::nullopt;
    return std::pair{enter, leave};
}

/// What a message looks for around its unit.
struct Search {
    /// What it never covers but where it finds no other place: what is read, and the other
    /// messages.
    const std::vector<Bounds>& read;
    const std::vector<FloatingMessages::Body>& figures;
    const std::vector<FloatingMessages::Head>& heads;
    FloatingMessages::Speaker speaker;
    Vec2 ownHead;
};

/// What a message covers of the figures: a body, which it may, its own unit's rather than another.
enum class Covering { nothing, ownBody, anotherBody };

/// How well a place reads as the word of its own unit, the least the best: where no other unit's
/// head is nearer, where the line that it needs crosses no other head, where it covers no figure,
/// or else only its own unit's body, and then the nearest to where it would stand.
struct Fitness {
    bool isNearerAnother = false;
    bool crossesAHead = false;
    Covering covers = Covering::nothing;
    float distance = 0;

    auto operator<=>(const Fitness&) const = default;
};

Fitness fitnessOf(const Search& search, const Bounds& box, const Bounds& wanted) {
    Fitness fitness{.isNearerAnother = isNearerAnother(box, search.ownHead, search.heads),
                    .distance = (box.center() - wanted.center()).length()};
    const bool needsLine =
        fitness.isNearerAnother || distanceBetween(box, search.ownHead) > besideDistance;
    const Vec2 start = lineStart(box, search.ownHead);
    fitness.crossesAHead =
        needsLine && std::ranges::any_of(search.heads, [&](const FloatingMessages::Head& head) {
            return head.speaker != search.speaker && head.box &&
                   crossing(start, search.ownHead, *head.box);
        });
    for (const auto& [body, speaker] : search.figures)
        if (body.overlaps(box))
            fitness.covers =
                std::max(fitness.covers,
                         speaker == search.speaker ? Covering::ownBody : Covering::anotherBody);
    return fitness;
}

/// Of the places for a plate of that size inside the room that cover nothing read, the one that
/// reads best as its unit's; none when none is free.
std::optional<Bounds> fittest(const Search& search, const Bounds& wanted, const Bounds& room) {
    std::optional<Bounds> fittest;
    Fitness best;
    for (float top = room.top; top + wanted.height() <= room.bottom; top += searchStep)
        for (float left = room.left; left + wanted.width() <= room.right; left += searchStep) {
            const Bounds box{left, top, left + wanted.width(), top + wanted.height()};
            if (!isFree(search.read, box))
                continue;
            const Fitness fitness = fitnessOf(search, box, wanted);
            if (!fittest || fitness < best) {
                fittest = box;
                best = fitness;
            }
        }
    return fittest;
}

/// How far a window that reaches past one side of the room moves back in, up to where it reaches
/// past the other side too.
float shiftInto(float low, float high, float roomLow, float roomHigh) {
    if (low < roomLow)
        return std::min(roomLow - low, std::max(0.0f, roomHigh - high));
    if (high > roomHigh)
        return -std::min(high - roomHigh, std::max(0.0f, low - roomLow));
    return 0;
}

/// The room within so many squares' reach of the wanted place. A unit by the room's edge is given
/// as much room on the other side as the edge takes away, so that a head by the top of the board
/// may have its message below it.
Bounds withinReach(const Bounds& wanted, const Bounds& room, float squares) {
    Bounds reach{wanted.left - squares * reachAcross, wanted.top - squares * reachUpOrDown,
                 wanted.right + squares * reachAcross, wanted.bottom + squares * reachUpOrDown};
    const Vec2 shift{shiftInto(reach.left, reach.right, room.left, room.right),
                     shiftInto(reach.top, reach.bottom, room.top, room.bottom)};
    return {std::max(room.left, reach.left + shift.x), std::max(room.top, reach.top + shift.y),
            std::min(room.right, reach.right + shift.x),
            std::min(room.bottom, reach.bottom + shift.y)};
}

bool liesWithin(const Bounds& box, const Bounds& room) {
    return box.left >= room.left && box.right <= room.right && box.top >= room.top &&
           box.bottom <= room.bottom;
}

/// The place within a square of the wanted one that reads best as its unit's: clear of all if
/// there is one, or else over a body, which reads better than a message across the board.
std::optional<Bounds> fittestWithinASquare(const Search& search, const Bounds& wanted,
                                           const Bounds& room) {
    return fittest(search, wanted, withinReach(wanted, room, 1));
}

/// Where a new message stands: within a square where it may, and only where nothing there is
/// clear of what is read, further off.
std::optional<Bounds> firstPlace(const Search& search, const Bounds& wanted, const Bounds& room) {
    if (auto near = fittestWithinASquare(search, wanted, room))
        return near;
    return fittest(search, wanted, withinReach(wanted, room, farReach));
}

/// The pieces of the segment that cross none of the boxes, as shares of the way.
std::vector<std::pair<float, float>> piecesClearOf(Vec2 from, Vec2 to,
                                                   const std::vector<Bounds>& boxes) {
    std::vector<std::pair<float, float>> crossed;
    for (const Bounds& box : boxes)
        if (const auto part = crossing(from, to, box))
            crossed.push_back(*part);
    std::ranges::sort(crossed);
    std::vector<std::pair<float, float>> pieces;
    float start = 0;
    for (const auto& [enter, leave] : crossed) {
        if (enter > start)
            pieces.emplace_back(start, enter);
        start = std::max(start, leave);
    }
    if (start < 1)
        pieces.emplace_back(start, 1.0f);
    return pieces;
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
        std::erase_if(_shown, [](const Shown& shown) {
            if (!shown.plate && shown.leader)
                shown.leader->remove();
            return !shown.plate;
        });
        for (Shown& shown : _shown) {
            ++shown.stepsShown;
            follow(shown);
        }
        if (!_shown.empty())
            arrange();
        for (Shown& shown : _shown)
            drawLeader(shown);
    });
}

void FloatingMessages::show(const ResultInfo& message, Speaker speaker, HeadOnScreen headOnScreen) {
    auto& plate = add<Group>({.name = "message"});
    auto& face = plate.add<Group>();
    auto& row = face.add<Group>();
    const float length = fillRow(row, message) + 2 * plateMargin;
    row.x = plateMargin - length / 2;
    face.add<Rectangle>({.width = length,
                         .height = plateHeight,
                         .cornerRadius = plateHeight / 2,
                         .color = Color::hex(0x14172e, 0.85f),
                         .stroke = {1.5f, Color::hex(0x4a8798)}})
        .toBack();
    const Vec2 head = stageTransform().inverted().apply(headOnScreen().value_or(Vec2{}));
    plate.moveTo(head);
    auto& leader = add<Group>({.name = "leader"});
    leader.toBack();
    _shown.push_back({.plate = plate,
                      .face = face,
                      .leader = leader,
                      .speaker = speaker,
                      .headOnScreen = std::move(headOnScreen),
                      .head = head,
                      .length = length});
    arrange();
    drawLeader(_shown.back());

    plate.animateFrom({.time = 140ms, .scale = 0.6f, .easing = Easing::outBack});
    plate.animate(
        {.time = fadeTime, .delay = displayTime - fadeTime, .alpha = 0, .onComplete = [&plate] {
             plate.remove();
         }});
}

void FloatingMessages::arrange() {
    if (!_surroundings.whatIsRead || !_surroundings.room)
        return;
    const Taken taken = _surroundings.whatIsRead();
    const Bounds room = _surroundings.room();
    _read = taken.read;
    _heads = taken.heads;
    // Where each message stands: each keeps clear of all the others, older and newer alike, so
    // that one that steps aside does not step onto another.
    std::vector<std::optional<Bounds>> places;
    for (const Shown& shown : _shown)
        places.push_back(shown.plate && !shown.givesWay && shown.isPlaced
                             ? std::optional{shown.plateAt(shown.plate->position()).grown(margin)}
                             : std::nullopt);
    for (std::size_t index = 0; index != _shown.size(); ++index) {
        Shown& shown = _shown[index];
        if (!shown.plate || shown.givesWay)
            continue;
        std::vector<Bounds> read = taken.read;
        for (std::size_t other = 0; other != places.size(); ++other)
            if (other != index && places[other])
                read.push_back(*places[other]);
        places[index] =
            place(shown, {.read = read, .figures = taken.figures, .heads = taken.heads}, room);
    }
}

std::optional<Bounds> FloatingMessages::place(Shown& shown, const Around& around,
                                              const Bounds& room) {
    const Search search{around.read, around.figures, around.heads, shown.speaker, shown.head};
    Group& plate = *shown.plate;
    const Bounds here = shown.plateAt(plate.position()).grown(margin);
    // Each search starts from the message's own point, never from where the last one put it, so
    // that a message does not wander off from its unit step by step.
    const Bounds wanted = shown.plateAt(shown.head).grown(margin);
    const bool isInReach = liesWithin(here, withinReach(wanted, room, farReach));
    // One that has come to lie on what is read, as on a badge that turned to its side of a head,
    // looks at once, without waiting for its turn.
    const bool isOnRead = !isFree(around.read, here);
    const bool hasComeOnRead = isOnRead && !shown.wasOnRead;
    shown.wasOnRead = isOnRead;
    const bool maySearch = --shown.stepsUntilSearch <= 0 || hasComeOnRead;
    const bool hasBeenRead = shown.stepsShown >= leastTimeSeen / engine::stepTime;
    // Once placed, a message stays where it reads, over a body or not: it moves only when what is
    // read comes under it, and once read, no further than a square from its own point.
    if (maySearch && (!shown.isPlaced || !isInReach || isOnRead)) {
        shown.stepsUntilSearch = stepsBetweenSearches;
        const auto free = hasBeenRead ? fittestWithinASquare(search, wanted, room)
                                      : firstPlace(search, wanted, room);
        shown.isPlaced = true;
        if (free)
            plate.moveBy(free->center() - here.center());
        else if (!isInReach)
            plate.moveBy(wanted.center() - here.center());
    }
    const Bounds now = shown.plateAt(plate.position()).grown(margin);
    const bool isClear = isFree(around.read, now);
    if (!isClear && (hasBeenRead || shown.hasStoodClear) &&
        shown.stepsUntilSearch == stepsBetweenSearches) {
        giveWay(shown);
        return std::nullopt;
    }
    // Where it found no place clear of what is read, it lets what lies under it show through.
    shown.face->alpha = isFree(around.read, shown.plateAt(plate.position())) ? 1 : crowdedAlpha;
    shown.hasStoodClear = shown.hasStoodClear || isClear;
    return now;
}

void FloatingMessages::giveWay(Shown& shown) {
    shown.givesWay = true;
    Group& plate = *shown.plate;
    plate.cancelAnimations();
    plate.alpha = givingWayAlpha;
    plate.animate({.time = giveWayTime, .alpha = 0, .onComplete = [&plate] { plate.remove(); }});
}

void FloatingMessages::follow(Shown& shown) {
    const auto onScreen = shown.headOnScreen();
    if (!onScreen)
        return;
    const Vec2 head = stageTransform().inverted().apply(*onScreen);
    shown.plate->moveBy(head - shown.head);
    shown.head = head;
}

void FloatingMessages::drawLeader(Shown& shown) {
    if (!shown.leader)
        return;
    if (!shown.plate) {
        shown.leader->remove();
        return;
    }
    const Group& plate = *shown.plate;
    const Bounds box = shown.plateAt(plate.position());
    const bool isBeside = distanceBetween(box, shown.head) <= besideDistance &&
                          !isNearerAnother(box, shown.head, _heads);
    shown.leader->alpha = plate.alpha;
    const Vec2 edge = lineStart(box, shown.head);
    const Vec2 toEdge = edge - shown.head;
    const Vec2 tip = shown.head + toEdge * (tipGap / std::max(toEdge.length(), tipGap));
    Group& leader = *shown.leader;
    leader.clear();
    if (isBeside)
        return;
    // It goes round nothing: it only leaves out what it would cross that is read or pressed.
    const Vec2 way = tip - edge;
    for (const auto& [start, end] : piecesClearOf(edge, tip, _read))
        if ((end - start) * way.length() >= shortestPiece)
            leader.add<engine::Line>({.points = {edge + way * start, edge + way * end},
                                      .width = leaderWidth,
                                      .color = leaderColor});
    if (std::ranges::none_of(
            _read, [tip](const Bounds& box) { return box.grown(tipRadius).contains(tip); }))
        leader.add<engine::Circle>(
            {.x = tip.x, .y = tip.y, .radius = tipRadius, .color = leaderColor});
}

Bounds FloatingMessages::Shown::plateAt(Vec2 centre) const {
    return {centre.x - length / 2, centre.y - plateHeight / 2, centre.x + length / 2,
            centre.y + plateHeight / 2};
}

} // namespace orbivane::battle
