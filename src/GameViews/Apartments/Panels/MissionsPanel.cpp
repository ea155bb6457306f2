/*
 * Shows the hero's rank in a fixed header above a scrolling table of missions. The table asks for
 * its rows by index, and each is drawn with stars and a title on the left and a progress bar on
 * the right. The header and the rows take their right-hand part from the same share of the width,
 * so the medal counts stand above the bars. Positions are measured from the centre of the header
 * or row.
 */
#include "GameViews/Apartments/Panels/MissionsPanel.hpp"

#include "Engine/Widgets/TableView.hpp"
#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/ApartmentsDetailViewModel.hpp"
#include "GameViews/Apartments/Panels/Columns.hpp"
#include "Utils/ui/ScrollSigns.hpp"

namespace orbivane::apartments {
namespace {

constexpr float headerHeight = 124;
constexpr float medalSize = 76;
constexpr float rowHeight = 120;
constexpr float margin = 32;

constexpr float starSize = 52;
// Less than the size of a star, so neighbouring images overlap by 6.
constexpr float starSpacing = 46;
constexpr float dimmed = 0.25f;

/// The share of a row's width that its bar takes.
constexpr float barShare = 0.34f;
constexpr float barHeight = 26;
constexpr Color ink = Color::hex(0x1b1430);

void addRankHeader(Group& header, float width, const RankData& data) {
    gameui::createFrame(header, {.box = Bounds::centered({width, headerHeight})});
    // With a width of 1000 this is -468, and its negative, 468, is the matching right edge.
    // addMission relies on the same symmetry.
    const float left = margin - width / 2;
    const float countsWidth = barShare * width;
    ui::createImageRect({.group = header,
                         .image = features::medal.infoView()->iconPath(),
                         .x = left + medalSize / 2,
                         .width = medalSize,
                         .showsAThing = true});
    // The limit keeps a long rank off the counts: at a width of 1000 the title may run from -380
    // to 108, and the counts begin no further left than 128.
    ui::createText({.group = header,
                    .text = ui::upper(data.rank.type().title()),
                    .x = left + medalSize + 12,
                    .size = 50,
                    .color = pColor::green,
                    .font = pFont::panel,
                    .align = anchors::left,
                    .maxWidth = width - countsWidth - medalSize - 3 * margin});

    std::string counts = LOC("medals") + ": " + data.rank.value().text();
    // Without a next threshold the second line is left out, and only the medals already earned are
    // shown.
    if (data.maxMedals)
        counts += "\n" + LOC("toNext") + ": " + data.maxMedals->value().text();
    ui::createText({.group = header,
                    .text = counts,
                    .x = -left,
                    .size = 28,
                    .color = pColor::green,
                    .align = anchors::right,
                    .text_align = TextAlign::right,
                    .maxWidth = countsWidth});
}

/// The first level is where every mission starts, and has no star.
void addStars(Group& group, float left, const MissionRow& row) {
    // With a maximum level of 4 and a current level of 2, three stars are drawn: the first bright,
    // the other two dimmed. A maximum of 1 draws none.
    for (int level = 2; level <= row.maxLevel; ++level)
        ui::createImageRect({.group = group,
                             .image = ui::buttonImage("ach-star"),
                             .x = left + starSize / 2 + starSpacing * float(level - 2),
                             .y = -17,
                             .width = starSize,
                             .alpha = level <= row.currentLevel ? 1 : dimmed,
                             .showsAThing = true});
}

// The bar is placed by its right edge, so it ends at the row's margin whatever its length.
void addBar(Group& group, float right, float length, const MissionRow& row) {
    const float left = right - length;
    engine::Rectangle::Options bar{.x = left,
                                   .y = 20,
                                   .width = length,
                                   .height = barHeight,
                                   .cornerRadius = 4,
                                   .anchor = anchors::left,
                                   .color = pColor::darkgreen,
                                   .stroke = {3, ink}};
    group.add<Rectangle>(bar);
    // The filled part reuses the options of the empty bar, with the same left anchor, so it grows
    // from the left over it. At a length of 340, a progress of 0.5 gives 170. The width isn't
    // limited here, so progress must not exceed 1. At 0 nothing is added, as even an empty fill
    // would have a stroke.
    if (row.progress() > 0) {
        bar.width = length * float(row.progress());
        bar.color = pColor::green;
        bar.gradient = engine::Gradient{colors::white, Color::hex(0xb4c4a8)};
        group.add<Rectangle>(bar);
    }
    const auto addNumber = [&](int number, float x, Vec2 align) {
        ui::createText({.group = group,
                        .text = std::to_string(number),
                        .x = x,
                        .y = -16,
                        .size = 28,
                        .color = pColor::green,
                        .align = align});
    };
    addNumber(row.count(), left, anchors::left);
    // The conversion to int drops any fraction of the target.
    addNumber(int(row.to), right, anchors::right);
}

void addMission(Group& group, float width, const MissionRow& row) {
    addPlate(group, Bounds::centered({width, rowHeight}));
    const float left = margin - width / 2;
    const float barLength = barShare * width;
    addStars(group, left, row);
    // The title ends one margin before the bar: at a width of 1000 it may run from -468 to 96, and
    // the bar starts at 128.
    ui::createText({.group = group,
                    .text = row.mission.type().title(),
                    .x = left,
                    .y = 26,
                    .size = 28,
                    .color = pColor::green,
                    .align = anchors::left,
                    .maxWidth = width - barLength - 3 * margin});
    addBar(group, -left, barLength, row);
}

} // namespace

void addMissionsPanel(Group& group, Bounds box, const Missions& sheet) {
    const float width = box.width();
    // The header is drawn around its own centre, so its group is placed half a header below the
    // top of the box.
    addRankHeader(group.add<Group>({.x = box.center().x, .y = box.top + headerHeight / 2}), width,
                  sheet.rankData);
    // Only this function's copy of the box changes. It must happen after the header is placed,
    // which needs the original top.
    box.top += headerHeight;
    auto& list = group.add<engine::TableView>(engine::scrollOver(box));
    // The callback owns a copy of the missions and the width, so rows can still be built after the
    // caller's sheet is gone.
    list.setRows({.count = int(sheet.missions.size()),
                  .pitch = rowHeight,
                  .build = [rows = sheet.missions, width](Group& row, int index) {
                      addMission(row, width, rows[std::size_t(index)]);
                  }});
    ui::addScrollSigns(list);
}

} // namespace orbivane::apartments
