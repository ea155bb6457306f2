/*
 * Scrolls a stack of layers inside a window by one shared offset. Touches and the scroll calls
 * only change that offset; a handler on each frame then moves each layer a part of the way towards
 * the offset times its own factor. The main layer's size, measured once on construction, sets the
 * drag factor and the limits, half that size either way.
 */
#include "Utils/ui/ScrollContainer.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::ui {
namespace {

constexpr float glidePerFrame = 0.1f;
constexpr float overdragExponent = 0.6f;
constexpr float longestOverdrag = 1000;

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// A layer that fits into the window cannot be dragged.
float dragFactor(float layer, float window) {
    // This undoes the main layer's parallax factor, so at speed 1 it follows the finger exactly: a
    // layer of 1000 in a window of 400 gives 1000 / 600 here and 600 / 1000 there.
    return layer > window ? layer / (layer - window) : 0;
}

float parallaxFactor(float layer, float window, float main) {
    return main > 0 ? (layer - window) / main : 0;
}

/// Beyond the bound the layer follows ever less, like a rubber band.
float stretched(float wanted, float bound) {
    const float excess = std::abs(wanted) - bound;
    if (excess <= 0)
        return wanted;
    // With a bound of 500, a wanted 600 has an excess of 100 and gives about 516; the sign is put
    // back last.
    return std::copysign(bound + std::min(std::pow(excess, overdragExponent), longestOverdrag),
                         wanted);
}

} // namespace

ScrollContainer::ScrollContainer(const ScrollContainerOptions& options)
    : Container({.x = options.x,
                 .y = options.y,
                 .width = options.width,
                 .height = options.height,
                 .name = options.name}),
      disabled(options.disabled),
      _main(*options.init), _mainSize{_main.bounds().width(), _main.bounds().height()},
      _dragFactor(Vec2{dragFactor(_mainSize.x, size.width), dragFactor(_mainSize.y, size.height)} *
                  options.speed) {
    add(_main);
}

void ScrollContainer::add(Node& layer) {
    const Bounds box = layer.bounds();
    _layers.push_back({layer,
                       {parallaxFactor(box.width(), size.width, _mainSize.x),
                        parallaxFactor(box.height(), size.height, _mainSize.y)}});
    insert(layer);
    _main.toFront();
}

void ScrollContainer::addAllListeners() {
    // Makes a repeated call start afresh.
    removeAllListeners();
    onTouch([this](const Touch& event) { return touch(event); });
    _gliding = onFrame([this] { glide(glidePerFrame); });
}

void ScrollContainer::removeAllListeners() {
    onTouch(nullptr);
    _gliding.disconnect();
}

void ScrollContainer::scrollTo(float toX, float toY) {
    _offset = times({toX, toY}, _dragFactor);
    clampOffset();
}

void ScrollContainer::scrollBy(float dx, float dy) {
    _offset = _offset + times({dx, dy}, _dragFactor);
    clampOffset();
}

void ScrollContainer::moveTo(float toX, float toY) {
    _offset = times({toX, toY}, _dragFactor);
    // The jump comes before the clamp, so a target beyond the limit is shown first and later
    // frames glide back from it.
    glide(1);
    clampOffset();
}

bool ScrollContainer::touch(const Touch& touch) {
    if (touch.isOver()) {
        // Checked before `disabled`, so a drag that was disabled midway still springs back within
        // the limits.
        clampOffset();
    } else if (disabled) {
        return true;
    } else if (touch.began()) {
        takeFocus();
        _mark = _offset;
    } else if (hasFocus()) {
        const Vec2 wanted = _mark + times(touch.travel(), _dragFactor);
        _offset = {stretched(wanted.x, _mainSize.x / 2), stretched(wanted.y, _mainSize.y / 2)};
    }
    return true;
}

void ScrollContainer::glide(float share) {
    for (const Layer& layer : _layers)
        if (layer.node)
            layer.node->moveBy((times(_offset, layer.factor) - layer.node->position()) * share);
}

void ScrollContainer::clampOffset() {
    _offset = {std::clamp(_offset.x, -_mainSize.x / 2, _mainSize.x / 2),
               std::clamp(_offset.y, -_mainSize.y / 2, _mainSize.y / 2)};
}

ScrollContainer& createScrollContainer(const ScrollContainerOptions& options) {
    return options.group->add<ScrollContainer>(options);
}

} // namespace orbivane::ui
