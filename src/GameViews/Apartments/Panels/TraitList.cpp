/*
 * Fills a box with the hero's trait pairs in rows of equal height, each drawn as two panels that
 * meet at a thin green line. The values are read once per call.
 */
#include "GameViews/Apartments/Panels/TraitList.hpp"

#include "GameUi/gameui.hpp"
#include "GameViews/Apartments/Traits.hpp"

namespace orbivane::apartments {
namespace {

/// A level panel's frame stops this short of its open end, and of its closed one.
constexpr float openEnd = 45;
constexpr float closedEnd = 20;

/// `side` is -1 for the left trait and 1 for the right one.
void addBar(Group& row, Vec2 rowSize, float side, const Resource& trait, double percent) {
    // A panel reaches 45 past the row's middle and 20 past its outer edge: in a row 400 wide it is
    // 265 wide, centred 87.5 off the middle, and runs from -45 to 220.
    const float width = rowSize.x / 2 + openEnd + closedEnd;
    gameui::createCharacterLevelPanel(
        {.group = row,
         .name = std::string(trait.type().name()),
         .x = side * (width / 2 - openEnd),
         .width = width,
         .height = rowSize.y - 2 * gameui::frameEdge,
         .caption = ui::Caption{.text = ui::upper(trait.type().title()),
                                .color = percent > 0 ? pColor::green : pColor::main,
                                .font = pFont::panel,
                                .maxWidth = 150},
         .progressLineHeight = 0.42f * rowSize.y,
         .showLeftSide = side<0, .showRightSide = side> 0})
        .updateProgress({.p = percent, .animatedTime = 0ms});
}

} // namespace

void addTraitList(Group& group, Bounds box) {
    const std::vector<TraitPair> pairs = characters();
    float top = box.top;
    for (const TraitPair& pair : pairs) {
        const Vec2 rowSize{box.width(), box.height() / float(pairs.size())};
        auto& row = group.add<Group>({.x = box.center().x, .y = top + rowSize.y / 2});
        addBar(row, rowSize, -1, pair.left, pair.leaning());
        // The sign is turned for the right side: at a leaning of 30 the bars get 30 and -30, and
        // at 0 neither caption is green.
        addBar(row, rowSize, 1, pair.right, -pair.leaning());
        row.add<Rectangle>({.width = 2, .height = 0.6f * rowSize.y, .color = pColor::green});
        top += rowSize.y;
    }
}

} // namespace orbivane::apartments
