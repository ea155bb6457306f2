#include "GameViews/Shop/ShopDetailViewModel.hpp"

#include "BusinessLayer/Announcements.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "Utils/audio.hpp"

#include <algorithm>

namespace orbivane::shop {
namespace {

GameModel& game() {
    return GameModel::instance();
}

/// What the player bought, told as soon as he taps.
void announce(std::string title, Resources resources = {}) {
    game().results.showBattleResult.emit(
        {.title = std::move(title), .resources = std::move(resources), .answersATap = true});
}

/// Leaves out what has no definition, and what the hold would refuse.
ObjectList buildKeepable(const std::vector<ObjectData>& entries) {
    ObjectList objects;
    for (const ObjectData& entry : entries)
        if (auto object = game().objects.gameUnit(entry);
            object && GameModuleStock::accepts(*object))
            objects.push_back(std::move(object));
    return objects;
}

/// The units that the shop sells on its own pages, which the account is told of.
bool isUnit(const GameObject& object) {
    namespace stock = ResourceTypes::stock;
    const ResourceType type = object.unitType();
    return type == stock::soldiers || type == stock::spacesuits || type == stock::workers;
}

void stow(const ObjectList& objects) {
    for (const auto& object : objects)
        game().getShip()->stock().addObjectForOption(object, object->unitType());
}

struct Granted {
    /// Each amount as drawn, whatever the caps let in.
    Resources drawn;
    /// What the caps let in.
    Resources added;
};

/// Each amount is drawn once.
Granted grant(const Record& amounts, IncomeOptions options = {.isShop = true}) {
    Granted granted;
    for (const Resource& amount : resourcesFromRecord(amounts)) {
        if (!game().isMainResourceOption(amount.type()))
            continue;
        const Payment made = game().incMainResources(
            {granted.drawn.emplace_back(amount.type(), amount.getValue())}, options);
        granted.added.insert(granted.added.end(), made.resultAdded.begin(), made.resultAdded.end());
    }
    return granted;
}

/// Answers how many groups of reagents were stowed, for the notices.
int drawObjects(const Record& lottery) {
    const auto& outcomes = lottery["results"].elements();
    if (!lottery.has("chance") || outcomes.empty() ||
        engine::random().between(1, 100) >= lottery["chance"].numberOr(0))
        return 0;
    const Record& groups = engine::random().pick(outcomes)["stock"];
    stow(buildKeepable(objectsOfStockGroups(groups)));
    return int(std::ranges::count_if(groups.elements(),
                                     [](const Record& group) { return group.has("reagents"); }));
}

/// What a present gave, told to the player only once its box has opened.
struct PresentGifts {
    Granted gains;
    int reagentGroups = 0;
};

/// Pays a present and starts its next countdown in the same step that took its timer, so that a
/// game ended while the box opens keeps either all of it or none.
PresentGifts payAndRestart(const Record& present) {
    PresentGifts gifts{
        .gains = grant(present["result"]["features"], {.isShop = true, .showsLater = true}),
        .reagentGroups = drawObjects(present["result"]["resources"])};
    game().saveShip();
    game().mails.startMailPresent(present["id"].textOr(""),
                                  present["price"]["seconds"].integerOr(0));
    return gifts;
}

/// Whether every amount of a pack lands on a store that is already at its cap, so that paying
/// for it would buy nothing.
bool findsNoRoom(const Record& amounts) {
    const Resources offered = resourcesFromRecord(amounts);
    return !offered.empty() && std::ranges::all_of(offered, [](const Resource& amount) {
        return game().isMainResourceOption(amount.type()) &&
               game().mainResourceAmount(amount.type()) >= game().mainResourceCap(amount.type());
    });
}

/// What a pack drew beyond the caps, said as a parcel says it; a pack that fitted says nothing.
void tellWhatFoundNoRoom(const Granted& granted) {
    ResultInfo report = incomeReport({}, granted.drawn, granted.added);
    if (report.overflow.empty())
        return;
    report.resources.clear();
    report.answersATap = true;
    game().results.showResourceResult.emit(report);
}

/// The box's contents answer the tap that opened it, ahead of the deeds that the same tap won.
void showGifts(const PresentGifts& gifts) {
    for (int group = 0; group < gifts.reagentGroups; ++group)
        announce(LOC("shop-reagents-bought_dscrp"));
    game().showOnPanel(gifts.gains.added);
    if (gifts.gains.drawn.empty())
        return;
    ResultInfo report = incomeReport({}, gifts.gains.drawn, gifts.gains.added);
    report.answersATap = true;
    game().results.showResourceResult.emit(report);
}

} // namespace

ShopDetailViewModel::ShopDetailViewModel() : _catalogue(game().objects.getShopData()) {}

std::shared_ptr<GameObject> ShopDetailViewModel::offeredObject(const ShopEntry& entry) {
    return game().objects.gameUnit(ObjectData::fromRecord(entry.item));
}

ShipStanding ShopDetailViewModel::standingOf(const ShopEntry& ship) {
    const std::string& owned = game().getShip()->id();
    if (ship.id() == owned)
        return ShipStanding::owned;
    return engine::numericLess(owned, ship.id()) ? ShipStanding::forSale : ShipStanding::worse;
}

bool ShopDetailViewModel::buyUnit(const ShopEntry& entry) {
    const auto unit = offeredObject(entry);
    if (!unit || !pay(unit->price()))
        return false;
    _didBought = true;
    stow({unit});
    announce(exclaimed(addedToHoldText(unit->name())));
    game().saveShip();
    game().server.doUpdateGameData();
    game().analytics.logParams(eventTypes::shopUnits,
                               std::string(unit->unitType().name()) + "_" + unit->id() + "_min");
    return true;
}

bool ShopDetailViewModel::buyPack(const ShopEntry& entry) {
    const Record& result = entry.item["result"];
    const bool givesResources = result.has("features");
    const ObjectList objects =
        givesResources ? ObjectList() : buildKeepable(objectsOfStockGroups(result["stock"]));
    if (givesResources && findsNoRoom(result["features"])) {
        const Resource full = resourcesFromRecord(result["features"]).front();
        announce(LOC("main.storeFull"), {{full.type(), Value()}});
        return false;
    }
    if ((!givesResources && objects.empty()) || !pay(resourcesFromRecord(entry.item["price"])))
        return false;
    _didBought |= entry.detail == Detail::reagentPack;
    tellWhatFoundNoRoom(grant(result["features"]));
    // A receipt for implants names the door where they are fitted.
    if (const auto receipt = entry.viewParams()["boughtDescription"].text();
        receipt && !givesResources)
        announce(LOC(*receipt, LOC("apartments.implants")));
    stow(objects);
    game().saveShip();
    if (std::ranges::any_of(objects, [](const auto& object) { return isUnit(*object); }))
        game().server.doUpdateGameData();
    game().analytics.logParams(eventTypes::shopResources,
                               givesResources ? result["features"] : entry.viewParams()["image"]);
    return true;
}

bool ShopDetailViewModel::buyShip(const ShopEntry& entry) {
    const auto ship = offeredObject(entry);
    if (!ship || standingOf(entry) != ShipStanding::forSale || !pay(ship->price()))
        return false;
    _didBought = true;
    game().changeShip(ship->id());
    game().server.doUpdateGameData();
    game().analytics.logParams(eventTypes::shopUnits, "ship_" + ship->id() + "_min");
    return true;
}

bool ShopDetailViewModel::pay(const Resources& price) {
    if (const Payment paid = game().incMainResources(price, {.isShop = true}); !paid) {
        showShortageToast(paid.resourceType);
        return false;
    }
    playSound(sounds::interface::inapp);
    game().hero()->incCurrentValueForOption(1, missions::buyItems);
    return true;
}

std::shared_ptr<GameEvent> ShopDetailViewModel::presentEvent(const Record& present) {
    return game().mails.presentEvent(present["id"].textOr(""));
}

bool ShopDetailViewModel::mayOpenPresent(const Record& present) {
    if (game().ads.needCheckATTStatus()) {
        game().ads.checkATTStatusIfNeeded();
        return false;
    }
    const auto event = presentEvent(present);
    return event && event->finished();
}

void ShopDetailViewModel::openPresent(const Record& present, Millis boxOpening, Callback onOpened) {
    presentEvent(present)->setChecked();
    game().events.checkFinishedEventsAndNotify();
    _didBought = true;
    game().hero()->incCurrentValueForOption(1, missions::openMails);
    playSound(sounds::interface::jampBoxOpen);

    // The box shuts at twice the speed at which it opened.
    ++_openBoxes;
    after(boxOpening * 1.5, [this] { --_openBoxes; });
    game().mails.after(boxOpening,
                       [gifts = payAndRestart(present), onOpened = std::move(onOpened)] {
                           showGifts(gifts);
                           callIfSet(onOpened);
                       });
}

} // namespace orbivane::shop
