/*
 * Joins a progress panel and a price button in one group and keeps them in step. The constructor
 * sets both up for the whole duration, and update then passes the same remaining seconds to both.
 * Nothing here runs a clock, so the owner has to call update for as long as the job lasts.
 */
#include "GameUi/JobProgress.hpp"

#include "GameModel/ViewModel.hpp"
#include "Utils/Locales.hpp"

namespace orbivane::gameui {

JobProgress::JobProgress(const JobProgressOptions& options)
    : Group({.x = options.x, .y = options.y}) {
    // Only an absent caption falls back to the standard text; an empty string is kept as it is.
    const std::string caption = options.caption ? *options.caption : LOC("info.updateInProgress");
    // The panel stands at the group's origin, from which the button is placed. With the default
    // offset of 104 and a panel 100 high, the button's centre lies 54 below the panel's lower
    // edge.
    _panel = &createProgressPanel({.group = this,
                                   .width = options.width,
                                   .caption = ui::Caption{.text = caption, .color = pColor::black},
                                   .totalTime = options.totalTime,
                                   .changebleItems = true,
                                   .showLeftSide = true,
                                   .showRightSide = true});
    // Built for the whole time, so that no later price needs more room.
    _button = &createPriceButton({.group = this,
                                  .name = "speedUp",
                                  .x = options.buttonPosition.x,
                                  .y = options.buttonPosition.y,
                                  .w = options.buttonWidth,
                                  .caption = {.text = LOC("button.upd")},
                                  .iconParams = {.icon = "icon-speed", .tint = pColor::black},
                                  .priceData = forcePricesAtSeconds(options.totalTime),
                                  .onPress = options.onSpeedUp});
}

void JobProgress::update(const EventProgress& progress) {
    _panel->updateProgress({.p = progress.percents, .t = progress.leftSeconds});
    // The price comes from the seconds left, not from the percentage, so it always matches the
    // countdown.
    _button->price().updatePrices(forcePricesAtSeconds(progress.leftSeconds));
}

JobProgress& createJobProgress(const JobProgressOptions& options) {
    return options.group->add<JobProgress>(options);
}

} // namespace orbivane::gameui
