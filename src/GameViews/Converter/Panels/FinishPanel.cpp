/*
 * Draws the end of a job: a heading, what came of it, and the button that calls onDone.
 * addFinishPanel chooses by the event's type. Demounting shows parts and resources straight from
 * the job's results, while other jobs show the unit that unitOf finds, with the figures it will
 * have once collected. If no unit is found, the heading and the button stand alone.
 */
#include "GameViews/Converter/Panels/FinishPanel.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameModel/GameModel.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Converter/Panels/Pieces.hpp"
#include "GameViews/Converter/Rules/SlotRows.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

constexpr std::size_t mostTiles = 2;
constexpr float tilePitch = 190;
constexpr float tileY = -104;
constexpr float lootPitch = 54;

constexpr Vec2 unitFoot{-150, 112};
constexpr Bounds unitBox{-260, -160, -40, 118};
constexpr Vec2 firstOption{50, -76};
constexpr Vec2 optionPitch{148, 62};
constexpr int optionsPerColumn = 3;
/// The unit's name stands over its figures, below the heading.
constexpr Vec2 unitName{124, -136};
constexpr float unitNameWidth = 300;

void addComponentTile(Group& group, Vec2 at, const GameComponent& component) {
    auto& tile = group.add<Plate>("", engine::Size{180, 170}, Callback());
    tile.moveTo(at);
    tile.setSelectedBackground(true);
    addAvatar(tile, component.avatarPath(), {0, -22}, 100);
    // A part without a feature has no bonus, so its tile shows just the picture.
    if (!component.feature())
        return;
    addIcon(tile, componentIcon(component), {-40, 50}, 42);
    addFigures(
        {.group = tile,
         .text = bonusText(component.feature()->getValue(), component.calculateWithPercent()),
         .x = -12,
         .y = 50,
         .size = 30,
         .color = pColor::white,
         .align = anchors::left});
}

void showFinishDemount(Group& group, const Record& results) {
    ObjectList parts =
        GameModel::instance().objects.gameUnits(results["componentsData"], "components");
    // The smaller size is taken so that the list can only shrink. Padding a single part to two
    // would add a null pointer, which the loop dereferences.
    parts.resize(std::min(parts.size(), mostTiles));
    // Centres the tiles about 0: one stands at 0, two at -95 and 95. The size becomes a float
    // before 1 is taken off, as an unsigned 0 - 1 would wrap round.
    float x = -tilePitch * (float(parts.size()) - 1) / 2;
    for (const auto& part : parts) {
        addComponentTile(group, {x, tileY}, *part->as<GameComponent>());
        x += tilePitch;
    }

    const Record::List& loot = results["resources"].elements();
    // The lines are centred on 78 below the tiles, or on -20 when there are no parts. Two
    // resources stand at 51 and 105 in the first case, and at -47 and 7 in the second.
    float y = (parts.empty() ? -20.0f : 78.0f) - lootPitch * (float(loot.size()) - 1) / 2;
    for (const Record& entry : loot) {
        addArt(group, "readout", {0, y}, engine::Size{170, 48});
        addIcon(group, panelIcon(ResourceTypes::feature(entry["key"].textOr(""))), {48, y}, 46);
        // The figure is aligned to the right at 14, so longer numbers grow away from the icon,
        // whose near edge is at 48 - 23 = 25.
        addFigures({.group = group,
                    .text = "+" + numberText(entry["value"].numberOr(0)),
                    .x = 14,
                    .y = y,
                    .size = 34,
                    .color = pColor::green,
                    .align = anchors::right,
                    .maxWidth = 88});
        y += lootPitch;
    }
}

/// The value that the option will have once the unit is collected.
std::string valueOf(const InfoOption& info, const Record& resultFeatures) {
    // The first record that names the option wins. An option that the job did not change has no
    // record and keeps its current value.
    for (const Record& feature : resultFeatures.elements()) {
        if (feature["optionName"].text() == info.option().name())
            return info.withSign(feature["updateValue"].toText().value_or(""));
    }
    return info.currentValueText();
}

