#include "GameUi/Popups/CornerPlaces.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameUi/Window.hpp"
#include "Utils/Constants.hpp"
#include "Utils/ui/Button.hpp"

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

/// Whether the button belongs to the panels or to the screen on top, rather than to a screen that a
/// window covers: those below can be neither pressed nor quite seen, and a window over a screen
/// full of them would otherwise leave no room, so that an announcement covered the window's own.
bool isOnTopScreen(const Node& button) {
    for (const Group* above = button.parent(); above; above = above->parent())
        if (const auto* screen = dynamic_cast<const Screen*>(above))
            return screen->isOnTop();
    return true;
}

/// Where the buttons in sight lie, in the pop-ups' layer.
std::vector<Bounds> visibleButtons(const Popups& layer) {
    const engine::Transform toLayer = layer.stageTransform().inverted();
    std::vector<Bounds> buttons;
    engine::Engine::current().root().walk([&](Node& node) {
        if (dynamic_cast<ui::Button*>(&node) && node.isShown() && !node.isWithin(layer) &&
            isOnTopScreen(node))
            buttons.push_back(toLayer.apply(node.stageBounds()));
    });
    return buttons;
}

/// The box, moved down below every place of `taken` and every button that it would cover, unless
/// that would take it off the screen: then only below `taken`.
Bounds clearPlace(const std::vector<Bounds>& taken, const std::vector<Bounds>& buttons,
                  Bounds home) {
    std::vector<Bounds> all = taken;
    std::ranges::copy(buttons, std::back_inserter(all));
    const Bounds clearOfAll = below(all, home);
    return clearOfAll.bottom <= screenH - originY() ? clearOfAll : below(taken, home);
}

std::vector<Bounds> placesNow(const std::vector<Popups::Place>& places) {
    std::vector<Bounds> taken;
    taken.reserve(places.size());
    for (const Popups::Place& place : places)
        taken.push_back(place.now);
    return taken;
}

namespace stepAside {
constexpr Millis interval = 100ms;
constexpr Millis moveTime = 200ms;
} // namespace stepAside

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

/// A window or a battle may show a button under an announcement, or take one away, after it has
/// come up: each moves down out of the way, and back up as far as it can, oldest first, so that
/// none passes another.
void arrange(Popups& layer) {
    auto& shown = layer.corner;
    std::erase_if(shown, [](const Popups::Place& place) { return !place.window; });
    if (shown.empty())
        return layer.arranging.cancel();
    const std::vector<Bounds> buttons = visibleButtons(layer);
    std::vector<Bounds> taken;
    for (const Popups::Place& place : shown)
        if (!place.moves)
            taken.push_back(place.now);
    for (Popups::Place& place : shown) {
        if (!place.moves)
            continue;
        const Bounds clear = clearPlace(taken, buttons, place.home);
        if (clear != place.now)
            moveTo(*place.window, clear.center());
        place.now = clear;
        taken.push_back(clear);
    }
}

} // namespace

Bounds placeFor(Popups& layer, Bounds home) {
    auto& shown = layer.corner;
    std::erase_if(shown, [](const Popups::Place& place) { return !place.window; });
    return clearPlace(placesNow(shown), visibleButtons(layer), home);
}

void claimPlace(Popups& layer, Window& window, const Bounds& home, const Bounds& place,
                bool moves) {
    layer.corner.push_back({.window = window, .home = home, .now = place, .moves = moves});
    if (!layer.arranging.active())
        layer.arranging = layer.every(stepAside::interval, [&layer] { arrange(layer); });
}

void givePlaceUp(Popups& layer, const Window& window) {
    std::erase_if(layer.corner,
                  [&window](const Popups::Place& place) { return place.window.get() == &window; });
}

} // namespace orbivane::gameui::corner
