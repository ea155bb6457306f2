#include "Utils/ui/Button.hpp"

#include "Utils/ui/ImageRect.hpp"

namespace orbivane::ui {
namespace {

/// Keeps a double tap from buying or opening twice.
constexpr Millis pressLock = 300ms;

} // namespace

TextOptions Caption::over(TextOptions defaults) const {
    defaults.text = text;
    defaults.width = width;
    defaults.size = size.value_or(defaults.size);
    defaults.color = color.value_or(defaults.color);
    defaults.font = font.value_or(defaults.font);
    defaults.align = align.value_or(defaults.align);
    defaults.text_align = text_align;
    defaults.maxWidth = maxWidth > 0 ? maxWidth : defaults.maxWidth;
    defaults.maxHeight = maxHeight;
    defaults.shadow = shadow;
    return defaults;
}

Button::Button(const ButtonOptions& options)
    : Group({.x = options.x, .y = options.y, .name = options.name}), onpress(options.onpress),
      _options(options), _face{options.image_x - options.width / 2,
                               options.image_y - options.height / 2,
                               options.image_x + options.width / 2,
                               options.image_y + options.height / 2} {
    anchor = options.align;
    blend = options.blend;

    const auto addState = [&](const PictureCreator& creator, const std::string& path) {
        return &addPicture(creator ? creator : options.createDefaultImage,
                           path.empty() ? options.image_default : path);
    };
    _images.normal = addState({}, {});
    _images.checked = addState(options.createCheckedImage, options.image_checked);
    _images.over = addState(options.createOverImage, options.image_over);
    _images.over->isVisible = false;

    // Above the states' images.
    _drawContent = &add<Group>(); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    const TextOptions text =
        options.caption.over({.group = _drawContent, .x = options.offset.x, .y = options.offset.y});
    if (options.caption.multyLine)
        _caption = &createMultiText(text);
    else
        _caption = &createText(text);

    onTouch([this](const Touch& event) { return touch(event); });
    enabled(options.enabled);
    checked(options.checked);
}

Node& Button::addPicture(const PictureCreator& creator, const std::string& path) {
    const float width = _face.width();
    const float height = _face.height();
    Node* picture = nullptr;
    if (creator) {
        auto& group = add<Group>();
        creator(group, width, height);
        picture = &group;
    } else if (path.empty() || path == blankImage) {
        picture = &add<Rectangle>({.width = width, .height = height, .color = colors::clear});
    } else {
        picture =
            &createImageRect({.group = this, .image = path, .width = width, .height = height});
    }
    picture->moveTo(_face.center());
    return *picture;
}

void Button::enabled(bool isEnabled) {
    _isEnabled = isEnabled;
    alpha = isEnabled ? 1 : _options.disabled_alpha;
    updateTouchability();
}

void Button::checked(bool isChecked) {
    _isChecked = isChecked;
    showPressed(isPressed());
}

void Button::ignoreTouch(bool ignore) {
    _isIgnoring = ignore;
    updateTouchability();
}

void Button::updateTouchability() {
    isTouchEnabled = _isEnabled && !_isIgnoring && !_options.pass_events;
    if (!isTouchEnabled && _isHeld) {
        abandonPress();
        callIfSet(cancelledEffect);
    }
}

bool Button::touch(const Touch& touch) {
    if (_lock.active())
        return true;
    if (touch.began())
        press();
    else if (_isHeld && touch.moved())
        drag(touch);
    else if (_isHeld)
        release(touch.ended() && isInside(touch));
    return true;
}

void Button::press() {
    _isHeld = true;
    takeFocus();
    showPressed(true);
    callIfSet(pressedEffect);
    callIfSet(_options.onpressed);
}

void Button::drag(const Touch& touch) {
    if (touch.isDrag() && handOverTouch(touch))
        abandonPress();
    else
        showPressed(isInside(touch));
}

void Button::release(bool isInside) {
    abandonPress();
    if (isInside)
        fire();
    // `onpress` may have removed the button; it is destroyed only when the step ends.
    callIfSet(cancelledEffect);
    callIfSet(_options.onreleased);
}

void Button::fire() {
    checked(!_isChecked);
    if (onpress) {
        _lock = after(pressLock, [] {});
        callIfSet(onpress);
    }
    playSound(_options.sound);
    callIfSet(_options.onended);
}

void Button::abandonPress() {
    _isHeld = false;
    if (hasFocus())
        releaseFocus();
    showPressed(false);
}

bool Button::isInside(const Touch& touch) const {
    return stageTransform().apply(_face).contains(touch.position);
}

void Button::showPressed(bool pressed) {
    _images.over->isVisible = pressed;
    _images.normal->isVisible = !pressed && !_isChecked;
    _images.checked->isVisible = !pressed && _isChecked;
    _drawContent->moveTo(pressed ? _options.over_pos : Vec2{});

    if (pressed && !_restingScale && _options.over_scale != Vec2{1, 1}) {
        _restingScale = Vec2{xScale, yScale};
        xScale *= _options.over_scale.x;
        yScale *= _options.over_scale.y;
    } else if (!pressed && _restingScale) {
        xScale = _restingScale->x;
        yScale = _restingScale->y;
        _restingScale.reset();
    }
}

Button& createButton(const ButtonOptions& options) {
    return options.group->add<Button>(options);
}

} // namespace orbivane::ui
