/*
 * Runs the strip, its description and the countdown of a flight. The constructor opens the strip,
 * shows the description and starts a timer that later shrinks it into the question button, which
 * can open it again. `startProgress` then swaps the controls for a countdown, or hides the whole
 * bar if `countdown` was not set before. `_isFlying` marks that change and blocks the back key
 * from then on.
 */
#include "GameUi/SpaceMap/ActionBar.hpp"

#include "GameModel/Globals.hpp"
#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/Navigation/Screen.hpp"
#include "GameUi/TimePanel.hpp"
#include "GameUi/Window.hpp"

namespace orbivane::gameui {

namespace {

constexpr float stripY = screenH - barStripLift;
constexpr float countdownScale = 1.2f;

constexpr Vec2 descriptionPadding{44, 16};
constexpr float headingSize = 32;
constexpr float textSize = 26;
constexpr float lineGap = 6;
/// A description that needs more room than the map leaves it is set smaller, down to this share.
constexpr float smallestShare = 0.6f;
constexpr float shareStep = 0.05f;

/// The heading and the text, one under the other from the group's origin down, at a share of their
/// sizes; answers the height.
float stackTexts(Group& texts, const BarDescription& description, float share) {
    // Starting one gap above the origin puts the first text at 0, whichever of the two it is.
    // Heights of 40 and 30 end at 40 + 6 + 30 = 76; the gap itself is not scaled.
    float bottom = -lineGap;
    const auto stack = [&](const std::string& text, float size, Color color, const char* font) {
        if (text.empty())
            return;
        bottom += lineGap;
        bottom += ui::createText({.group = texts,
                                  .text = text,
                                  .y = bottom,
                                  .width = description.width - 2 * descriptionPadding.x,
                                  .size = size * share,
                                  .color = color,
                                  .font = font,
                                  .align = anchors::top,
                                  .text_align = TextAlign::center})
                      .height();
    };
    stack(description.heading, headingSize, description.headingColor, pFont::panel);
    stack(description.text, textSize, description.textColor, pFont::dialog);
    return bottom;
}

/// As large as the room between the map and the strip allows.
float stackTextsToFit(Group& texts, const BarDescription& description) {
    // The constants leave 104 for the window, and its padding takes 32 of that, so the texts get
    // 72.
    constexpr float room = barStripTop - barDescriptionGap - barsTop - 2 * descriptionPadding.y;
    for (float share = 1;; share -= shareStep) {
        const float height = stackTexts(texts, description, share);
        // The last share that is not below the limit is accepted even when the texts are still too
        // high, so the loop ends.
        if (height <= room || share - shareStep < smallestShare)
            return height;
        // The next try adds its texts to the same group, so the ones just measured have to go.
        texts.clear();
    }
}

WindowAnimation intoButton(const Node& button) {
    // The button's place is relative to the strip, so the strip's own place on the screen is
    // added.
    return {.animate = Animate::popfrom, .x = centerX + button.x, .y = stripY + button.y};
}

} // namespace

ActionBar::ActionBar(BarDescription description, Callback onclose)
    : _description(std::move(description)) {
    _strip = createDefaultWideWindow({.group = this,
                                      .y = stripY,
                                      .height = barStripHeight,
                                      .hide = true,
                                      .onclose = std::move(onclose)});
    _controls = _strip->content().add<Group>();
    _question = createRoundButton(
        {.group = _strip,
         .y = _strip->closeBtn().y,
         .iconParams = {.icon = "question"},
         .onpress = [this] { isDescriptionOpen() ? closeDescription() : showDescription(); }});
    followScreen(*this, [this] {
        y = -originY();
        // Keeps the question button at the opposite end of the strip, as far from the middle as
        // the close button.
        _question->x = -_strip->closeBtn().x;
    });
    // Has to be settled before `showDescription`, which does nothing while the button is hidden.
    _question->isVisible = !_description.heading.empty() || !_description.text.empty();
    _strip->show({.animate = Animate::fromDown});

    showDescription();
    hideDescriptionWhenRead();
}

// The timer runs once and is not restarted. A description that the player closes and reopens
// within that time still shrinks when it is up; one opened later stays until it is closed.
void ActionBar::hideDescriptionWhenRead() {
    // A dialog that opens over the map, as on arriving, would otherwise use up the whole time.
    const auto steps = int(_description.shownFor / engine::stepTime);
    _descriptionTimer = onFrame([this, stepsLeft = steps]() mutable {
        // The order of the two conditions matters: a step is counted only if the bar's screen is
        // on top.
        if (isOnTopScreen(*this) && --stepsLeft <= 0) {
            _descriptionTimer.disconnect();
            hideDescription();
        }
    });
}

void ActionBar::manualOnPressClose() {
    if (!_isFlying)
        _strip->manualOnPressClose();
}

void ActionBar::startProgress() {
    // A second call must not add another countdown.
    if (std::exchange(_isFlying, true))
        return;
    if (!countdown) {
        isVisible = false;
        return;
    }
    _controls->isVisible = false;
    _strip->hideClose();
    _timePanel = createTimePanel(
        {.group = _strip->content(), .totalTime = countdown, .changebleItems = true});
    _timePanel->setScale(countdownScale);
}

void ActionBar::updateProgress(double secondsLeft) {
    // Before the flight, or for a bar without a countdown, there is no panel and the time is
    // ignored.
    if (_timePanel)
        _timePanel->setTime(secondsLeft);
}

void ActionBar::showDescription() {
    if (!_question->isVisible || (GLOBALS().videoMode && !_description.showsInVideoMode))
        return;

    // The window needs its height when it is created, so the texts are first laid out in the bar,
    // measured, and then moved into the window.
    auto& texts = add<Group>();
    const float textHeight = stackTextsToFit(texts, _description);
    const float height = textHeight + 2 * descriptionPadding.y;
    auto& window = createDefaultWindow({.group = this,
                                        .x = centerX,
                                        .y = barStripTop - barDescriptionGap - height / 2,
                                        .width = _description.width,
                                        .height = height,
                                        .type = WindowType::info,
                                        .close = false});
    window.content().insert(texts);
    // The texts run down from their group's origin, so half their height upwards centres them in
    // the window.
    texts.y = -textHeight / 2;
    // As large as the window, so a press anywhere on the description closes it.
    ui::createButton({.group = window.content(),
                      .name = "description",
                      .width = _description.width,
                      .height = height,
                      .onpress = [this] { closeDescription(); }});
    window.toBack();
    window.show(intoButton(*_question));
    _descriptionWindow = window;
}

void ActionBar::hideDescription() {
    if (!_descriptionWindow)
        return;
    // The handle is emptied before the shrinking starts, so `isDescriptionOpen` is false at once
    // and a press on the question button meanwhile opens a new description.
    Window& window = *std::exchange(_descriptionWindow, nullptr);
    WindowAnimation shrink = intoButton(*_question);
    shrink.onComplete = [&window] { window.closeWindow(); };
    // The opening animation may still be running and would work against the shrinking. It is
    // cancelled before `hide`, so that the new animation is not stopped too.
    window.cancelAnimations();
    window.hide(shrink);
}

void ActionBar::closeDescription() {
    if (_descriptionWindow)
        _descriptionWindow->closeWindow();
}

} // namespace orbivane::gameui
