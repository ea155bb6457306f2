/*
 * Shows a unit's options as a row of cards beneath its description, and rebuilds that row from the
 * model on each redraw. `create` makes the window and the row, then passes the row to the base
 * class, which connects the model's reports and asks for the first `redraw`. Buttons on the cards
 * either act through the model, as repairs do, or close the window with an answer that names the
 * converter. While an upgrade runs, the base class hides the row and `drawProgress` draws the
 * single card being worked on.
 */
#include "GameViews/Ship/InfoView.hpp"

#include "GameModel/Globals.hpp"
#include "GameViews/Stock/LootStacks.hpp"
#include "Utils/ui/ScrollSigns.hpp"

#include <algorithm>

namespace orbivane {
namespace {

constexpr float windowY = 412;
constexpr float windowHeight = 604;

// From the centre of the window
constexpr float rowY = 100;
constexpr Vec2 rowSize{1130, 288};
constexpr float cardPitch = 300;
constexpr float progressCardX = -400;
constexpr Vec2 progressPlace{160, 40};
constexpr float progressWidth = 760;

// From the centre of a card
constexpr Vec2 cardSize{288, 268};
constexpr float cardNameY = -104;
constexpr float buttonY = 78;
constexpr Vec2 buttonSize{260, 84};
constexpr Vec2 debugButtonPlace{110, -104};
constexpr float iconSide = 80;
constexpr float iconGap = 12;
// A square icon of 80, the gap of 12 and a value of at most 164 make 256 together, which fits a
// card 288 wide.
constexpr float valueWidth = 164;
/// The icons and the values make room for the buttons of the row.
constexpr float valueY = 28;
// A button 84 high centred at 78 begins at 36. An icon 80 high centred at -20 ends at 20 and
// clears it; at 28 it would reach down to 68.
constexpr float raisedValueY = -20;

} // namespace

void InfoView::create() {
    dim();
    const auto unit = _model.subject();
    const InfoViewParams look = unit->infoViewParams();
    _window = &setWindow(gameui::createInfoViewWindow({.group = this,
                                                       .x = centerX,
                                                       .y = windowY,
                                                       .height = windowHeight,
                                                       .caption = {.text = unit->name()},
                                                       .unit = unit.get()}));
    _window->setDescriptionViewParams({.description = look.descriptionView->description,
                                       .picture = look.descriptionView->picture});
    // A wreck is sent to the converter without an option name, unlike the upgrade buttons, which
    // pass the name of theirs.
    if (stock::isWrecked(*unit))
        _window->createTrashButton(look.trashButtonTitle, [this] { handToConverter({}); });

    _row = &_window->content().add<engine::ScrollView>({.y = rowY,
                                                        .width = rowSize.x,
                                                        .height = rowSize.y,
                                                        .axis = engine::Axis::horizontal,
                                                        .showsScrollBar = true,
                                                        .name = "cards"});
    ui::addScrollSigns(*_row);
    // This must come after `_window` and `_row` are set: it calls `redraw` at once, and goes on to
    // `drawProgress` if an upgrade is already running, and both use them.
    showCards(_model, *_row);
    _window->show();
}

// The cards are thrown away and made again, so that values, offers and prices all come from the
// unit as it is now.
void InfoView::redraw() {
    _window->hideTrashButton(_model.isUpgrading());
    _row->content().clear();
    const OptionCards cards = _model.optionsArray();
    // Every card is shown whole: a row that would overflow is shrunk to fit, since a card cut in
    // half at the edge reads as broken.
    const float scale = std::min(1.0f, rowSize.x / (cardPitch * float(cards.size())));
    // Four cards would need 1200 of the 1130 there are, so they are scaled by about 0.94 to a
    // pitch of 282.5. Three need 900 and keep their full size. With no cards the division gives
    // infinity, the scale stays 1 and the length is 0.
    const float pitch = cardPitch * scale;
    const float length = pitch * float(cards.size());
    _row->setScrollLength(length);
    // Values stand on one line across the row, raised for all when any card has a button.
    const bool valuesRaised = std::ranges::any_of(
        cards, [this](const OptionCard& card) { return shownOffer(card) != CardOffer::nothing; });

    // Cards are placed by their centres, in a group centred in the row: three at full size leave
    // 115 free on either side, so the first stands at 115 + 150 = 265.
    float cardX = (rowSize.x - length) / 2 + pitch / 2;
    for (const OptionCard& card : cards) {
        auto& view = _row->content().add<Group>({.x = cardX, .y = rowSize.y / 2});
        view.setScale(scale);
        drawCardFace(view, card, valuesRaised);
        addCardControls(view, card);
        cardX += pitch;
    }
}

// The face of a card goes by this, so during an upgrade its value is plain white and stands alone,
// even for an option that could be repaired.
CardOffer InfoView::shownOffer(const OptionCard& card) const {
    return _model.isUpgrading() ? CardOffer::nothing : _model.offerOf(card);
}

// Serves both the cards of the row and the single card beside the progress of an upgrade, so it
// adds nothing that can be pressed.
void InfoView::drawCardFace(Group& group, const OptionCard& card, bool valueRaised) {
    ui::createImageRect({.group = group,
                         .image = ui::interfaceImage("ship/option-card"),
                         .width = cardSize.x,
                         .height = cardSize.y});
    ui::createText({.group = group,
                    .text = ui::upper(_model.currentOptionName(card).name),
                    .y = cardNameY,
                    .size = 30,
                    .font = pFont::panel,
                    .maxWidth = buttonSize.x - 2 * iconGap});

    const InfoOption option = card.info();
    const DisplayRecord look = option.optionIconParams();
    const CardOffer offer = shownOffer(card);
    std::string value = option.currentValueText(_model.subject().get());
    // An option in need of repair shows two figures, the current value and, after a slash, the
    // default it is measured against.
    if (offer == CardOffer::repair)
        value += "/" + option.withSign(option.defaultAtCurrentOptionValue().text());

    // The icon and the value share a group of their own, so that they can be centred as one once
    // their widths are known.
    auto& line = group.add<Group>({.y = valueRaised ? raisedValueY : valueY});
    if (!look.icon.empty())
        ui::createImageRect({.group = line,
                             .image = look.iconPath(),
                             .x = -iconGap,
                             .height = iconSide,
                             .align = anchors::right,
                             .showsAThing = true});
    ui::createText({.group = line,
                    .text = ui::upper(value),
                    .size = 52,
                    .color = offer == CardOffer::repair ? pColor::red : pColor::white,
                    .font = pFont::panel,
                    .align = anchors::left,
                    .maxWidth = valueWidth});
    // The icon ends left of the group's origin and the text begins at it, so the pair is off
    // centre. With an icon from -92 to -12 and a text from 0 to 100, the middle is 4 and the group
    // moves to -4. This has to follow both additions, as the bounds depend on them.
    line.x = -line.bounds().center().x;
}

void InfoView::addCardControls(Group& group, const OptionCard& card) {
    // The whole card is a button that explains its option. The handlers here keep a copy of the
    // card, because the list in `redraw` that it comes from is gone by the time one is pressed.
    ui::createButton({.group = group,
                      .name = cardControlName(card),
                      .width = cardSize.x,
                      .height = cardSize.y,
                      .onpress = [this, card] { select(card); }});

    const CardOffer offer = _model.offerOf(card);
    if (offer == CardOffer::repair) {
        addRepairButton(card, {.group = group, .y = buttonY, .w = buttonSize.x, .h = buttonSize.y});
    } else if (offer == CardOffer::upgrade) {
        gameui::createDefaultButton(
            {.group = group,
             .name = cardControlName(card, "upgrade"),
             .y = buttonY,
             .width = buttonSize.x,
             .height = buttonSize.y,
             .caption = {.text = LOC("converter.update")},
             .iconParams = {.icon = "icon-update", .tint = pColor::black},
             .onpress = [this, card] { handToConverter(std::string(card.option.name())); }});
    }
    // Only armour and life can be lowered this way, and only in debug mode.
    if (GLOBALS().debugMode && (card.option == features::armor || card.option == features::life))
        addDebugButton(group, card);
}

void InfoView::addDebugButton(Group& group, const OptionCard& card) {
    gameui::createRoundButton({.group = group,
                               .name = cardControlName(card, "lower"),
                               .x = debugButtonPlace.x,
                               .y = debugButtonPlace.y,
                               .size = 56,
                               .caption = {.text = "-1", .size = 24},
                               .onpress = [this, card] {
                                   // The point is taken straight from the object that carries the
                                   // option, which need not be the unit itself; the redraw then
                                   // brings up the new value and offer.
                                   card.object->incCurrentValueForOption(-1, card.option);
                                   redraw();
                               }});
}

void InfoView::drawProgress(Group& group, const OptionCard& card) {
    drawCardFace(group.add<Group>({.x = progressCardX, .y = rowY}), card, false);
    // The row is hidden by now and its cards can't be pressed, so the option's explanation is put
    // into the window from here.
    select(card);
    addJobProgress(
        card, {.group = group, .x = progressPlace.x, .y = progressPlace.y, .width = progressWidth});
}

// Explains an option in the window's description, for units whose parameters ask for it; for
// others a press on a card changes nothing.
void InfoView::select(const OptionCard& card) {
    const InfoViewParams look = _model.subject()->infoViewParams();
    if (!look.customSelectOptionView)
        return;
    const auto explained = look.customDescriptionViewParams.find(card.option);
    // An option without an explanation of its own brings back the unit's general description, in
    // the caption's colour.
    if (explained == look.customDescriptionViewParams.end())
        return _window->setDescriptionViewParams({.description = look.descriptionView->description,
                                                  .descriptionColor = pColor::wcaption});

    const OptionName named = _model.currentOptionName(card);
    _window->setCaption(ui::upper(named.name));
    // The model's text goes first, since a weapon that heals or repairs is listed under an option
    // whose usual explanation speaks of something else.
    _window->setDescriptionViewParams({.description = named.customDescription.empty()
                                                          ? explained->second.description
                                                          : named.customDescription,
                                       .descriptionColor = pColor::main});
}

// Nothing is converted here: the window closes, and its answer carries the unit as it stands in
// the hold now and, for an upgrade, the option's name.
void InfoView::handToConverter(std::optional<std::string> optionName) {
    dismiss(ViewAnswer{.nextView = views::converter,
                       .object = _model.subject(),
                       .componentOptionName = std::move(optionName)});
}

} // namespace orbivane
