#include "GameUi/Popups/CornerPlaces.hpp"

#include "Engine/Display/Text.hpp"
#include "Engine/Engine.hpp"
#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameUi/Window.hpp"
#include "Utils/Constants.hpp"
#include "Utils/ui/Backdrop.hpp"
#include "Utils/ui/Button.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <algorithm>

namespace orbivane::gameui::corner {
namespace {

/// The box, moved down below every place of `taken` that it would cover.
Bounds below(const std::vector<Bounds>& taken, Bounds wanted) {
    // Each pass leaves one more of them above, so the passes end.
    for (bool hasMoved = true; hasMoved;) {
        hasMoved = false;
        for (const Bounds& place : taken) {
            if (!place.overlaps(wanted))
                continue;
            const float drop = place.bottom + gap - wanted.top;
            wanted.top += drop;
            wanted.bottom += drop;
            hasMoved = true;
        }
    }
    return wanted;
}

/// A list or a backdrop, as a map that is dragged, a page that is tapped anywhere to go on or the
/// planet seen from its orbit, lies under the pop-ups by design: room is made for what is pressed
/// on it.
bool liesUnderPopups(const Node& node) {
    return dynamic_cast<const engine::ScrollView*>(&node) != nullptr ||
           ui::isBackdrop(node, node.stageBounds());
}

/// Whether the node is pressed as a control is: a button, or a node that takes taps, as a resource
/// counter.
bool isControl(Node& node) {
    return (dynamic_cast<ui::Button*>(&node) != nullptr || node.isTouchable()) &&
           !liesUnderPopups(node);
}

/// A card, a portrait, a figure or an icon of a thing; its backdrop, frame and ornaments are not.
bool isPictureOfAThing(const Node& node) {
    return node.showsAThing && !liesUnderPopups(node);
}

/// The share of a text's line above its capitals and below its descenders, which an announcement
/// may touch, as the foot of a banner at the top meets the room above a heading.
constexpr float lineRoom = 0.15f;

/// The edges of a frame, as deep as its drawn band and corner ornaments reach into the box: an
/// announcement keeps off them, so that it stands wholly inside the frame or wholly outside it.
std::vector<Bounds> edgesOf(const Bounds& box) {
    const float band = std::min(frameBand, std::min(box.width(), box.height()) / 2);
    return {{box.left, box.top, box.right, box.top + band},
            {box.left, box.bottom - band, box.right, box.bottom},
            {box.left, box.top, box.left + band, box.bottom},
            {box.right - band, box.top, box.right, box.bottom}};
}

/// What an announcement keeps clear of, in the pop-ups' layer.
struct Seen {
    /// The texts, on their letters, the controls, and the pictures of things, on what of each is
    /// not clipped away.
    std::vector<Bounds> read;
    /// The edges of the frames in sight.
    std::vector<Bounds> frameEdges;
    /// The pictures that give way to an answer to the player's tap where nothing else is free.
    std::vector<Bounds> givingWay;
};

Seen whatIsSeen(const Popups& layer) {
    const engine::Transform toLayer = layer.stageTransform().inverted();
    std::vector<Bounds> read;
    std::vector<Bounds> frameEdges;
    std::vector<Bounds> givingWay;
    engine::Engine::current().root().walk([&](Node& node) {
        // Only what the screen on top shows: a window over a screen full of controls would
        // otherwise leave no room, so that an announcement covered the window's own.
        if (node.isWithin(layer) || !node.isShown() || !isOnTopScreen(node))
            return;
        // A list whose sign that it goes on is hidden looks whole.
        if (isControl(node) || ui::isScrollSign(node))
            read.push_back(toLayer.apply(node.stageBounds()));
        if (const auto seen = isPictureOfAThing(node) ? node.visibleBounds() : std::nullopt)
            (node.givesWayToAnswers ? givingWay : read).push_back(toLayer.apply(*seen));
        if (node.isFramed && node.isInSight())
            std::ranges::copy(edgesOf(toLayer.apply(node.stageBounds())),
                              std::back_inserter(frameEdges));
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        if (!text || !text->isInSight())
            return;
        for (const Bounds& line : text->lineBoxes()) {
            const float room = lineRoom * line.height();
            const Bounds letters{line.left, line.top + room, line.right, line.bottom - room};
            read.push_back(toLayer.apply(text->stageTransform().apply(letters)));
        }
    });
    return {std::move(read), std::move(frameEdges), std::move(givingWay)};
}

Bounds visibleScreen() {
    return {originX(), originY(), screenW - originX(), screenH - originY()};
}

bool isFree(const std::vector<Bounds>& taken, const Bounds& box) {
    return std::ranges::none_of(taken, [&box](const Bounds& place) { return place.overlaps(box); });
}

/// While others show, an announcement keeps above the lower third of the screen, where a screen
/// opens what the player reads and presses next: the map's bar, a dialog's answers.
float reachBottom() {
    return originY() + (screenH - 2 * originY()) * 2 / 3;
}

/// Of the places on the screen above `bottom` that overlap nothing of `taken`, the one nearest
/// home.
std::optional<Bounds> nearestFree(const std::vector<Bounds>& taken, const Bounds& home,
                                  float bottom) {
    constexpr float step = 10;
    const Bounds screen = visibleScreen();
    std::optional<Bounds> nearest;
    float shortest = 0;
    for (float top = screen.top; top + home.height() <= bottom; top += step)
        for (float left = screen.right - home.width(); left >= screen.left; left -= step) {
            const Bounds box{left, top, left + home.width(), top + home.height()};
            const float distance = (box.center() - home.center()).length();
            if ((!nearest || distance < shortest) && isFree(taken, box)) {
                nearest = box;
                shortest = distance;
            }
        }
    return nearest;
}

/// The box, moved down below every place of `avoided` that it would cover; where that would take
/// it into the lower third, the free place above it nearest home; where there is none, the free
/// place nearest home anywhere.
std::optional<Bounds> placeAmong(const std::vector<Bounds>& avoided, Bounds home) {
    const Bounds clearOfAll = below(avoided, home);
    if (clearOfAll.bottom <= reachBottom())
        return clearOfAll;
    if (const std::optional<Bounds> near = nearestFree(avoided, home, reachBottom()))
        return near;
    return nearestFree(avoided, home, visibleScreen().bottom);
}

/// Centred on a picture that gives way, and inside it, clear of all else: of those, the one
/// nearest home.
std::optional<Bounds> overAPictureThatGivesWay(const std::vector<Bounds>& avoided,
                                               const std::vector<Bounds>& pictures,
                                               const Bounds& home) {
    std::optional<Bounds> nearest;
    for (const Bounds& picture : pictures) {
        if (home.width() > picture.width() || home.height() > picture.height())
            continue;
        const Vec2 shift = picture.center() - home.center();
        const Bounds box{home.left + shift.x, home.top + shift.y, home.right + shift.x,
                         home.bottom + shift.y};
        const auto distance = [&home](const Bounds& one) {
            return (one.center() - home.center()).length();
        };
        if (isFree(avoided, box) && (!nearest || distance(box) < distance(*nearest)))
            nearest = box;
    }
    return nearest;
}

/// The corner of the close and back buttons, which are kept free although none shows there now: a
/// battle shows its back button between turns, a moment after the notices of the turn have come.
Bounds cornerButtonsRow() {
    const Bounds screen = visibleScreen();
    return {screen.right - buttonsWidth, screen.top, screen.right, screen.top + buttonsBottom};
}

/// Where an announcement stands, clear of the others of `taken` and of what is seen. One comes
/// only while none other shows, unless it `mayGoLow`: an urgent one, which answers the player at
/// once, or one in sight already when a screen comes under it, as the map comes after a jump,
/// since one that went out and came back seconds later would read as news of another. An urgent
/// one that finds no room below its home goes over a picture that gives way to it, as a dialog's
/// portrait of the speaker, before any place farther off. Where every free place lies across the
/// edge of a frame, as on a bench packed with panels, an urgent one keeps clear of what is read
/// alone; on a screen with no room left at all it stands over what is read,
/// nearest home, since the answer to the player's own tap is never kept back. None when none is
/// free: any other waits, rather than stand over what is read. Unless it `mayCrossFrames`, an
/// urgent one too finds none rather than one across a frame, so that a smaller form may be tried.
std::optional<Bounds> clearPlace(std::vector<Bounds> taken, const Seen& seen, Bounds home,
                                 bool mayGoLow, bool othersShow, bool isUrgent,
                                 bool mayCrossFrames = true) {
    // They come one at a time: several at once, each stepping aside for the others, would spread
    // over what the player reads, and none would be read.
    if (othersShow && !mayGoLow)
        return std::nullopt;
    taken.push_back(cornerButtonsRow());
    std::vector<Bounds> avoided = taken;
    std::ranges::copy(seen.read, std::back_inserter(avoided));
    std::vector<Bounds> withFrames = avoided;
    std::ranges::copy(seen.frameEdges, std::back_inserter(withFrames));
    std::vector<Bounds> withPictures = withFrames;
    std::ranges::copy(seen.givingWay, std::back_inserter(withPictures));
    if (isUrgent) {
        // Over the speaker's portrait it is read as the answer to the tap; squeezed in beside the
        // question, as a part of what is asked.
        if (const Bounds clearOfAll = below(withPictures, home); clearOfAll.bottom <= reachBottom())
            return clearOfAll;
        if (const std::optional<Bounds> place =
                overAPictureThatGivesWay(withFrames, seen.givingWay, home))
            return place;
    }
    if (const std::optional<Bounds> place = placeAmong(withPictures, home);
        place || !isUrgent || !mayCrossFrames)
        return place;
    std::ranges::copy(seen.givingWay, std::back_inserter(avoided));
    if (const std::optional<Bounds> place = placeAmong(avoided, home))
        return place;
    return nearestFree(taken, home, visibleScreen().bottom);
}

/// Whether any but `one` is in sight, or on its way in or out.
bool othersShow(const std::vector<Popups::Place>& places, const Popups::Place* one = nullptr) {
    return std::ranges::any_of(
        places, [one](const Popups::Place& place) { return &place != one && !place.isWaiting; });
}

std::vector<Bounds> placesNow(const std::vector<Popups::Place>& places) {
    std::vector<Bounds> taken;
    taken.reserve(places.size());
    for (const Popups::Place& place : places)
        if (!place.isWaiting)
            taken.push_back(place.now);
    return taken;
}

namespace stepAside {
constexpr Millis moveTime = 200ms;
} // namespace stepAside

/// Where its window stands this frame, which differs from its place while it heads there.
Bounds whereItIs(const Popups::Place& place) {
    const Vec2 shift = place.window->position() - place.now.center();
    return {place.now.left + shift.x, place.now.top + shift.y, place.now.right + shift.x,
            place.now.bottom + shift.y};
}

/// Where the others that show stand, and where they are heading.
std::vector<Bounds> othersThan(const std::vector<Popups::Place>& shown, const Popups::Place& one) {
    std::vector<Bounds> others;
    for (const Popups::Place& place : shown)
        if (&place != &one && !place.isWaiting && place.window) {
            others.push_back(place.now);
            others.push_back(whereItIs(place));
        }
    return others;
}

/// Heads for its new place, growing or fading in to the end on the way if it has not yet.
void moveTo(Group& window, Vec2 centre) {
    window.cancelAnimations();
    window.animate({.time = stepAside::moveTime,
                    .x = centre.x,
                    .y = centre.y,
                    .scale = 1,
                    .alpha = 1,
                    .easing = Easing::inOutQuad});
}

/// A window or a battle may show a text or a button under an announcement, or take one away,
/// after it has come up: each moves out of the way, and back as near home as it can, oldest first,
/// so that none passes another.
void arrange(Popups& layer) {
    auto& shown = layer.corner;
    std::erase_if(shown, [](const Popups::Place& place) { return !place.window; });
    if (shown.empty())
        return layer.arranging.disconnect();
    const Seen seen = whatIsSeen(layer);
    std::vector<Bounds> taken;
    for (const Popups::Place& place : shown)
        if (!place.moves && !place.isWaiting)
            taken.push_back(place.now);
    for (Popups::Place& place : shown)
        if (!place.moves && place.isWaiting)
            if (const std::optional<Bounds> clear =
                    clearPlace(placesNow(shown), seen, place.home, place.isUrgent,
                               othersShow(shown), place.isUrgent)) {
                place.isWaiting = false;
                place.now = *clear;
                place.window->isVisible = true;
                taken.push_back(*clear);
                callIfSet(place.arrive, *clear);
            }
    for (Popups::Place& place : shown) {
        if (!place.moves)
            continue;
        const std::optional<Bounds> clear =
            clearPlace(taken, seen, place.home, place.isUrgent || !place.isWaiting,
                       othersShow(shown, &place), place.isUrgent);
        Group& window = *place.window;
        if (!clear) {
            place.isWaiting = true;
            window.isVisible = false;
            place.stay.pause();
            continue;
        }
        // At ease where nothing lies on its way, which is never over what it covers nor across a
        // frame; at once otherwise, so that it passes over nothing.
        const Bounds now = whereItIs(place);
        const Bounds way = now.united(*clear);
        const bool isWayFree = isFree(seen.read, way) && isFree(seen.givingWay, way) &&
                               isFree(seen.frameEdges, way) &&
                               isFree(othersThan(shown, place), way);
        if (place.isWaiting || (*clear != now && !isWayFree)) {
            window.cancelAnimations();
            window.moveTo(clear->center());
            window.setScale(1);
            window.alpha = 1;
        } else if (*clear != place.now) {
            moveTo(window, clear->center());
        }
        place.isWaiting = false;
        window.isVisible = true;
        place.stay.resume();
        place.now = *clear;
        taken.push_back(*clear);
    }
}

void keepArranging(Popups& layer) {
    if (!layer.arranging.connected())
        layer.arranging = layer.onFrame([&layer] { arrange(layer); });
}

} // namespace

std::optional<Bounds> placeFor(Popups& layer, Bounds home, bool isUrgent) {
    auto& shown = layer.corner;
    std::erase_if(shown, [](const Popups::Place& place) { return !place.window; });
    return clearPlace(placesNow(shown), whatIsSeen(layer), home, isUrgent, othersShow(shown),
                      isUrgent);
}

std::optional<Bounds> placeClearOfAllFor(Popups& layer, Bounds home) {
    auto& shown = layer.corner;
    std::erase_if(shown, [](const Popups::Place& place) { return !place.window; });
    return clearPlace(placesNow(shown), whatIsSeen(layer), home, true, othersShow(shown), true,
                      false);
}

void claimPlace(Popups& layer, Window& window, const Bounds& home,
                const std::optional<Bounds>& place, Timer stay, bool isUrgent) {
    if (!place)
        stay.pause();
    layer.corner.push_back({.window = window,
                            .home = home,
                            .now = place.value_or(home),
                            .isWaiting = !place,
                            .isUrgent = isUrgent,
                            .stay = std::move(stay)});
    window.isVisible = place.has_value();
    keepArranging(layer);
}

void claimFixedPlace(Popups& layer, Window& window, const Bounds& home,
                     std::function<void(const Bounds&)> arrive) {
    const std::optional<Bounds> place = placeFor(layer, home);
    layer.corner.push_back({.window = window,
                            .home = home,
                            .now = place.value_or(home),
                            .moves = false,
                            .isWaiting = !place,
                            .arrive = arrive});
    window.isVisible = place.has_value();
    if (place)
        arrive(*place);
    keepArranging(layer);
}

void settle(Popups& layer, const Window& window, Timer stay) {
    for (Popups::Place& place : layer.corner)
        if (place.window.get() == &window) {
            place.moves = true;
            place.stay = std::move(stay);
        }
}

void leave(Popups& layer, const Window& window) {
    for (Popups::Place& place : layer.corner)
        if (place.window.get() == &window) {
            place.moves = false;
            place.arrive = {};
        }
}

void givePlaceUp(Popups& layer, const Window& window) {
    std::erase_if(layer.corner,
                  [&window](const Popups::Place& place) { return place.window.get() == &window; });
}

} // namespace orbivane::gameui::corner
