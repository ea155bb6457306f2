/*
 * Switches a window between its row of cards and the progress of an upgrade, as the model reports
 * it. `showCards` has to come first, since it sets the pointers that the other methods use;
 * derived windows do the drawing in `redraw` and `drawProgress`.
 */
#include "GameViews/Ship/OptionCardsView.hpp"

namespace orbivane {

// For an option named "armor", the action "repair" gives "repair-armor", and no action gives
// "armor".
std::string cardControlName(const OptionCard& card, std::string_view action) {
    const std::string option(card.option.name());
    return action.empty() ? option : std::string(action) + "-" + option;
}

void OptionCardsView::showCards(OptionCardsModel& model, Group& cards) {
    _cardsModel = &model;
    _cards = &cards;
    // The progress is a sibling of the cards, not a child, so it stays visible while they are
    // hidden.
    _progress = &cards.parent()->add<Group>();
    model.onStart = [this](const OptionCard& card) { showProgress(card); };
    model.onProgress = [this](EventProgress progress) {
        if (_job)
            _job->update(progress);
    };
    model.onFinish = [this] { showResult(); };
    redraw();
    // This comes last, because it may report a start at once and so needs the handlers in place.
    model.checkForActiveProgressEvent();
}

void OptionCardsView::configurePanels() {
    Overlay::configurePanels();
    // Until `showCards` has run there is nothing to refresh.
    if (!_cardsModel)
        return;
    if (!_cardsModel->isUpgrading())
        hideProgress();
    redraw();
}

void OptionCardsView::showProgress(const OptionCard& card) {
    playSound(sounds::interface::updateStart);
    _cards->isVisible = false;
    _progress->clear();
    drawProgress(*_progress, card);
    redraw();
}

void OptionCardsView::hideProgress() {
    _cards->isVisible = true;
    _progress->clear();
}

void OptionCardsView::showResult() {
    playSound(sounds::interface::updateFinish);
    hideProgress();
    redraw();
    // Repairs end here too, so an upgrade may still be running. It is looked for after the
    // progress is cleared, as it may draw it again.
    _cardsModel->checkForActiveProgressEvent();
}

void OptionCardsView::addRepairButton(const OptionCard& card, gameui::PriceButtonOptions look) {
    const Resources price = card.info().repairPriceData();
    look.name = cardControlName(card, "repair");
    look.iconParams = {.icon = card.option == features::life ? "icon-repairLife" : "icon-repair",
                       .tint = pColor::black};
    look.priceData = price;
    // The handler keeps the price that was drawn, so what the player saw is what is charged.
    look.onPress = [this, card, price] { _cardsModel->doRepairForOption(card, price); };
    gameui::createPriceButton(look);
}

void OptionCardsView::addJobProgress(const OptionCard& card, gameui::JobProgressOptions look) {
    look.totalTime = card.info().updateTimeData();
    look.onSpeedUp = [this] { _cardsModel->doForceUpdateForOption(); };
    _job = gameui::createJobProgress(look);
}

} // namespace orbivane
