/*
 * Builds the panel's contents once, on a plate that slides in and out at the left edge. The panel
 * itself follows the screen's origin while the slide moves only the plate inside it, so the two
 * never set the same position. Showing and hiding share one slide, and an update of the load
 * replaces a text without a new layout.
 */
#include "GameUi/Panels/RunnerPanel.hpp"

#include "GameUi/Buttons.hpp"
#include "GameUi/Fade.hpp"
#include "GameUi/Panels/SideFrame.hpp"
#include "Utils/Locales.hpp"
#include "Utils/ui/ImageRect.hpp"

namespace orbivane::gameui {
namespace {

constexpr float panelMiddle = 200;
constexpr float panelHeight = 300;
constexpr float shownX = -30;
constexpr float columnX = 88;
constexpr float boxWidth = 114.29f;
// Centred on the column: 88 less and plus half of 114.29 gives about 30.9 to 145.1 across. The
// picture, label and figure take their heights from its top or bottom, so they move with those
// edges.
constexpr Bounds containerBox{columnX - boxWidth / 2, -28, columnX + boxWidth / 2, 132};

} // namespace

RunnerPanel::RunnerPanel(const RunnerPanelOptions& options) {
    isVisible = false;
    followScreen(*this, [this] { moveTo({originX(), originY() + panelMiddle}); });

    // Starts out of sight: at -190, a frame 168 wide ends at -22.
    _plate = &add<Group>({.x = sidePanelHiddenX});
    createSideFrame(*_plate, {0, -panelHeight / 2, sideFrameWidth, panelHeight / 2});
    createOvalButton({.group = _plate,
                      .name = "back",
                      .x = columnX,
                      .y = -140,
                      .align = anchors::top,
                      .icon = "arrow_left",
                      .onpress = options.onpressBack});
    createSideFrame(*_plate, containerBox, true);
    ui::createImageRect({.group = _plate,
                         .image = options.container,
                         .x = columnX,
                         .y = containerBox.top + 42,
                         .width = 66,
                         .height = 70});
    // The count is of the pieces that the container holds, out of the most it takes: its load,
    // not the ore that the converter later finds in it.
    ui::createText({.group = _plate,
                    .text = LOC("runner.load"),
                    .x = columnX,
                    .y = containerBox.bottom - 60,
                    .size = 20,
                    .font = pFont::panel,
                    .maxWidth = boxWidth - 16});
    // Kept because its text changes later; the one given here stands until the first update.
    _progressText = &ui::createText({.group = _plate,
                                     .text = "100%",
                                     .x = columnX,
                                     .y = containerBox.bottom - 30,
                                     .size = 35,
                                     .font = pFont::panel,
                                     .maxWidth = boxWidth - 24});
}

void RunnerPanel::show() {
    // Visible before the slide starts, or the plate would come in unseen.
    isVisible = true;
    slideTo(shownX);
}

void RunnerPanel::hide() {
    // Stays visible until the slide has ended, so that the way out is seen.
    slideTo(sidePanelHiddenX, [this] { isVisible = false; });
}

void RunnerPanel::slideTo(float toX, Callback onComplete) {
    // Ends a slide under way, so that a quick show after a hide does not leave two animations
    // pulling x to different ends.
    _plate->cancelAnimations();
    _plate->animate({.time = sidePanelSlideTime,
                     .x = toX,
                     .easing = Easing::outBack,
                     .onComplete = std::move(onComplete)});
}

void RunnerPanel::updateConverterProgress(double fullness, double capacity) {
    _progressText->setText(numberText(fullness) + "/" + numberText(capacity));
}

RunnerPanel& createRunnerPanel(const RunnerPanelOptions& options) {
    return options.group->add<RunnerPanel>(options);
}

} // namespace orbivane::gameui
