/*
 * Builds a framed bar and keeps its fill, its texts and an optional countdown in step. The
 * constructor lays the parts out once, in an order where later steps use nodes that earlier ones
 * made. Afterwards `updateProgress` moves the fill, and `makeWayForTheTime` refits the bar after
 * the time is set. Both size the fill through `setFillWidth`, which keeps its clipping window
 * equally long. Places on the bar count from the origin of `_percentGroup`, so a place taken from
 * the panel has the group's x subtracted first.
 */
#include "GameUi/ProgressPanel.hpp"

#include "GameUi/Buttons.hpp"
#include "GameUi/Frame.hpp"

#include <algorithm>

namespace orbivane::gameui {
namespace {

// How far the frame stays inside the panel's width, at a rounded end and at an open one
constexpr float closedEndInset = 20;
constexpr float openEndInset = 45;

/// Where the bar and the countdown stand: what the bar leaves of the width, its centre, and the
/// countdown's distance from the right end.
struct Arrangement {
    float spare;
    float barX;
    float timeInset = 0;
};
// In a panel 800 wide this gives a bar of 700, and `shortBar` one of 540.
constexpr Arrangement fullBar{100, 0};
constexpr Arrangement shortBar{260, 0};
// In a panel 800 wide the bar is 540 long around -75, from -345 to 195, and the countdown stands
// at 400 - 122 = 278.
constexpr Arrangement withMinutes{260, -75, 122};
constexpr Arrangement withHours{300, -100, 145};

/// Between the bar's end and a countdown of hours, as their layout leaves it.
constexpr float gapBeforeHours = 17;

constexpr float buttonSize = 64;
constexpr float buttonDistance = 45;
constexpr float textMargin = 10;
constexpr float percentRoom = 100;
constexpr float levelCaptionRoom = 160;
constexpr Color ink = Color::hex(0x1b1430);

// The starting time settles the layout for good: one that begins at exactly an hour takes
// `withHours` and keeps it when the countdown falls below that.
Arrangement arrange(const ProgressPanelOptions& options) {
    if (options.totalTime)
        return *options.totalTime >= secondsPerHour ? withHours : withMinutes;
    return options.showLeftSide && options.showRightSide ? fullBar : shortBar;
}

bool isDark(Color color) {
    return color.r + color.g + color.b < 1;
}

} // namespace

ProgressPanel::ProgressPanel(const ProgressPanelOptions& options)
    : Group({.x = options.x, .y = options.y, .name = options.name}),
      _showsValue(options.showValueText) {
    Bounds box = Bounds::centered({options.width, options.height + 2 * frameEdge});
    box.left += options.showLeftSide ? closedEndInset : openEndInset;
    box.right -= options.showRightSide ? closedEndInset : openEndInset;
    createFrame(*this, {.box = box,
                        .type = WindowType::info,
                        .hasLeftSide = options.showLeftSide,
                        .hasRightSide = options.showRightSide});
    placeBar(options);
    addBar(options);
    addTexts(options);
    // The fill has to cover the light texts on the track, so that their dark twins alone show
    // there. The buttons are added later and are not covered.
    _fill->toFront();
    _fillWindow->toFront();
    if (options.plusMinusPressed)
        addButtons(options);
    if (_timeGroup) {
        // A countdown that starts with hours of more than two digits has grown already.
        const float gap = _timeGroup->bounds().left - _percentGroup->x - barRight();
        // A gap that is not negative is kept, and the call below then changes nothing. An overlap
        // makes that call shorten the bar until 17 are free.
        _gapBeforeTime = gap >= 0 ? gap : gapBeforeHours;
        makeWayForTheTime();
    }
    setFillWidth(0);
}

void ProgressPanel::placeBar(const ProgressPanelOptions& options) {
    const Arrangement arrangement = arrange(options);
    // Buttons need room at both ends, so the bar is short and centred even beside a countdown,
    // whose own place still comes from `arrangement`.
    const Arrangement bar = options.plusMinusPressed ? shortBar : arrangement;
    _totalWidth = options.width - bar.spare;
    _percentGroup = &add<Group>({.x = bar.barX});
    if (options.totalTime)
        _timeGroup = &createTimePanel({.group = this,
                                       .x = options.width / 2 - arrangement.timeInset,
                                       .totalTime = options.totalTime,
                                       .changebleItems = options.changebleItems});
}

void ProgressPanel::addBar(const ProgressPanelOptions& options) {
    const float height = options.progressLineHeight;
    const float left = -_totalWidth / 2;
    _left = left;
    _fullWidth = _totalWidth;
    _track = &_percentGroup->add<Rectangle>({.width = _totalWidth,
                                             .height = height,
                                             .cornerRadius = 5,
                                             .color = pColor::darkgreen,
                                             .stroke = {4, ink}});
    _fill = &_percentGroup->add<Rectangle>(
        {.x = left,
         .height = height,
         .cornerRadius = options.percentProgressLineCornerRadius,
         .anchor = anchors::left,
         .color = pColor::green,
         .gradient = engine::Gradient{colors::white, Color::hex(0xb4c4a8)}});
    // Placed and sized like the fill, so that the dark texts are cut off exactly where the fill
    // ends.
    _fillWindow = &_percentGroup->add<engine::Container>(
        {.x = left, .height = height, .anchor = anchors::left});
    _textsOnFill = &_fillWindow->add<Group>();
}

void ProgressPanel::addButtons(const ProgressPanelOptions& options) {
    for (const bool isPlus : {false, true}) {
        // The buttons belong to the bar's group and move with it; on a bar of 540 they stand at
        // -315 and 315. The callback is copied because it is called long after `options` was
        // passed in.
        createRoundButton({.group = _percentGroup,
                           .name = options.name + (isPlus ? "+" : "-"),
                           .x = (isPlus ? 1.0f : -1.0f) * (_totalWidth / 2 + buttonDistance),
                           .size = buttonSize,
                           .caption = {.text = isPlus ? "+" : "−"},
                           .onpress = [step = options.plusMinusPressed, isPlus] { step(isPlus); }});
    }
}

void ProgressPanel::addTexts(const ProgressPanelOptions& options) {
    const float end = _totalWidth / 2 - textMargin;
    ui::TextOptions percent{.x = end, .size = 30, .color = pColor::white, .align = anchors::right};
    if (options.caption) {
        // On a bar of 540 `end` is 260, and a visible percentage leaves the caption 520 - 100 =
        // 420.
        const float room = 2 * end - (options.hideProgressText ? 0 : percentRoom);
        const BarText caption = addBarText(options.caption->over({.x = -end,
                                                                  .size = 30,
                                                                  .color = pColor::wcaption,
                                                                  .align = anchors::left,
                                                                  .maxWidth = room}));
        if (options.plusMinusPressed) {
            // Between the two buttons, the caption and its number are centred together.
            const float together = caption.onTrack->width() + 2 * end - room;
            // On that bar a caption 200 wide makes `together` 200 + 520 - 420 = 300: the caption
            // starts at -150 and the number ends at 150.
            caption.onTrack->x = caption.onFill->x = -together / 2;
            percent.x = together / 2;
        }
    }
    _percent = addBarText(percent);
    _percentX = percent.x;
    _percent.onTrack->isVisible = _percent.onFill->isVisible = !options.hideProgressText;
}

ProgressPanel::BarText ProgressPanel::addBarText(ui::TextOptions text) {
    // A dark text would be lost on the track, so white replaces it. The twin is black whatever
    // colour was asked for.
    if (isDark(text.color))
        text.color = pColor::white;
    auto& onTrack = _percentGroup->add<ui::Label>(text);
    text.color = pColor::black;
    return {&onTrack, &_textsOnFill->add<ui::Label>(text)};
}

void ProgressPanel::setFillWidth(float width) {
    _fill->size.width = _fillWindow->size.width = width;
    _fill->isVisible = _fillWindow->isVisible = width > 0;
    // The window's middle moves as it grows, and this shift cancels that, so both twins stay on
    // the same spot. With `_left` at -350 and a width of 140 the middle is at -280, and the texts
    // move by 280.
    _textsOnFill->x = -_left - width / 2;
}

void ProgressPanel::updateProgress(const Progress& progress) {
    // The time goes first because it can change `_totalWidth`, from which the fill's target is
    // computed.
    if (_timeGroup && progress.t) {
        _timeGroup->setTime(*progress.t);
        makeWayForTheTime();
    }
    const double percent = std::clamp(progress.p, 0.0, 100.0);
    const float from = _fill->size.width;
    const float to = _totalWidth * static_cast<float>(percent / 100);
    // An earlier run would go on setting its own widths. The new one starts from the width reached
    // so far: from 70 to 175 it is at 122.5 when `share` is 0.5.
    _fill->cancelAnimations();
    if (progress.animatedTime > 0ms)
        _fill->animate({.time = progress.animatedTime, .onUpdate = [this, from, to](float share) {
                            setFillWidth(from + (to - from) * share);
                        }});
    else
        setFillWidth(to);

    // Both numbers are cut, not rounded, so 99.9 reads 99%. The text changes at once, while the
    // fill may still be moving.
    const std::string text = _showsValue ? std::to_string(int(progress.valuetext)) + "   "
                                         : std::to_string(int(percent)) + "% ";
    _percent.onTrack->setText(text);
    _percent.onFill->setText(text);
}

void ProgressPanel::makeWayForTheTime() {
    // Hours of three digits or more widen the countdown to the left, where the bar ends.
    const float timeLeft = _timeGroup->bounds().left - _percentGroup->x;
    // The minimum lets the bar grow back when the countdown narrows, but not beyond its first
    // length. With `_left` at -250, a full length of 500, a gap of 17 and the countdown starting
    // at 240, the bar ends at 223 and is 473 long.
    const float right = std::min(_left + _fullWidth, timeLeft - _gapBeforeTime);
    // Taken before `_totalWidth` changes, so that the fill keeps its proportion: 250 of 500
    // becomes 236.5 of 473.
    const float share = _totalWidth > 0 ? _fill->size.width / _totalWidth : 0;
    _totalWidth = right - _left;
    _track->size.width = _totalWidth;
    _track->x = _left + _totalWidth / 2;
    setFillWidth(share * _totalWidth);
    _percent.onTrack->x = _percent.onFill->x = std::min(_percentX, right - textMargin);
}

float ProgressPanel::barRight() const {
    return _left + _totalWidth;
}

ProgressPanel& createProgressPanel(const ProgressPanelOptions& options) {
    return options.group->add<ProgressPanel>(options);
}

ProgressPanel& createCharacterLevelPanel(const ProgressPanelOptions& options) {
    ProgressPanelOptions plain = options;
    // The bar may be mirrored below, and its texts with it, so the percentage is hidden and the
    // caption is put on the panel itself.
    plain.caption.reset();
    plain.percentProgressLineCornerRadius = 0;
    plain.hideProgressText = true;
    ProgressPanel& panel = createProgressPanel(plain);

    float outwards = 0;
    if (options.showRightSide || options.showLeftSide) {
        outwards = options.showRightSide ? 1 : -1;
        panel.percentGroup().xScale = outwards;
        // Moves the bar's inner end to the frame's open end. With a width of 800, a bar of 540 and
        // the right side closed, x is 45 - 130 = -85, so the bar starts at -355. With the left
        // side closed it is the mirror image.
        panel.percentGroup().x =
            outwards * (openEndInset - (options.width - panel.totalWidth()) / 2);
    }
    if (options.caption)
        ui::createText(options.caption->over({.group = panel,
                                              .x = outwards * panel.totalWidth() / 2,
                                              .size = 25,
                                              .color = pColor::wcaption,
                                              .maxWidth = levelCaptionRoom}));
    return panel;
}

} // namespace orbivane::gameui
