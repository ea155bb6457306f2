/*
 * Shows the amounts and caps of the main resources and counts them towards new values. A new value
 * goes from setResourceElement to the counter of that name, which only stores it as a target; the
 * counter's frame callback then moves the number and the ring. The panel slides as a whole by its
 * own y, while the strip behind the counters fades separately. A tap leads to the callback that
 * the latest show brought.
 */
#include "GameUi/Panels/ResourcePanel.hpp"

#include "Engine/Engine.hpp"
#include "GameModel/Globals.hpp"
#include "GameUi/Fade.hpp"
#include "Utils/ui/ImageRect.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::gameui {
namespace {

// A counter
constexpr float counterHeight = 110;
constexpr float capWidth = 110;
constexpr float endWidth = 55;
// This gives 190 - 154 = 36, so a plate is 110 + 36 + 55 = 201 wide and reaches 11 past the pitch
// into its neighbour's place.
constexpr float middleWidth = ResourceCounter::pitch - 154;
constexpr float numberRoom = 78;
constexpr double countingPace = 0.033;
constexpr float firstRingStep = 10;
constexpr float ringFriction = 0.98f;

// The panel
constexpr Vec2 firstCounter{5, 55};
constexpr float stripMiddle = 60;
constexpr float stripHeight = 200;
constexpr float hiddenY = -120;
constexpr Millis slideTime = 500ms;
constexpr Millis stripTime = 100ms;

Image& addPicture(Group& group, const std::string& path, Vec2 centre, engine::Size size) {
    return ui::createImageRect({.group = group,
                                .image = path,
                                .x = centre.x,
                                .y = centre.y,
                                .width = size.width,
                                .height = size.height});
}

void addPlate(Group& counter) {
    float left = 0;
    for (const auto& [part, width] :
         {std::pair{"l", capWidth}, {"c", middleWidth}, {"r", endWidth}}) {
        // Pictures are placed by their centres, so half the width is added: the three parts lie at
        // 55, 128 and 173.5.
        addPicture(counter, ui::interfaceImage(std::string("res-panel-bg-") + part),
                   {left + width / 2, 0}, {width, counterHeight});
        left += width;
    }
}

} // namespace

ResourceCounter::ResourceCounter(ResourceType type) : Group({.name = std::string(type.name())}) {
    addPlate(*this);
    _ring = &addPicture(*this, ui::interfaceImage("res-panel-bg-lc"), {55.5f, 1}, {62, 62});
    addPicture(*this, type.resourcePanelView()->iconPath(), {55, 2}, {64, 64});

    _value.pace = countingPace;
    // The text must match the starting `shown` of 0, because advance writes the label only when
    // the number changes. A counter whose target is 0 is never written at all.
    _value.text = &ui::createText({.group = this,
                                   .text = "0",
                                   .x = capWidth + middleWidth + 35,
                                   .y = -12,
                                   .size = 32,
                                   .color = pColor::darkbrown,
                                   .font = pFont::panel,
                                   .align = anchors::right,
                                   .maxWidth = numberRoom});
    // The cap of minerals is so high that it would count up for too long.
    _max.pace = type == features::minerals ? 2 * countingPace : countingPace;
    _max.text = &ui::createText({.group = this,
                                 .text = "0",
                                 .x = capWidth - 10,
                                 .y = 16,
                                 .size = 21,
                                 .color = pColor::white,
                                 .font = pFont::panel,
                                 .align = anchors::left,
                                 .maxWidth = numberRoom});
    onFrame([this] { update(); });
}

void ResourceCounter::set(double value, double max, bool animated) {
    _value.target = roundToInt(value);
    _max.target = roundToInt(max);
    _isAnimated = animated;
    // Each new value gives the ring its full step again, even in the middle of a count.
    _ringStep = firstRingStep;
}

