/*
 * Spreads the hero's health items over a grid of two by two cells, each with a plate, a portrait,
 * figures and at most one button. Healing goes through the model, and the caller is told only if
 * it succeeds; upgrading is left wholly to the caller. The values are read while the panel is
 * being built and aren't refreshed here, so showing new ones takes a new panel.
 */
#include "GameViews/Apartments/Panels/HealthPanel.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/ApartmentsDetailViewModel.hpp"
#include "GameViews/Apartments/Panels/Columns.hpp"

namespace orbivane::apartments {
namespace {

// The cell size is derived from these two counts. A fifth item would land in a third row, below
// the box.
constexpr int columns = 2;
constexpr int rows = 2;

// Around a cell's centre
constexpr float avatarSize = 140;
// Places are those of the centres. The portrait reaches from -112 to 28 in height and the button
// from 42 to 110, so enlarging either one soon closes the gap of 14 between them.
constexpr Vec2 avatarPlace{-68, -42};
// The figures take up 7 to 133 across, just clear of the portrait, which ends at 2.
constexpr float figuresX = 70;
constexpr float figuresWidth = 126;
constexpr float buttonY = 76;
constexpr float buttonWidth = 270;
constexpr float buttonHeight = 68;

void addFigures(Group& cell, const HealthItem& item) {
    ui::createImageRect({.group = cell,
                         .image = item.avatar,
                         .x = avatarPlace.x,
                         .y = avatarPlace.y,
                         .width = avatarSize,
                         .height = avatarSize,
                         .showsAThing = true});
    ui::createText({.group = cell,
                    .text = item.info.currentOptionName(),
                    .x = figuresX,
                    .y = -88,
                    .size = 30,
                    .maxWidth = figuresWidth});
    ui::createImageRect({.group = cell,
                         .image = item.info.optionIconParams().iconPath(),
                         .x = figuresX,
                         .y = -40,
                         .width = 50,
                         .showsAThing = true});
    // Red follows the same canRepair test that gives the cell its heal button, so the colour and
    // the button agree.
    ui::createText({.group = cell,
                    .text = item.info.currentValueText(),
                    .x = figuresX,
                    .y = 8,
                    .size = 36,
                    .color = item.info.canRepair() ? pColor::red : pColor::green,
                    .maxWidth = figuresWidth});
}

// Healing comes first: an option that can be repaired gets no upgrade button, even if the model
// would allow one. An option that allows neither gets no button.
void addButton(Group& cell, const InfoOption& info, ApartmentsDetailViewModel& model,
               const HealthHandlers& handlers) {
    // The handler stores its own copy of the option, so it doesn't depend on the item after the
    // panel is built. The model is held by reference and must outlive the button.
    const ResourceType option = info.option();
    if (info.canRepair()) {
        gameui::createPriceButton({.group = cell,
                                   .name = "heal",
                                   .y = buttonY,
                                   .w = buttonWidth,
                                   .h = buttonHeight,
                                   .caption = {.text = LOC("weapon-med")},
                                   .iconParams = {.icon = "icon-repairLife", .tint = pColor::black},
                                   .priceData = info.repairPriceData(),
                                   .onPress = [&model, option, onHealed = handlers.onHealed] {
                                       // When repair answers false, nothing is reported and the
                                       // panel stays as it is. onHealed is called without a test,
                                       // so the caller must set it.
                                       if (model.repair(option))
                                           onHealed();
                                   }});
    } else if (model.canUpdateOption(option)) {
        gameui::createDefaultButton({.group = cell,
                                     .name = "upgrade-" + std::string(option.name()),
                                     .y = buttonY,
                                     .width = buttonWidth,
                                     .height = buttonHeight,
                                     .caption = {.text = LOC("converter.update")},
                                     .iconParams = {.icon = "icon-update", .tint = pColor::black},
                                     .onpress = handlers.onUpgrade});
    }
}

} // namespace

void addHealthPanel(Group& group, Bounds box, ApartmentsDetailViewModel& model,
                    const HealthHandlers& handlers) {
    // Both sides are floating-point numbers, so the cells fill the box exactly, with no rounding.
    const Vec2 cellSize{box.width() / columns, box.height() / rows};
    int place = 0;
    for (const HealthItem& item : model.health()) {
        // Cells fill from left to right, then downwards. In a box of 600 by 400, place 3 falls in
        // row 1 and column 1, and its centre is 450 from the left and 300 from the top.
        const int row = place / columns;
        auto& cell = group.add<Group>({.x = box.left + (float(place % columns) + 0.5f) * cellSize.x,
                                       .y = box.top + (float(row) + 0.5f) * cellSize.y});
        // The cell group already stands at the centre, so the plate needs no offset of its own.
        addPlate(cell, Bounds::centered({cellSize.x, cellSize.y}));
        addFigures(cell, item);
        addButton(cell, item.info, model, handlers);
        ++place;
    }
}

} // namespace orbivane::apartments
