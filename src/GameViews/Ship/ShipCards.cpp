/*
 * Draws a ship card and the sheet of best values out of pictures, texts and stars. drawShipCard
 * lays down the background, emblem and title, then leaves the rest to drawValues, which picks its
 * rows by the card's option, and to drawLevelStars. ValueLine sets labels, numbers and icons side
 * by side for both the cards and the sheet. Nothing is kept between calls: the model is read
 * afresh and nodes are added to the given group, so the caller must clear that group before
 * drawing again.
 */
#include "GameViews/Ship/ShipCards.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameUi/gameui.hpp"

namespace orbivane {
namespace {

// From the centre of a card
constexpr Vec2 emblemPlace{-326, 0};
constexpr Vec2 titlePlace{-256, -38};
// The right end of the row, as the stars are aligned by their top right corner. Five full-size
// stars are 122 wide and so begin at -26, ten to the right of where the widest title ends: -256 +
// 220 = -36.
constexpr Vec2 starsPlace{96, -52};
constexpr float singleLineY = 22;
constexpr float upperLineY = 4;
constexpr float lowerLineY = 39;

constexpr float emblemSide = 76;
constexpr float titleWidth = 220;
constexpr float labelWidth = 210;
// From -256 this reaches to 100, just short of the button that ShipView puts on the card, whose
// left edge is at 244 - 272 / 2 = 108.
constexpr float valuesWidth = 356;
constexpr float valueGap = 18;
/// A row holds five stars at full size, and more, smaller and closer, in the same width.
constexpr int starsPerRow = 5;
constexpr float starSize = 26;
constexpr float starSpacing = 24;

constexpr float sheetLinePitch = 33;

/// A line of labels, numbers and icons, each right of the one before.
class ValueLine {
public:
    // The pieces hang in a group of their own, so that fit and centre can scale or move the whole
    // line. The group belongs to the parent and outlives this helper.
    ValueLine(Group& parent, Vec2 start, float size)
        : _line(parent.add<Group>({.x = start.x, .y = start.y})), _size(size) {}

    ValueLine& label(const std::string& text) {
        return add(ui::createText({.group = _line,
                                   .text = text,
                                   .size = 22,
                                   .align = anchors::left,
                                   .maxWidth = labelWidth}));
    }
    ValueLine& number(const std::string& text) {
        return add(ui::createText({.group = _line,
                                   .text = text,
                                   .size = _size,
                                   .color = pColor::white,
                                   .font = pFont::panel,
                                   .align = anchors::left}));
    }
    ValueLine& icon(const InfoOption& option) {
        return add(ui::createImageRect({.group = _line,
                                        .image = option.optionIconParams().iconPath(),
                                        .height = _size + 2,
                                        .align = anchors::left,
                                        .showsAThing = true}));
    }
    ValueLine& gap() {
        _end += valueGap;
        return *this;
    }
    // Only ever shrinks, and must come after the last piece, since _end grows with each one. A
    // line that ends at 400 and is given 374 is scaled to 0.935.
    void fit(float width) { _line.setScale(std::min(1.0f, width / _end)); }
    // Moves the line left by half its length, so it too must wait until the last piece is in.
    void centre() { _line.x -= _end / 2; }

private:
    // Puts the piece where the last one ended and notes the new end, 6 beyond its right edge.
    // Returning the line lets calls be chained.
    ValueLine& add(Node& node) {
        constexpr float space = 6;
        node.x = _end;
        _end = node.bounds().right + space;
        return *this;
    }

