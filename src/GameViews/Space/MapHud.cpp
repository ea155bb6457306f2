/*
 * Holds what lies over the map and keeps at most one action bar and one ring at a time. Setting a
 * bar first closes the old one, and closing a bar takes the ring with it, so a ring has to be
 * shown after its bar.
 */
#include "GameViews/Space/MapHud.hpp"

#include "GameUi/Cockpit.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/MapDecorations.hpp"

namespace orbivane::space {

MapHud::MapHud()
    : _fade(gameui::createFade({.group = this, .color = pColor::black})), _foreground(add<Group>()),
      _cockpit(gameui::createIlluPanel(*this)), _bars(add<Group>()),
      _lock(gameui::createFade({.group = this})) {
    _fade.name = "mapFade";
    _lock.blocksTouches = true;
}

void MapHud::fadeIn() {
    _fade.cancelAnimations();
    _fade.alpha = 1;
    _fade.animate({.time = 500ms, .alpha = 0, .easing = Easing::inQuad});
}

void MapHud::setBar(gameui::ActionBar& bar) {
    removeInfoWindow();
    _bar = bar;
}

void MapHud::removeInfoWindow() {
    removecircles();
    if (_bar)
        _bar->closeWindow();
}

void MapHud::showRing(Group& group, Vec2 at, float width) {
    removecircles();
    _ring = gameui::circleSelect(
        {.group = group, .x = at.x, .y = at.y, .r = width, .alpha = 0.65f, .blend = Blend::add});
    // Sent behind the rest of its group, so that it does not cover the body it marks.
    _ring->toBack();
}

void MapHud::removecircles() {
    if (_ring)
        _ring->remove();
}

} // namespace orbivane::space
