/*
 * Turns touches into presses and clicks, and fits the caption to the picture behind it. Three
 * pictures lie on top of each other and `showPressed` leaves one of them visible, with the
 * caption's group above them. A touch runs through `press`, `drag` and `release`, and `_isHeld`
 * tells whether a press is under way. Each change of the caption's text or face starts the fitting
 * again from the size that the options ask for.
 */
#include "Utils/ui/Button.hpp"

#include "Utils/ui/ImageRect.hpp"

#include <algorithm>

namespace orbivane::ui {
namespace {

/// Keeps a double tap from buying or opening twice.
constexpr Millis pressLock = 300ms;
/// To keep its margin a caption's letters are narrowed as far as they stay easy to read, and then
/// made smaller, down to this share; a caption that needs more wants a shorter wording or a
/// larger button.
constexpr float smallestCaption = 0.7f;
/// How far a caption that wants a shorter wording is squeezed meanwhile to keep off the edge.
constexpr float crammedLetters = 0.1f;
/// Halvings of the search for the widest caption that keeps its margin: a fraction of a point.
constexpr int fitSteps = 10;

/// From the node's coordinates to those of a group that holds it.
engine::Transform within(const Node& node, const Node& ancestor) {
    // Parents are multiplied on the left, so the node's own transform applies first. The
    // ancestor's transform is left out, which gives the result in the ancestor's own coordinates.
    engine::Transform toAncestor = node.transform();
    for (const Group* group = node.parent(); group != nullptr && group != &ancestor;
         group = group->parent())
        toAncestor = group->transform() * toAncestor;
    return toAncestor;
}

} // namespace

// Box and radii shrink by the same margin, so the centres of the corners stay put: 100 x 40 with
// radii of 20 becomes 76 x 16 with radii of 8 at a margin of 12. A radius below the margin ends as
// a square corner.
Face Face::inset(float margin) const {
    const auto smaller = [margin](Vec2 radii) {
        return Vec2{std::max(0.0f, radii.x - margin), std::max(0.0f, radii.y - margin)};
    };
    return {.box = box.grown(-margin),
            .leftCorners = smaller(leftCorners),
            .rightCorners = smaller(rightCorners)};
}

// Tests the four corners of the area only, which is enough because the face bulges outwards
// everywhere.
bool Face::holds(const Bounds& area) const {
    // Some letters lean a little past their start; this much is not seen.
    constexpr float tolerance = 1;
    const Bounds within = box.grown(tolerance);
    if (!within.contains({area.left, area.top}) || !within.contains({area.right, area.bottom}))
        return false;
    const Vec2 middle = box.center();
    for (const Vec2 corner : area.corners()) {
        const bool isLeft = corner.x < middle.x;
        const bool isTop = corner.y < middle.y;
        const Vec2 asked = isLeft ? leftCorners : rightCorners;
        // Radii beyond half the box are cut to it: 50 asked for on a box 40 high gives 20, a
        // pill's end.
        const Vec2 radii{std::min(asked.x, box.width() / 2), std::min(asked.y, box.height() / 2)};
        const Vec2 centre{isLeft ? box.left + radii.x : box.right - radii.x,
                          isTop ? box.top + radii.y : box.bottom - radii.y};
        const Vec2 out{isLeft ? centre.x - corner.x : corner.x - centre.x,
                       isTop ? centre.y - corner.y : corner.y - centre.y};
        // A square corner was settled by the box test above. A rounded one matters only where the
        // point lies past the ellipse's centre both across and down.
        const bool isRound = radii.x > 0 && radii.y > 0;
        if (isRound && out.x > 0 && out.y > 0 &&
            Vec2{out.x / (radii.x + tolerance), out.y / (radii.y + tolerance)}.length() > 1)
            return false;
    }
    return true;
}

// Only the optional fields and a `maxWidth` of 0 fall back on `defaults`; the text, `width`,
// `text_align`, `maxHeight` and the shadow replace what was there even when they are empty.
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
                               options.image_y + options.height / 2},
      _captionFace(options.face) {
    anchor = options.align;
    blend = options.blend;

    // A state without a creator takes the default creator, which outranks the state's own path; a
    // state without a path takes the default picture.
    const auto addState = [&](const PictureCreator& creator, const std::string& path) {
        return &addPicture(creator ? creator : options.createDefaultImage,
                           path.empty() ? options.image_default : path);
    };
    _images.normal = addState({}, {});
    _images.checked = addState(options.createCheckedImage, options.image_checked);
    _images.over = addState(options.createOverImage, options.image_over);
    // Must precede `checked` below, which reads the pressed state from this picture's visibility;
    // otherwise the button would start out pressed.
    _images.over->isVisible = false;

    // Above the states' images.
    _drawContent = &add<Group>(); // NOLINT(cppcoreguidelines-prefer-member-initializer)
    const TextOptions text =
        options.caption.over({.group = _drawContent, .x = options.offset.x, .y = options.offset.y});
    if (options.caption.multyLine)
        _caption = &createMultiText(text);
    else
        _caption = &createText(text);
    fitCaption();

    onTouch([this](const Touch& event) { return touch(event); });
    enabled(options.enabled);
    checked(options.checked);
}

