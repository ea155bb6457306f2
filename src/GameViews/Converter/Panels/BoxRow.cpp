/*
 * Draws the work panel's row of three boxes. BoxRow works out their centres from the panel's
 * width, addMachine draws the fixed parts and the object, and addSlotContent and addResultBox fill
 * the other two boxes from the load and the offer. The load's action decides what they show:
 * costs, energy or an item in the slot, and yields, a chance or a gain on the screen. The drawing
 * functions expect an object in the load.
 */
#include "GameViews/Converter/Panels/BoxRow.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Converter/Panels/Pieces.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

constexpr float chamberWidth = 164;
constexpr engine::Size slotSize{120, 144};
constexpr float screenWidth = 200;
constexpr float widestRow = 620;
constexpr float rowY = 2;

/// The room inside the chamber's glass, and where its medals stand, from its centre.
constexpr Bounds glass{-68, -72, 68, 72};
constexpr float medalsFootY = -110;
constexpr float screenTextWidth = 160;
/// The caption of a container's yields, above the screen that shows them.
constexpr float yieldCaptionY = -136;

void addValve(Group& group, const std::string& sign, float x) {
    addArt(group, "valve", {x, rowY});
    ui::createText({.group = group,
                    .text = sign,
                    .x = x,
                    .y = rowY - 2,
                    .size = 38,
                    .color = pColor::black,
                    .font = pFont::panel});
}

// The slot

void addRepairCosts(Group& slot, const GameObject& robot) {
    float y = -26;
    for (ResourceType type : {features::energy, features::metals}) {
        addIcon(slot, panelIcon(type), {-24, y}, 40);
        addFigures({.group = slot,
                    .text = numberText(repairCost(robot, type)),
                    .x = 20,
                    .y = y,
                    .size = 28,
                    .maxWidth = 44});
        y += 52;
    }
}

void addComponent(Group& slot, const GameComponent& component, GameObject* iconTarget) {
    // The count serves as both the number of stars and the number of filled ones, so a component
    // shows no empty stars. They stand at -144 / 2 - 2 = -74, just past the slot's edge.
    addMedals(slot, {0, -slotSize.height / 2 - 2}, component.medals(), component.medals());
    addIcon(slot, componentIcon(component, iconTarget), {0, -16}, 58);
    addFigures(
        {.group = slot,
         .text = bonusText(component.feature()->getValue(), component.calculateWithPercent()),
         .y = 32,
         .size = 30,
         .color = pColor::white,
         .maxWidth = 84});
}

// The result

void addYields(Group& screen, const Offer& offer) {
    constexpr float pitch = 64;
    // The first line stands one pitch before the centre, so three yields come to -64, 0 and 64,
    // and fewer leave the last places blank.
    float y = -pitch;
    for (const Yield& yield : offer.resources) {
        addIcon(screen, panelIcon(yield.option), {-54, y}, 50);
        addFigures({.group = screen,
                    .text = yield.text(),
                    .x = 28,
                    .y = y,
                    .size = 32,
                    .color = pColor::white,
                    .maxWidth = 104});
        y += pitch;
    }
}

void addChance(Group& screen, const std::string& caption, double chance, float y, float size) {
    // The caption stands with its bottom on y and the figure's centre 0.6 of the size further
    // down. With y = -6 and a size of 64 the caption's text is 25.6 high and the figure is centred
    // at 32.4.
    ui::createText({.group = screen,
                    .text = caption,
                    .y = y,
                    .width = screenTextWidth,
                    .size = 0.4f * size,
                    .align = anchors::bottom,
                    .text_align = TextAlign::center,
                    .maxHeight = size});
    // The text is held within 0 and 100, so 130 reads "100%". The colour takes the value as it
    // came, which makes no difference, as the outer colours run on past both ends.
    addFigures({.group = screen,
                .text = numberText(std::clamp(chance, 0.0, 100.0)) + "%",
                .y = y + 0.6f * size,
                .size = size,
                .color = chanceColor(chance),
                .name = "chance"});
}

// The component must have a feature, which the caller checks. Armour on the hero is tested first,
// so it gets its own name whatever the component's class is.
std::string optionName(const GameComponent& component, const GameObject& target) {
    const ResourceType option = component.feature()->type();
    if (option == features::armor && isHero(target))
        return LOC("features.personarmor");
    if (component.id() == componentClasses::repairTool)
        return LOC("features.repairing");
    if (component.id() == componentClasses::treatment)
        return LOC("features.treatment");
    return option.title();
}

void addGain(Group& screen, const GameComponent& component, GameObject& target) {
    const Resource& feature = *component.feature();
    // A target without a holder for this option shows no gain, yet addResultBox still adds the
    // chance under it.
    const auto holder = target.selfUpdateObjectForType(feature.type());
    if (!holder)
        return;
    // The gain is what the holder's own info makes of the amount and the percent flag, so it can
    // differ from the component's bare value.
    const ConverterUpdate update =
        holder->createInfoOption(feature.type())
            .converterUpdateValue({.amount = feature.getValue(),
                                   .calculateWithPercent = component.calculateWithPercent(),
                                   .parent = &target});
    const auto addLine = [&](const std::string& text, float y, float size, Color color) {
        addFigures({.group = screen,
                    .text = text,
                    .y = y,
                    .size = size,
                    .color = color,
                    .maxWidth = screenTextWidth});
    };
    // The last line is centred at -15 because the chance's caption may reach from 46 up to 1.
    addLine(optionName(component, target), -80, 26, pColor::white);
    addLine("+" + update.updateValue.text(), -46, 34, pColor::green);
    addLine("(" + update.updateValueString + ")", -15, 24, pColor::main);
}

} // namespace

