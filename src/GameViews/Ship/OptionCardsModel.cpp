/*
 * Carries out what the cards offer: it takes payment, restores points, and follows or speeds up a
 * running upgrade. Derived models supply the subject, its cards and the wording of a refusal,
 * while the window listens through `onStart`, `onProgress` and `onFinish`.
 */
#include "GameViews/Ship/OptionCardsModel.hpp"

#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"

#include <algorithm>

namespace orbivane {

// A maximum of 100 and a value of 62.4 give 100 - 62 = 38. A value above the maximum gives 0, not
// a negative gap.
double missingPoints(const GameObject& object, ResourceType option) {
    const double gap = object.maxValue(option) - roundHalfUp(object.currentValue(option));
    return std::max(0.0, roundHalfUp(gap));
}

CardOffer OptionCardsModel::offerOf(const OptionCard& card) const {
    const InfoViewParams allowed = subject()->infoViewParams();
    if (allowed.showRepairButton && card.info().canRepair())
        return CardOffer::repair;
    if (allowed.showUpdateButton && offersUpgrade(card))
        return CardOffer::upgrade;
    return CardOffer::nothing;
}

void OptionCardsModel::doRepairForOption(const OptionCard& card, const Resources& price) {
    if (!pay(price, Purchase::repair))
        return;
    // The first entry of the price sets how much is restored, so the price must not be empty and
    // its order matters.
    card.object->finishRepairForOptionType(card.option, price.front().getValue());
    finishRepair(price);
}

void OptionCardsModel::finishRepair(const Resources& paid) {
    GameModel& model = GameModel::instance();
    // Prices are negative amounts, so -5 food counts as 5 points of healing for the hero's
    // mission; a repair paid without food counts none.
    if (const double food = -amountOf(paid, features::food); food > 0)
        model.hero()->incCurrentValueForOption(food, missions::healLife);
    model.saveShip();
    callIfSet(onFinish);
}

bool OptionCardsModel::pay(const Resources& price, Purchase purchase) {
    const Payment paid = GameModel::instance().incMainResources(price);
    if (!paid)
        tellShortage(paid.resourceType, purchase);
    return bool(paid);
}

// The running upgrade

std::shared_ptr<GameEvent> OptionCardsModel::upgradeEvent() const {
    return subject()->checkActiveEvents().upgradeEvent;
}

bool OptionCardsModel::isUpgrading() const {
    const auto upgrade = upgradeEvent();
    return upgrade && !upgrade->finished();
}

void OptionCardsModel::checkForActiveProgressEvent() {
    const auto upgrade = upgradeEvent();
    if (!upgrade)
        return;
    // An upgrade that ran out earlier is left to the event list to complete, and is not followed.
    if (upgrade->finished())
        return GameModel::instance().events.checkFinishedEventsAndNotify();
    upgrade->follow(
        *this, {.start = [this, &event = *upgrade] { reportStart(event); },
                .progress = [this](EventProgress progress) { callIfSet(onProgress, progress); },
                .finish = [this] { callIfSet(onFinish); }});
    // The handlers are given before the start, so that no report of it is missed.
    upgrade->start();
}

void OptionCardsModel::reportStart(const GameEvent& upgrade) const {
    const OptionCards cards = optionsArray();
    if (cards.empty())
        return;
    const auto target = std::ranges::find_if(cards, [&](const OptionCard& card) {
        return upgrade.results()["optionName"].toText() == card.option.name();
    });
    // If no card matches the upgraded option, the first one stands in for it, so the window still
    // shows progress.
    callIfSet(onStart, target != cards.end() ? *target : cards.front());
}

void OptionCardsModel::doForceUpdateForOption() {
    if (!isUpgrading())
        return;
    const auto upgrade = upgradeEvent();
    // The price is worked out from the seconds left at the moment of the press, and the upgrade
    // ends early only once it is paid.
    if (pay(forcePricesAtSeconds(upgrade->leftSeconds()), Purchase::speedUp))
        upgrade->finish();
}

} // namespace orbivane
