/*
 * Draws the parts that the shop's cards have in common: heading, fact plate, buy button, gain
 * badge and divider. Each function adds children to the group that it is given and keeps no state,
 * so the pieces can be added in any order, though a card's own picture should go in first if they
 * are to lie over it. Heading and buy button take their places from the card's size, while the
 * other pieces are placed by the caller.
 */
#include "GameViews/Shop/Cards.hpp"

#include "GameUi/gameui.hpp"

namespace orbivane::shop {
namespace {

constexpr float textWidth = cardWidth - 50;
constexpr float captionY = 28;
constexpr float descriptionTop = 52;
constexpr float descriptionHeight = 96;

constexpr float plateHeight = 30;
constexpr float plateEndWidth = 12;
constexpr float plateIconSize = 35;

constexpr engine::Size buyButton{300, 90};
constexpr float buyButtonMargin = 14;

} // namespace

void addHeading(Group& card, const std::string& caption, const std::string& description) {
    // Every page of the shop heads its cards alike, in capitals.
    ui::createText({.group = card,
                    .text = ui::upper(caption),
                    .y = captionY,
                    .size = 29,
                    .color = pColor::green,
                    .font = pFont::button,
                    .maxWidth = textWidth});
    // Anchored by its top edge, so a short text stays close under the caption instead of floating
    // in the middle of its box. The box runs from 52 to at most 148 (52 + 96), which is the room a
    // card has to leave for it.
    ui::createText({.group = card,
                    .text = description,
                    .y = descriptionTop,
                    .width = textWidth,
                    .size = 20,
                    .align = anchors::top,
                    .text_align = TextAlign::center,
                    .maxHeight = descriptionHeight});
}

// The plate is a stretched strip from 0 to `width` and an end piece of 12 after it, so it takes up
// `width` + 12 in all. A caller that sets plates side by side must count that end piece too.
void addFactPlate(Group& group, Vec2 left, float width, const Fact& fact) {
    auto& plate = group.add<Group>({left.x, left.y});
    ui::createImageRect({.group = plate,
                         .image = ui::interfaceImage("battle/b-info-c"),
                         .width = width,
                         .height = plateHeight,
                         .align = anchors::left});
    ui::createImageRect({.group = plate,
                         .image = ui::interfaceImage("battle/b-info-r"),
                         .x = width,
                         .width = plateEndWidth,
                         .height = plateHeight,
                         .align = anchors::left});
    ui::createImageRect({.group = plate,
                         .image = ui::interfaceImage(fact.icon),
                         .width = plateIconSize,
                         .height = plateIconSize,
                         .showsAThing = true});
    // Right-aligned 2 units into the end piece, so values of different lengths line up on the
    // right. Half the icon is taken off the limit to keep long values clear of it: with a width of
    // 110 the text ends at 112 and may be 92.5 wide, so it starts no further left than 19.5, while
    // the icon reaches 17.5.
    ui::createText({.group = plate,
                    .text = ui::upper(fact.value),
                    .x = width + 2,
                    .size = 25,
                    .font = pFont::panel,
                    .align = anchors::right,
                    .maxWidth = width - plateIconSize / 2});
}

// The position is that of the button's middle, measured from the middle of the card's top edge. It
// comes to x = (600 - 300) / 2 - 14 = 136 and y = 502 - 45 - 14 = 443, which leaves 14 units free
// at the right and at the bottom.
void addBuyButton(Group& card, const std::string& caption, const Resources& price, Callback buy) {
    gameui::createPriceButton(
        {.group = card,
         .name = "buy",
         .x = (cardWidth - buyButton.width) / 2 - buyButtonMargin,
         .y = cardHeight - buyButton.height / 2 - buyButtonMargin,
         .w = buyButton.width,
         .h = buyButton.height,
         .caption = {.text = caption},
         .iconParams = {.icon = "icon-shop", .tint = pColor::black},
         .priceData = price,
         .priceViewOptions = {.verticalAligment = gameui::VerticalAligment::bottom},
         .onPress = std::move(buy)});
}

// The amount ends at the badge's origin and the icon begins size / 10 to the right of it, 6 units
// at size 60, so a longer number grows to the left and never runs into the icon.
void addGain(Group& group, Vec2 centre, float size, const Resource& gain) {
    auto& badge = group.add<Group>({centre.x, centre.y});
    badge.anchorsChildren = true;
    ui::createText({.group = badge,
                    .text = "+" + gain.value().text(),
                    .size = size,
                    .color = pColor::green,
                    .align = anchors::right});
    // The file name is built from the resource's name, so a resource shown as a gain needs a
    // "resourcePanel-" picture of its own.
    ui::createImageRect({.group = badge,
                         .image = ui::interfaceImage("resourcePanel-" + std::string(gain.name())),
                         .x = size / 10,
                         .width = size,
                         .height = size,
                         .align = anchors::left,
                         .showsAThing = true});
}

void addDivider(Group& group, float y, float width) {
    group.add<Rectangle>(
        {.y = y, .width = width, .height = 2, .color = Color::hex(0x3f7890, 0.6f)});
}

} // namespace orbivane::shop