void showUnit(Group& group, GameObject& unit, const Record& resultFeatures) {
    addArt(group, "pedestal", unitFoot + Vec2{0, -110});
    Node& figure = addLivingUnit(group, unit, unitBox);
    // Sets the figure's lowest point on the bottom of its box whatever its height: one that ends
    // at 90 moves by 118 - 90 = 28.
    figure.y += unitBox.bottom - figure.bounds().bottom;
    addFigures({.group = group,
                .text = unit.name(),
                .x = unitName.x,
                .y = unitName.y,
                .size = 34,
                .color = pColor::white,
                .maxWidth = unitNameWidth,
                .name = "unitName"});

    // Counts the options that are drawn, not those looked at, so one without a holder leaves no
    // hole in the grid.
    int place = 0;
    for (ResourceType option : unit.shopUnitInfoOptions()) {
        // A unit that can have no armour shows its life in that place.
        if (option == features::armor && unit.maxValue(option) <= 0)
            option = features::life;
        const auto holder = unit.selfUpdateObjectForType(option);
        if (!holder)
            continue;
        const InfoOption info = holder->createInfoOption(option);
        // The grid fills column by column, three to each. Place 4 is column 1, row 1: x = 50 + 148
        // = 198 and y = -76 + 62 = -14.
        const int column = place / optionsPerColumn;
        const Vec2 at = firstOption + Vec2{optionPitch.x * float(column),
                                           optionPitch.y * float(place % optionsPerColumn)};
        addArt(group, "readout", at, engine::Size{138, 50});
        addIcon(group, info.optionIconParams().icon, at + Vec2{-42, 0}, 42);
        addFigures({.group = group,
                    .text = ui::upper(valueOf(info, resultFeatures)),
                    .x = at.x + 22,
                    .y = at.y,
                    .size = 28,
                    .color = pColor::white,
                    .maxWidth = 78});
        ++place;
    }
}

/// The robot that was repaired, or the first of those who were thawed; null without one.
std::shared_ptr<GameObject> unitOf(const GameEvent& job) {
    GameModel& model = GameModel::instance();
    // A repaired robot is looked up in the ship's stock by the job's id. Thawed units are taken
    // from the records in the job's results, which are grouped by class.
    if (job.type() == EventType::repairConverter)
        return model.getShip()->stock().findObject(job.uniqId());
    for (const auto& [unitClass, records] : job.results()["resultCapacity"].items()) {
        // A class whose records give no units is passed over, so the search goes on to the next.
        if (const ObjectList units = model.objects.gameUnits(records, unitClass); !units.empty())
            return units.front();
    }
    return nullptr;
}

} // namespace

void addFinishPanel(Group& group, const Bounds& area, const GameEvent& job, Callback onDone) {
    const bool isRepair = job.type() == EventType::repairConverter;
    // The heading and the button follow the area's edges, while what stands between them has fixed
    // places about the group's origin.
    addFigures({.group = group,
                .text = LOC(isRepair ? "converter.repaired" : "converter.got") + ":",
                .y = area.top + 44,
                .size = 44,
                .color = pColor::wcaption,
                .maxWidth = area.width() - 60});
    // Demounting is tested first because it leaves parts and not a unit, so unitOf is not asked
    // about it.
    if (job.type() == EventType::demountConverter)
        showFinishDemount(group, job.results());
    else if (const auto unit = unitOf(job))
        showUnit(group, *unit, job.results()["resultFeatures"]);

    gameui::createDefaultButton({.group = group,
                                 .name = "done",
                                 .y = area.bottom - 52,
                                 .width = 350,
                                 .height = 96,
                                 .caption = {.text = LOC("converter.done")},
                                 .iconParams = {.icon = "icon-convert", .tint = pColor::black},
                                 .onpress = std::move(onDone)});
}

} // namespace orbivane::converter
