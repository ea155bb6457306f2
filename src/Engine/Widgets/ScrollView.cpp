/*
 * Keeps the scroll offset as the negated position of the content group and moves it by finger,
 * wheel, glide or fling. A touch sets `_grip`, and each later move derives the offset from it. The
 * frame step measures the speed while the grip lasts and coasts with it afterwards. The changes
 * made here all go through `setOffset`, whose signal lets a derived view react.
 */
#include "Engine/Widgets/ScrollView.hpp"

#include "Engine/Display/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// Past either end the content follows the finger by this share.
constexpr float stretch = 0.4f;
// What is left of the speed, and of the distance past an end, after each step.
constexpr float friction = 0.95f;
constexpr float frictionPastEnd = 0.55f;
constexpr float springBack = 0.8f;
constexpr float restingSpeed = 0.2f;
constexpr float wheelNotch = 90;

constexpr float barThickness = 6;
constexpr float barShortest = 30;
constexpr Color barColor = colors::white.withAlpha(0.4f);

} // namespace

ScrollViewOptions scrollOver(const Bounds& box, bool showsScrollBar, std::string name) {
    return {.x = box.center().x,
            .y = box.center().y,
            .width = box.width(),
            .height = box.height(),
            .showsScrollBar = showsScrollBar,
            .name = std::move(name)};
}

// Two groups are nested: the outer one shifts the origin from the box's centre to its top left, so
// the inner one sits at 0 when unscrolled and its position is the offset alone.
ScrollView::ScrollView(const ScrollViewOptions& options)
    : Container(
          {options.x, options.y, options.width, options.height, options.anchor, options.name}),
      _axis(options.axis),
      _content(add<Group>({.x = -size.width / 2, .y = -size.height / 2}).add<Group>()) {
    // A group is hit only through its children, and the gaps between rows must scroll too.
    add<Rectangle>(Bounds::centered(size), colors::clear).toBack();
    if (options.showsScrollBar)
        _bar = &add<Rectangle>(
            {.cornerRadius = barThickness / 2, .anchor = anchors::topLeft, .color = barColor});
    onTouch([this](const Touch& touch) { return followTouch(touch); });
    onFrame([this] { step(); });
}

// Content of length 500 in a view of 200 gives 300; content that fits gives 0, never a negative
// range.
float ScrollView::maxOffset() const {
    const auto measured = [this] {
        return along(_content.localBounds().pointAt(anchors::bottomRight));
    };
    return std::max(0.0f, (_length ? *_length : measured()) - viewLength());
}

void ScrollView::scrollTo(float target, Millis time) {
    // A glide or a fling left running would go on writing the offset against this call.
    _glide.cancel();
    _isCoasting = false;
    // The target is limited at each update, so a content length that changes during the glide
    // still counts.
    const auto moveBy = [this, from = offset(), target](float share) {
        setOffset(std::lerp(from, std::clamp(target, 0.0f, maxOffset()), share));
    };
    if (time > Millis::zero())
        _glide = animate({.time = time, .easing = Easing::outQuad, .onUpdate = moveBy});
    else
        moveBy(1);
}

bool ScrollView::takeOverTouch(const Touch& touch) {
    if (canScroll())
        grab(touch);
    return canScroll();
}

bool ScrollView::takeWheel(const Wheel& wheel) {
    if (canScroll())
        scrollTo(offset() - (wheel.notches.y - wheel.notches.x) * wheelNotch);
    return canScroll();
}

// Sets no limit itself, since a pull may pass the ends, and emits even when the offset stays the
// same.
void ScrollView::setOffset(float offset) {
    (_axis == Axis::vertical ? _content.y : _content.x) = -offset;
    scrolled.emit();
}

void ScrollView::grab(const Touch& touch) {
    _glide.cancel();
    // With offset 100 and the finger at 30 the grip is 130; a finger moved to 10 then wants offset
    // 120.
    _grip = offset() + along(toLocal(touch.position));
    _lastOffset = offset();
    _speed = 0;
    // Has no effect while the grip lasts; the fling starts in the first step after it is gone.
    _isCoasting = true;
}

bool ScrollView::followTouch(const Touch& touch) {
    if (touch.began() && takeOverTouch(touch))
        takeFocus();
    if (!_grip)
        return false;
    if (touch.moved()) {
        const float wanted = *_grip - along(toLocal(touch.position));
        // Within the range both ends of the lerp are equal. A wanted offset of -50 is limited to 0
        // and ends at -20.
        setOffset(std::lerp(std::clamp(wanted, 0.0f, maxOffset()), wanted, stretch));
    } else if (touch.isOver()) {
        _grip.reset();
    }
    return true;
}

void ScrollView::step() {
    // Without the focus the end of the touch may not arrive here, so the grip is dropped and
    // coasting can bring the content back.
    if (_grip && !hasFocus())
        _grip.reset();
    // Averaging with the last speed smooths the fling, and halves the speed in each step that the
    // finger rests.
    if (_grip)
        _speed = std::midpoint(_speed, offset() - std::exchange(_lastOffset, offset()));
    else if (_isCoasting)
        coast();
    if (_bar)
        placeBar();
}

void ScrollView::coast() {
    // With a range of 300, offset 310 and speed 10 give 320: the 20 past the end shrink to 16, the
    // offset becomes 316 and the speed 5.5.
    const float moved = offset() + _speed;
    const float inside = std::clamp(moved, 0.0f, maxOffset());
    const float pastEnd = (moved - inside) * springBack;
    _speed *= moved == inside ? friction : frictionPastEnd;
    // Both must be small, or content at rest beyond an end would stay there. The last step lands
    // exactly inside.
    _isCoasting = std::abs(_speed) > restingSpeed || std::abs(pastEnd) > restingSpeed;
    setOffset(_isCoasting ? inside + pastEnd : inside);
}

void ScrollView::placeBar() {
    const float range = maxOffset();
    _bar->isVisible = range > 0;
    if (!_bar->isVisible)
        return;
    const float view = viewLength();
    // A view of 200 over a range of 300 gives a bar of 80. The range is above 0 here, so it can
    // divide below.
    const float length = std::max(barShortest, view * view / (view + range));
    const float start = -view / 2 + (view - length) * std::clamp(offset() / range, 0.0f, 1.0f);
    if (_axis == Axis::vertical) {
        _bar->size = {barThickness, length};
        _bar->moveTo({size.width / 2 - barThickness, start});
    } else {
        _bar->size = {length, barThickness};
        _bar->moveTo({start, size.height / 2 - barThickness});
    }
}

} // namespace engine
