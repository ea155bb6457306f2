/*
 * Works out what the ship window offers, charges and mends, always for the ship that is current at
 * the time of the call. The lists of cards pair an object aboard with one of its options, and the
 * window draws from them and hands them back on a press. Repair-all and upgrades both go through
 * pay first and change nothing if it fails. A paid upgrade becomes a timed event, while a repair
 * takes effect at once.
 */
#include "GameViews/Ship/ShipViewModel.hpp"

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"

namespace orbivane {
namespace {

constexpr std::string_view rocketGunId = "21";

GameShip& ship() {
    return *GameModel::instance().getShip();
}

// The module must already be held by a shared pointer, as shared_from_this requires.
OptionCard cardOf(GameModule& module, ResourceType option) {
    return {module.shared_from_this(), option};
}

/// All that repair-all mends besides the hull.
OptionCards crewOptions() {
    namespace lists = ResourceTypes::stock;
    OptionCards options;
    for (ResourceType list : {lists::soldiers, lists::workers, lists::spacesuits, lists::partners})
        for (const auto& unit : ship().stock().objects(list))
            options.push_back({unit, features::armor});
    // Partners are listed a second time: the loop above covers their armor, this one their life,
    // so both are priced and mended.
    for (const auto& partner : ship().stock().objects(lists::partners))
        options.push_back({partner, features::life});
    options.push_back({ship().hero(), features::life});
    return options;
}

} // namespace

std::shared_ptr<GameObject> ShipViewModel::subject() const {
    return GameModel::instance().getShip();
}

OptionCards ShipViewModel::optionsArray() const {
    return {cardOf(ship().stock(), features::metals),
            {ship().weaponStandart(), features::consumption},
            cardOf(ship().stock(), features::armor),
            cardOf(ship().jumper(), features::generate)};
}

OptionCards ShipViewModel::storageCaps() const {
    return {cardOf(ship().jumper(), features::energy), cardOf(ship().stock(), features::metals),
            cardOf(ship().apartments(), features::food)};
}

bool ShipViewModel::hasRocketGun() const {
    return ship().weaponStandart()->id() == rocketGunId;
}

// Prices are negative amounts, so subtracting a unit's share adds to the need. If the hull lacks
// 30 points, at one metal each, and a unit's share is -12 metals, metals comes to 42 and the entry
// reads -42. A resource that isn't needed gets no entry.
Resources ShipViewModel::doRepairAllPrices() const {
    double metals = missingPoints(ship().stock(), features::armor);
    double food = 0;
    for (const OptionCard& card : crewOptions()) {
        if (missingPoints(*card.object, card.option) == 0)
            continue;
        const Resources share = card.info().repairPriceData();
        metals -= amountOf(share, features::metals);
        food -= amountOf(share, features::food);
    }

    // Metals first: the first entry that is short picks the dialog.
    Resources prices;
    if (metals > 0)
        prices.emplace_back(features::metals, -metals);
    if (food > 0)
        prices.emplace_back(features::food, -food);
    return prices;
}

// Expects the list from doRepairAllPrices. Payment comes first, so a shortage leaves everything as
// damaged as it was.
void ShipViewModel::doRepairAll(const Resources& prices) {
    if (!pay(prices, Purchase::repairAll))
        return;
    ship().stock().finishRepairForOptionType(features::armor);
    for (const OptionCard& card : crewOptions())
        if (card.info().canRepair())
            card.object->finishRepairForOptionType(card.option);
    finishRepair(prices);
    GameModel::instance().results.showResourceResult.emit(
        {.title = LOC("ship.repairAllCompleted"), .resources = prices});
}

void ShipViewModel::doShipUpdateForOption(const OptionCard& card) {
    const InfoOption option = card.info();
    // The order matters: while an upgrade runs, pay isn't reached, and nothing is charged for a
    // second one.
    if (isUpgrading() || !pay(option.updatePriceData(), Purchase::upgrade))
        return;
    GameModel::instance().events.addEvent(GameEvent::createJob(
        EventType::upgrade, *card.object, option.updateTimeData(),
        Record::map({{"optionName", card.option.name()}, {"action", "update"}})));
    // Must follow addEvent, so that the new job is there to be found.
    checkForActiveProgressEvent();
}

bool ShipViewModel::offersUpgrade(const OptionCard& card) const {
    return card.option != features::generate && card.info().canUpdate();
}

// A shortage over a single card, be it repair or upgrade, adds a "trainings" entry to the dialog's
// data; one over repair-all passes an empty record.
void ShipViewModel::tellShortage(ResourceType missing, Purchase purchase) {
    const bool isForOneCard = purchase == Purchase::repair || purchase == Purchase::upgrade;
    showShortageDialog(missing, isForOneCard ? Record::map({{"trainings", "no"}}) : Record());
}

} // namespace orbivane