Node& Button::addPicture(const PictureCreator& creator, const std::string& path) {
    const float width = _face.width();
    const float height = _face.height();
    Node* picture = nullptr;
    const bool isBlank = !creator && (path.empty() || path == blankImage);
    // The first state with something to show makes the whole box the caption's face, unless the
    // options named one.
    if (!isBlank && !_captionFace)
        _captionFace = Face{.box = _face};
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

void Button::setText(const std::string& text) {
    _caption->setText(text);
    fitCaption();
}

void Button::setCaptionFace(const Face& face) {
    _captionFace = face;
    fitCaption();
}

// Goes by the caption's position alone, so a caption placed beside the picture is never fitted.
bool Button::isCaptionOnFace() const {
    return _captionFace && _captionFace->box.contains(_caption->position());
}

std::optional<Bounds> Button::captionInk() const {
    std::optional<Bounds> ink;
    const auto addLetters = [&](const Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        const auto letters = text ? text->inkBounds() : std::nullopt;
        if (!letters)
            return;
        // Measured up to the content group and no further, so the shift and scale of a press do
        // not change the fit.
        const Bounds placed = within(*text, *_drawContent).apply(*letters);
        ink = ink ? ink->united(placed) : placed;
    };
    addLetters(*_caption);
    _caption->walk(addLetters);
    return ink;
}

bool Button::captionTouchesEdge() const {
    const auto ink = isCaptionOnFace() ? captionInk() : std::nullopt;
    return ink && !_captionFace->inset(captionMargin).holds(*ink);
}

// Halves the gap between a share that fits and one that does not. Callers make sure that 1 touches
// the edge. From 0.7 it tries 0.85, then 0.925 if that fits or 0.775 if not. On failure `least`
// stays applied, and the caller must undo it.
bool Button::fitCaptionBy(const std::function<void(float)>& apply, float least) {
    // The largest share that keeps the margin, between one that does and one that does not.
    float touches = 1;
    float keeps = least;
    apply(keeps);
    if (captionTouchesEdge())
        return false;
    for (int step = 0; step < fitSteps; ++step) {
        const float tried = (keeps + touches) / 2;
        apply(tried);
        (captionTouchesEdge() ? touches : keeps) = tried;
    }
    // The last share tried may have been one that touches.
    apply(keeps);
    return true;
}

// Tries the mildest remedy first: narrower letters, then smaller ones, then both, and at last
// cramming.
void Button::fitCaption() {
    const float asked = _options.caption.maxWidth;
    _isCrammed = false;
    // Clears the earlier fit, so that a shorter text gets its full size back.
    _caption->setScale(1);
    _caption->setMaxWidth(asked);
    if (!captionTouchesEdge())
        return;
    float widest = 0;
    _caption->walk([&widest](const Node& node) {
        if (dynamic_cast<const engine::Text*>(&node))
            widest = std::max(widest, node.width());
    });
    // The width that a share of 1 stands for: with 150 asked for and a widest line of 200, a share
    // of 0.9 sets 135.
    const float width = asked > 0 ? std::min(asked, widest) : widest;
    // Narrowed letters keep their height, which is what a caption too long wants; one too tall,
    // or too long even so, is made smaller as well.
    const auto narrow = [&](float share) { _caption->setMaxWidth(share * width); };
    const auto shrink = [&](float share) { _caption->setScale(share); };
    if (fitCaptionBy(narrow, narrowestLetters))
        return;
    narrow(1);
    if (fitCaptionBy(shrink, smallestCaption))
        return;
    narrow(narrowestLetters);
    if (fitCaptionBy(shrink, smallestCaption))
        return;
    // What does not fit even so is squeezed as far as it takes, and wants a shorter wording.
    _caption->setScale(1);
    _isCrammed = true;
    // If even the narrowest letters touch, the caption returns to the width asked for and still
    // counts as crammed.
    if (!fitCaptionBy(narrow, crammedLetters))
        _caption->setMaxWidth(asked);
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

// A button that stops taking touches in the middle of a press drops it without a click.
void Button::updateTouchability() {
    isTouchEnabled = _isEnabled && !_isIgnoring && !_options.pass_events;
    if (!isTouchEnabled && _isHeld) {
        abandonPress();
        callIfSet(cancelledEffect);
    }
}

// While the lock runs, touches are swallowed without effect. A cancelled touch goes to `release`
// as if it had been lifted outside.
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

// A finger that slides off shows the button at rest but keeps the press held, so sliding back and
// lifting still clicks. Once the touch is handed over, the press ends without callbacks.
void Button::drag(const Touch& touch) {
    if (touch.isDrag() && handOverTouch(touch))
        abandonPress();
    else
        showPressed(isInside(touch));
}

void Button::release(bool isInside) {
    // Ends the press before the callbacks run: if `onpress` disables the button,
    // `updateTouchability` finds nothing held and does not call `cancelledEffect` a second time.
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
        // Only whether the timer is active matters, hence the empty action. It starts before the
        // callback, and a button without `onpress` is never locked.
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

    // Every move inside calls this again; the kept scale stops a factor of 0.9 from growing into
    // 0.81 and on.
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
