/*
 * Draws the ship window in two halves and passes its buttons on to the model. The left half shows
 * the ship with either the repair-all button or the sheet of best values; the right half is a
 * column of cards, or the progress of a running upgrade. create builds the lasting frame once and
 * hands the column to showCards; redraw empties both halves and fills them from the model's
 * present state. Answers from dialogs come back through onAnswer.
 */
#include "GameViews/Ship/ShipView.hpp"

#include "GameUi/GameInterface.hpp"
#include "GameUi/Links.hpp"
#include "GameViews/Ship/ShipCards.hpp"
#include "GameViews/Ship/ShipInsideView.hpp"
#include "Utils/FileStore.hpp"

namespace orbivane {
namespace {

// From the centre of the window
constexpr float leftPanelX = -408;
constexpr float berthY = -160;
constexpr float nameY = -8;
constexpr float sheetY = 34;
constexpr float repairAllY = 68;
constexpr float repairAllHintY = 154;
constexpr float enterY = 244;
constexpr float cardsX = 162;
constexpr float firstCardY = -214;
// A card is 136 high, which leaves 7 between neighbours. The four cards stand at -214, -71, 72 and
// 215.
constexpr float cardPitch = 143;
constexpr float waitTextY = -220;
constexpr float progressCardY = -100;
constexpr float progressPanelY = 64;

constexpr float leftPanelWidth = 316;
constexpr float nameWidth = 280;
constexpr float avatarHeight = 232;

// From the centre of the card: the button spans 108 to 380 and ends 10 short of the card's edge at
// 390.
constexpr float cardButtonX = 244;
constexpr Vec2 cardButtonSize{272, 100};

/// The dialogs about shortages, which may lead away from the ship window.
constexpr std::string_view shortageDialogId = "27";

constexpr gameui::PriceViewOptions priceUnderCaption{
    .size = 34, .verticalAligment = gameui::VerticalAligment::bottom, .cleanZeroPrice = true};

} // namespace

void ShipView::create() {
    dim();
    gameui::Window& window = createWindow();
    // Both groups must exist before showCards, which brings about the first drawing. The enter
    // button goes straight into the window's content instead, since redraw clears these groups.
    _leftPanel = &window.content().add<Group>({.x = leftPanelX});
    _optionsList = &window.content().add<Group>({.x = cardsX});
    gameui::createBigOvalButton({.group = window.content(),
                                 .name = "enter",
                                 .x = leftPanelX,
                                 .y = enterY,
                                 .width = nameWidth,
                                 .caption = {.text = ui::upper(LOC("ship.module.enter"))},
                                 .isOrange = true,
                                 .onpress = [this] {
                                     // The last use of this window: what follows needs only the id
                                     // of the deck.
                                     close();
                                     gameui::showView(views::shipInside);
                                 }});
    showCards(_model, *_optionsList);
    window.show({.animate = gameui::Animate::fade, .time = 300ms});
    // The deck's picture is large, and the way in is right here.
    gameui::decodeRigAhead(ShipInsideView::deckRig());
}

void ShipView::redraw() {
    // Without the clearing here and below, each redraw would lay another set of nodes over the old
    // one.
    _leftPanel->clear();
    drawShip();
    // Repair-all and the sheet share one place, so only one of them is drawn. An empty list means
    // there is nothing to charge for, and the sheet appears.
    if (const Resources prices = _model.doRepairAllPrices(); !prices.empty())
        drawRepairAll(prices);
    else
        drawShipSheet(_leftPanel->add<Group>({.y = sheetY}), _model, leftPanelWidth);

    _optionsList->clear();
    float cardY = firstCardY;
    for (const OptionCard& card : _model.optionsArray()) {
        auto& view = _optionsList->add<Group>({.y = cardY, .name = cardControlName(card)});
        drawShipCard(view, _model, card, ShownLevel::current);
        addCardButton(view, card);
        cardY += cardPitch;
    }
}

void ShipView::drawShip() {
    const auto ship = _model.subject();
    ui::createImageRect(
        {.group = _leftPanel, .image = ui::interfaceImage("ship/berth"), .y = berthY});
    // Added after the berth and at the same height, so that the ship lies in it.
    ui::createImageRect({.group = _leftPanel,
                         .image = ship->avatarPath(),
                         .y = berthY,
                         .height = avatarHeight,
                         .showsAThing = true});
    ui::createText({.group = _leftPanel,
                    .text = ship->name(),
                    .y = nameY,
                    .size = 34,
                    .color = pColor::wcaption,
                    .font = pFont::panel,
                    .maxWidth = nameWidth});
}

// The button charges the very prices it shows: they are copied into its handler and not worked out
// again at the press. Whatever changes the damage must therefore be followed by a redraw.
void ShipView::drawRepairAll(const Resources& prices) {
    gameui::createPriceButton({.group = _leftPanel,
                               .name = "repairAll",
                               .y = repairAllY,
                               .w = leftPanelWidth,
                               .h = cardButtonSize.y,
                               .caption = {.text = LOC("ship.repairAll")},
                               .iconParams = {.icon = "icon-repair", .tint = pColor::black},
                               .priceData = prices,
                               .priceViewOptions = priceUnderCaption,
                               .onPress = [this, prices] { _model.doRepairAll(prices); }});
    ui::createText({.group = _leftPanel,
                    .text = LOC("ship.repairAlldscrp"),
                    .y = repairAllHintY,
                    .width = leftPanelWidth,
                    .size = 20,
                    .text_align = TextAlign::center,
                    .maxHeight = 72});
}

// Follows the model's offer: a card with neither a repair nor an upgrade on offer gets no button.
// For a repair only the look and the caption are set here, and the base class makes the button; an
// upgrade is put together in full.
void ShipView::addCardButton(Group& group, const OptionCard& card) {
    gameui::PriceButtonOptions button{.group = group,
                                      .x = cardButtonX,
                                      .w = cardButtonSize.x,
                                      .h = cardButtonSize.y,
                                      .priceViewOptions = priceUnderCaption};
    const CardOffer offer = _model.offerOf(card);
    if (offer == CardOffer::repair) {
        button.caption = {.text = LOC("features.repair")};
        addRepairButton(card, button);
    } else if (offer == CardOffer::upgrade) {
        button.name = cardControlName(card, "upgrade");
        button.caption = {.text = LOC("converter.update")};
        button.iconParams = {.icon = "icon-update", .tint = pColor::black};
        button.priceData = card.info().updatePriceData();
        // The card is copied, because the reference points into the temporary list that redraw
        // loops over, which is gone by the time of the press.
        button.onPress = [this, card] { _model.doShipUpdateForOption(card); };
        gameui::createPriceButton(button);
    }
}

void ShipView::drawProgress(Group& group, const OptionCard& card) {
    // The cards' own group is hidden meanwhile and its shift doesn't apply here, so each piece
    // adds cardsX itself to stand in the same column.
    ui::createText({.group = group,
                    .text = LOC("main.updationwait") + ".",
                    .x = cardsX,
                    .y = waitTextY,
                    .size = 30,
                    .color = pColor::green,
                    .maxWidth = shipCardSize.x});
    // Shows the values the upgrade will bring, not those in force while it runs.
    drawShipCard(group.add<Group>({.x = cardsX, .y = progressCardY}), _model, card,
                 ShownLevel::next);
    addJobProgress(card, {.group = group,
                          .x = cardsX,
                          .y = progressPanelY,
                          .width = shipCardSize.x,
                          .buttonPosition = {0, 130}});
}

// The base class sees a dialog's answer first, and what it takes goes no further. Of the rest, an
// answer without data closes the window if it came from the shortage dialog, and one with data may
// lead to one of two pages. The test for missing data must stay ahead of the calls to has.
void ShipView::onAnswer(const ViewAnswer& answer) {
    if (answer.fromView != views::dialog || reactToDialog(answer))
        return;
    if (!answer.transitionData) {
        if (answer.dialogId == shortageDialogId)
            close();
    } else if (answer.transitionData->has("writeUs")) {
        sendToReview(addresses::socialPage());
    } else if (answer.transitionData->has("rateStore")) {
        sendToReview(addresses::storePage());
    }
}

// The preference is set when either page is opened, whether or not the player writes anything
// there. The link comes last, as it may take the player out of the game.
void ShipView::sendToReview(const std::string& address) {
    configurePanels();
    setPreference("rated", "yes");
    gameui::openLink(address);
}

} // namespace orbivane