BoxRow::BoxRow(const Bounds& area) {
    // Only the area's width counts, and the centres are taken about x = 0. At the widest, 620, the
    // object stands at -310 + 82 = -228 and the result at 310 - 100 = 210.
    const float half = std::min(area.width(), widestRow) / 2;
    object = {-half + chamberWidth / 2, rowY};
    result = {half - screenWidth / 2, rowY};
    // Half the difference of the outer boxes' widths, -18, puts the slot off the middle so that
    // the gaps beside it are equal: at the widest, -146 to -78 and 42 to 110, both 68.
    slot = {(chamberWidth - screenWidth) / 2, rowY};
}

void addMachine(Group& group, const BoxRow& row, const Load& load) {
    // The pipes run from the centre of the object's box to that of the result, 438 at the widest,
    // so that they leave no gap at either box.
    addArt(group, "pipes", (row.object + row.result) * 0.5f).size.width =
        row.result.x - row.object.x;
    addChamber(group, row.object, load, medalsOf(*load.object));
    addArt(group, "socket", row.slot);
    // Each sign stands halfway between the facing edges of two boxes: at the widest, "+" at (-146
    // - 78) / 2 = -112 and "=" at (42 + 110) / 2 = 76.
    addValve(group, "+", (row.object.x + chamberWidth / 2 + row.slot.x - slotSize.width / 2) / 2);
    addValve(group, "=", (row.slot.x + slotSize.width / 2 + row.result.x - screenWidth / 2) / 2);
}

void addChamber(Group& group, Vec2 at, const Load& load, int medals) {
    auto& chamber = group.add<Group>({.x = at.x, .y = at.y});
    addArt(chamber, "chamber");
    addObject(chamber, *load.object, glass);
    // The caller gives the number of filled stars, so it can differ from what the object has now,
    // while the capacity comes from the object.
    if (load.action == Action::update)
        addMedals(chamber, {0, medalsFootY}, medalCapacity(*load.object), medals);
}

void addSlotContent(Group& group, Vec2 at, ConverterCoreModel& model) {
    const Load& load = model.load();
    auto& slot = group.add<Group>({.x = at.x, .y = at.y});
    if (load.action == Action::repair)
        addRepairCosts(slot, *load.object);
    if (load.action == Action::owndemount)
        addIcon(slot, panelIcon(features::energy), {}, 72);
    // Without an item there is nothing to take out, so no tap area is made.
    if (!load.item)
        return;

    // A component without a feature has no bonus to show, and is drawn by its picture like any
    // other item.
    if (const auto component = load.component(); component && component->feature())
        addComponent(slot, *component,
                     model.policy().showsWeaponIcons ? load.object.get() : nullptr);
    else
        addAvatar(slot, load.item->avatarPath(), {}, 84);
    // Outside the ready stage the item stays visible but cannot be taken out. The handler keeps a
    // reference, so the model must outlive the button.
    if (model.stage() == Stage::ready)
        ui::createButton({.group = slot,
                          .name = "slot",
                          .width = slotSize.width,
                          .height = slotSize.height,
                          .onpress = [&model] { model.putReagentToBack(); }});
}

void addResultBox(Group& group, Vec2 at, const Load& load, const Offer& offer) {
    auto& screen = group.add<Group>({.x = at.x, .y = at.y});
    addArt(screen, "screen");
    if (load.action == Action::container) {
        addYields(screen, offer);
        ui::createText({.group = screen,
                        .text = LOC("converter.yield"),
                        .y = yieldCaptionY,
                        .size = 24,
                        .font = pFont::panel,
                        .maxWidth = screenTextWidth});
    } else if (load.action != Action::update) {
        // Demounting and unfreezing come here as well as repair. The offer's one chance value is
        // read as a quality for repair and as a chance of success for the others.
        const bool isRepair = load.action == Action::repair;
        addChance(screen,
                  isRepair ? LOC("converter.repairQuality") + ":" : LOC("converter.successChance"),
                  offer.chanceValue, -6, 64);
    } else if (const auto component = load.component(); component && component->feature()) {
        // An upgrade gets here with a component that has a feature. With an empty slot the screen
        // stays blank.
        addGain(screen, *component, *load.object);
        addChance(screen, LOC("converter.successChance"), offer.chanceValue, 46, 45);
    }
}

Color chanceColor(double chance) {
    // Fractions count: 50 is still red, 50.5 is yellow, 79.9 too, and 80 is green.
    if (chance <= 0)
        return pColor::main;
    if (chance <= 50)
        return pColor::red;
    return chance < 80 ? pColor::yellow : pColor::green;
}

} // namespace orbivane::converter
