/*
 * Builds a framed window and turns a WindowAnimation into the tweens that open or close it. The
 * constructor adds the frame, the caption, the content group and the close button in that order,
 * which is also their order from bottom to top. A wide window ties its frame and its close button
 * to the screen's width, while an ordinary one is laid out once. Opening and closing share the
 * same tween helpers: `show` mostly runs from the state they describe, `hide` runs towards it.
 */
#include "GameUi/Window.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"

namespace orbivane::gameui {
namespace {

constexpr float titleHeight = 90;
constexpr float titleMiddle = 47;
constexpr float titleMargins = 50;
constexpr Vec2 closeInset{6, 7};
/// A wide window's corner lies off the screen, so its close button keeps to the screen's edge.
constexpr float wideCloseInset = 60;

constexpr Millis slowTime = 300ms;
constexpr Millis quickTime = 200ms;
constexpr float speckScale = 0.01f;
constexpr float riseShare = 1.25f;

engine::Tween timed(const WindowAnimation& animation, Easing easing) {
    // An explicit time wins. Without one, fromUp takes 200 ms and the others 300 ms.
    const Millis usual = animation.animate == Animate::fromUp ? quickTime : slowTime;
    return {.time = animation.time.value_or(usual),
            .easing = easing,
            .onComplete = animation.onComplete};
}

/// The state from which a window pops up, or to which it shrinks.
engine::Tween asSpeck(const WindowAnimation& animation, Easing easing) {
    engine::Tween tween = timed(animation, easing);
    tween.scale = speckScale;
    tween.alpha = 0;
    // Only popfrom moves the window. An absent x or y stays unset in the tween, which leaves that
    // axis alone.
    if (animation.animate == Animate::popfrom) {
        tween.x = animation.x;
        tween.y = animation.y;
    }
    return tween;
}

engine::Tween atOpacity(const WindowAnimation& animation, float alpha) {
    engine::Tween tween =
        timed(animation, animation.animate == Animate::fade ? Easing::inQuad : Easing::linear);
    tween.alpha = alpha;
    return tween;
}

} // namespace

Window::Window(const WindowOptions& options, bool isWide)
    : Group({.x = isWide ? centerX : options.x, .y = options.y, .name = options.name}),
      onclose(options.onclose),
      _frame(Bounds::centered({isWide ? wideWidth() : options.width, options.height})) {
    isVisible = !options.hide;
    blocksTouches = !options.ignoreTouch;

    const float k = options.straitkoef;
    addFrame({.type = options.type,
              .titleHeight = options.caption ? std::optional(titleHeight * k) : std::nullopt,
              .bottomHeight = frameEdge * k},
             isWide);
    if (options.caption)
        _caption =
            &ui::createText(options.caption->over({.group = this,
                                                   .y = _frame.top + titleMiddle * k,
                                                   .size = 48,
                                                   .color = pColor::wcaption,
                                                   .font = pFont::button,
                                                   .maxWidth = _frame.width() - titleMargins}));
    _content = &add<Group>();

    // The callback reads `onclose` at the moment of the press, so the member can be replaced after
    // construction.
    _closeBtn = &createCloseButton(*this, {_frame.right - closeInset.x, _frame.top + closeInset.y},
                                   [this] { callIfSet(onclose); });
    // Has to come after the button is created, because setCloseWanted writes to it.
    setCloseWanted(options.close);
    // The origin is the screen's centre, so half the visible width is its right edge: with 1280
    // visible, the button sits at x 580.
    if (isWide)
        followScreen(*this, [this] { _closeBtn->x = visibleW() / 2 - wideCloseInset; });
}

void Window::addFrame(FrameOptions look, bool isWide) {
    if (!isWide) {
        look.box = _frame;
        createFrame(*this, look).isFramed = true;
        return;
    }
    look.hasLeftSide = look.hasRightSide = false;
    // The holder is added here, before the caption and the content, and keeps its place beneath
    // them. Later rebuilds only refill it, so a new frame can't cover the window's contents.
    // `_frame` is renewed too, which keeps `frame()` right.
    followScreen(*this, [this, look, &holder = add<Group>()]() mutable {
        look.box = _frame = Bounds::centered({wideWidth(), _frame.height()});
        holder.clear();
        createFrame(holder, look).isFramed = true;
    });
}

void Window::setCloseWanted(bool wanted) {
    // The wish is stored apart from what is shown. A button hidden by setCovered comes back when
    // the window is uncovered, unless hideClose was called in the meantime.
    _wantsClose = wanted;
    _closeBtn->isVisible = _wantsClose && !_isCovered;
}

void Window::setCovered(bool isCovered) {
    _isCovered = isCovered;
    setCloseWanted(_wantsClose);
}

void Window::setCaption(const std::string& text) {
    if (_caption)
        _caption->setText(text);
}

void Window::show(const WindowAnimation& animation) {
    playSound(animation.sound);
    isVisible = true;
    // It opens, from the start of its animation, once its pictures are there.
    engine::Engine::current().holdBackUntilPictured(*this);
    switch (animation.animate) {
    case Animate::none:
        break;
    case Animate::popup:
        animateFrom(asSpeck(animation, Easing::outBack));
        break;
    case Animate::popfrom:
        animateFrom(asSpeck(animation, animation.transition));
        break;
    case Animate::fade:
        // A fade starts from nothing, whatever the opacity was. fromUp skips this line and carries
        // on from the present value.
        alpha = 0;
        [[fallthrough]];
    case Animate::fromUp:
        animate(atOpacity(animation, 1));
        break;
    case Animate::fromDown: {
        engine::Tween tween = timed(animation, Easing::outQuad);
        // The start lies below the window's place by 1.25 times its height: 375 units for a height
        // of 300.
        tween.y = y + riseShare * _frame.height();
        animateFrom(tween);
        break;
    }
    }
}

// With none, popup or fromDown nothing happens here, and onComplete isn't called. Code that waits
// for it must use one of the other three.
void Window::hide(const WindowAnimation& animation) {
    if (animation.animate == Animate::fade || animation.animate == Animate::fromUp) {
        animate(atOpacity(animation, 0));
    } else if (animation.animate == Animate::popfrom) {
        engine::Tween tween = asSpeck(animation, animation.transition);
        // The window is made invisible before the caller's callback runs, so that callback already
        // finds it hidden. The fades above change only the opacity.
        tween.onComplete = [this, then = animation.onComplete] {
            isVisible = false;
            callIfSet(then);
        };
        animate(tween);
    }
}

// The sound is played here because no button is pressed. Closing itself is left to `onclose`; the
// answer is true even when that is unset.
bool Window::manualOnPressClose() {
    playSound(sounds::interface::closeTap);
    callIfSet(onclose);
    return true;
}

Window& createDefaultWindow(const WindowOptions& options) {
    return options.group->add<Window>(options, false);
}

Window& createDefaultWideWindow(const WindowOptions& options) {
    return options.group->add<Window>(options, true);
}

} // namespace orbivane::gameui