    Group& _line;
    float _size;
    float _end = 0;
};

// Gives the next level's value only where there is one: an option that can't be updated shows its
// current value even when asked for the next.
std::string valueAt(const InfoOption& option, ShownLevel level) {
    const bool isNext = level == ShownLevel::next && option.canUpdate();
    return (isNext ? option.updateValue().rounded() : option.currentOptionValue()).text();
}

Value bestValue(const InfoOption& option) {
    return option.updateValueAtLevel(option.maxAvaliableLevel()).rounded();
}

struct CardHeading {
    const char* titleKey;
    const char* emblem;
};

// hasRocketGun matters to the gun's card alone. Whatever is none of the first three options is
// taken for the generator, so a new kind of card needs a branch here and in drawValues, which
// falls through in the same way.
CardHeading headingOf(const OptionCard& card, bool hasRocketGun) {
    if (card.option == features::metals)
        return {"features.capacity", "info-capacity"};
    if (card.option == features::consumption)
        return {hasRocketGun ? "ship_gun_rocket" : "ship_gun", "info-damage"};
    if (card.option == features::armor)
        return {"features.armor", "info-armor"};
    return {"features.generate", "info-generate"};
}

void drawValues(Group& group, const ShipViewModel& model, const OptionCard& card,
                ShownLevel level) {
    const auto lineAt = [&](float y, float size) {
        return ValueLine(group, {titlePlace.x, y}, size);
    };
    const InfoOption main = card.info();
    if (card.option == features::metals) {
        ValueLine line = lineAt(singleLineY, 34);
        for (const OptionCard& cap : model.storageCaps())
            line.number(valueAt(cap.info(), level)).icon(cap.info()).gap();
        // Each cap ends with a gap, the last one too, so the allowance is one gap wider than the
        // room: 356 + 18 = 374.
        line.fit(valuesWidth + valueGap);
    } else if (card.option == features::consumption) {
        // The gun's card carries the consumption option, yet the values shown are damage and
        // energy, both asked of the gun itself.
        const InfoOption damage = card.object->createInfoOption(features::damage);
        const InfoOption energy = card.object->createInfoOption(features::energy);
        lineAt(upperLineY, 28).label(LOC("features.damage") + ":").number(valueAt(damage, level));
        lineAt(lowerLineY, 28)
            .label(LOC("ship_gun_price.energy") + ":")
            .number("-" + valueAt(energy, level))
            .icon(energy);
    } else if (card.option == features::armor) {
        // A damaged hull shows what is left and the whole, as in "45 / 60", but only while a
        // repair is on offer. The card for the next level keeps to a single number.
        const bool isDented =
            level == ShownLevel::current && model.offerOf(card) == CardOffer::repair;
        const std::string whole = isDented ? " / " + main.defaultAtCurrentOptionValue().text() : "";
        lineAt(singleLineY, 34).number(valueAt(main, level) + whole).icon(main);
    } else {
        lineAt(singleLineY, 34)
            .label(LOC("ship_motor_speed.production") + ":")
            .number("+" + valueAt(main, level))
            .icon(card.object->createInfoOption(features::energy));
    }
}

void drawLevelStars(Group& group, const InfoOption& option, ShownLevel level) {
    // An option of few levels starts some way up a full row.
    const int headStart = std::max(0, starsPerRow - option.maxAvaliableLevel());
    // An upgrade under way shows one star more than has been reached. For an option of 3 levels at
    // level 1, headStart is 2: 3 of 5 stars are filled now, and 4 for the next level.
    const int reached = option.currentOptionLevel() + (level == ShownLevel::next ? 1 : 0);
    const int count = option.maxAvaliableLevel() + headStart;
    const float rowWidth = starSpacing * (starsPerRow - 1) + starSize;
    // count is never under 5, so the row is at least 122 wide before scaling. With 8 levels it
    // would be 24 * 7 + 26 = 194, and a scale of about 0.63 brings it back to 122.
    const float scale = std::min(1.0f, rowWidth / (starSpacing * float(count - 1) + starSize));
    gameui::createStarRow({.group = group,
                           .x = starsPlace.x,
                           .y = starsPlace.y,
                           .align = anchors::topRight,
                           .count = count,
                           .filled = reached + headStart,
                           .size = starSize * scale,
                           .spacing = starSpacing * scale});
}

} // namespace

void drawShipCard(Group& group, const ShipViewModel& model, const OptionCard& card,
                  ShownLevel level) {
    const CardHeading heading = headingOf(card, model.hasRocketGun());
    ui::createImageRect({.group = group,
                         .image = ui::interfaceImage("ship/system-card"),
                         .width = shipCardSize.x,
                         .height = shipCardSize.y});
    ui::createImageRect({.group = group,
                         .image = ui::interfaceImage(heading.emblem),
                         .x = emblemPlace.x,
                         .y = emblemPlace.y,
                         .height = emblemSide});
    ui::createText({.group = group,
                    .text = ui::upper(LOC(heading.titleKey)),
                    .x = titlePlace.x,
                    .y = titlePlace.y,
                    .size = 30,
                    .color = pColor::wcaption,
                    .font = pFont::panel,
                    .align = anchors::left,
                    .maxWidth = titleWidth});
    drawValues(group, model, card, level);
    // The generator gets no stars, in keeping with the model, which never offers it an upgrade.
    if (card.option != features::generate)
        drawLevelStars(group, card.info(), level);
}

void drawShipSheet(Group& group, const ShipViewModel& model, float width) {
    // The height of the next line, which addText and the loop below both move on by 33. Two texts
    // and three caps thus stand at 0, 33, 66, 99 and 132.
    float y = 0;
    const auto addText = [&](const std::string& text) {
        ui::createText({.group = group, .text = text, .y = y, .size = 22, .maxWidth = width});
        y += sheetLinePitch;
    };
    const auto gun = model.subject()->as<GameShip>()->weaponStandart();
    const Range damage =
        bestValue(gun->createInfoOption(features::damage)).range().value_or(Range{});
    addText(LOC(model.hasRocketGun() ? "ship.info.weapondamage_rocket" : "ship.info.weapondamage") +
            " " + numberText(damage.max) + ".");
    addText(LOC("ship.info.maxCapacity"));

    for (const OptionCard& cap : model.storageCaps()) {
        ValueLine(group, {0, y}, 26)
            .label(LOC("txt_upTo"))
            .number(bestValue(cap.info()).text())
            .icon(cap.info())
            .centre();
        y += sheetLinePitch;
    }
}

} // namespace orbivane