void ResourceCounter::update() {
    advance(_value);
    advance(_max);
    // Only a ring that advance has nudged off 0 turns. With a fresh step it goes from 1 to 11 and
    // then to 20.8, as each step is 0.98 of the last; at 360 or beyond it is set back to 0.
    if (_isAnimated && _ring->rotation > 0 && _ring->rotation < 360) {
        _ring->rotation += _ringStep;
        _ringStep *= ringFriction;
    } else {
        _ring->rotation = 0;
    }
}

void ResourceCounter::advance(Number& number) {
    if (number.shown == number.target)
        return;
    if (_isAnimated) {
        // Rounding away from zero moves the number by at least 1, so it cannot stall short of the
        // target, and with a pace below 1 it cannot overshoot. From 0 to 100 at 0.033 the step is
        // 3.3, so 4 is shown first; from 99 the step of 0.033 becomes 1.
        const double step = number.pace * (double(number.target) - number.shown);
        number.shown += int(step > 0 ? std::ceil(step) : std::floor(step));
        if (_ring->rotation == 0)
            _ring->rotation = 1;
    } else {
        number.shown = number.target;
    }
    number.text->setText(std::to_string(number.shown));
}

ResourcePanel::ResourcePanel() {
    isVisible = false;
    _strip = &add<Rectangle>(
        {.x = centerX,
         .gradient = engine::Gradient{colors::black.withAlpha(0.72f), colors::clear}});
    auto& row = add<Group>();
    for (const ResourceType type : displayOrder) {
        auto& added = row.add<ResourceCounter>(type);
        // The size is read before this counter is added to the list, so the four stand at 0, 190,
        // 380 and 570.
        added.x = ResourceCounter::pitch * float(_counters.size());
        // The callback is looked up at the tap, not stored here, so a later show can replace it.
        added.onTap([this, type] { callIfSet(_onpress, std::string(type.name())); });
        _counters.push_back(&added);
    }
    // The row and the strip are placed inside the panel, which leaves the panel's own y free for
    // the slide.
    followScreen(*this, [this, &row] {
        row.moveTo(Vec2{originX(), originY()} + firstCounter);
        _strip->y = originY() + stripMiddle;
        _strip->size = {wideWidth(), stripHeight};
    });
    GLOBALS().panel = *this;
}

void ResourcePanel::show(OnPress onpress) {
    _onpress = std::move(onpress);
    isVisible = !GLOBALS().videoMode;
    // A repeated show renews the callback and the visibility but does not start the slide again.
    if (std::exchange(_isShowed, true))
        return;
    slideTo(0, Easing::outBack);
    // It slides in once its pictures are there.
    engine::Engine::current().holdBackUntilPictured(*this);
}

void ResourcePanel::hide() {
    _isShowed = false;
    // The strip stays clear after this: show does not bring it back, only showFade(true) does.
    showFade(false);
    slideTo(hiddenY, Easing::inBack);
}

void ResourcePanel::slideTo(float toY, Easing easing) {
    // A slide that still runs is dropped, so a show during a hide turns the panel round from where
    // it is.
    cancelAnimations();
    animate({.time = slideTime, .y = toY, .easing = easing});
}

void ResourcePanel::showFade(bool shown) {
    // Only the strip's own animations are cancelled, so the slide of the panel goes on.
    _strip->cancelAnimations();
    _strip->animate({.time = stripTime, .alpha = shown ? 1.0f : 0.0f});
}

void ResourcePanel::setResourceElement(const ResourceElement& element) {
    // A resource without a counter here is passed over in silence.
    if (ResourceCounter* found = counter(element.name))
        found->set(element.value, element.max, element.animated);
}

ResourceCounter* ResourcePanel::counter(std::string_view resourceName) const {
    // Counters are found by their node name, which the constructor takes from the resource type
    // and which a tap reports as well.
    const auto found = std::ranges::find(_counters, resourceName, &Node::name);
    return found == _counters.end() ? nullptr : *found;
}

} // namespace orbivane::gameui
