/*
 * Lists what the player can sell and carries the sales out, with prices in minerals. The
 * constructor makes the cards once, from the main resources and the ship's hold: resources, then
 * robots, then components. A sale takes the goods away, pays for them, lowers the card's count and
 * saves the ship. Cards are never removed, so an index that the view holds keeps its meaning.
 */
#include "GameViews/Shop/SaleShopViewModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ShipHold.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane::shop {
namespace {

namespace lists = ResourceTypes::stock;

constexpr double batchPrice = 10;
constexpr double robotPricePerMedal = 5;
constexpr double componentPricePerMedal = 10;

/// Sorts the hold's own list, which keeps that order.
ObjectList sortedById(ResourceType list) {
    std::ranges::stable_sort(hold().objects(list), engine::numericLess, &GameObject::id);
    return hold().objects(list);
}

double robotPrice(const GameObject& unit) {
    // A unit without a mineral price or a medal value is priced at 0, though it still gets a card.
    if (!findResource(unit.price(), features::minerals) || !unit.hasCurrentOption(features::medal))
        return 0;
    // Half of the mineral price plus 5 for each medal, rounded up as a whole. A price of 75 with 2
    // medals gives 37.5 + 10 = 47.5, so 48. The absolute value makes the sign of the stored price
    // irrelevant.
    return std::ceil(std::abs(amountOf(unit.price(), features::minerals)) / 2 +
                     robotPricePerMedal * unit.currentValue(features::medal));
}

double componentPrice(const GameObject& component) {
    static const std::map<std::string, double> fixed = {
        {"13", 75}, {"14", 75}, {"15", 125}, {"16", 50}};
    // Four ids have fixed prices whatever their medals. Others bring 10 for each medal, so 3
    // medals give 30.
    const auto found = fixed.find(component.id());
    return found != fixed.end()
               ? found->second
               : std::ceil(componentPricePerMedal * component.currentValue(features::medal));
}

/// A ship bought meanwhile has rebuilt the hold, so a unit is sought by its identity.
bool takeFromHold(const SaleCard& card) {
    if (card.t == SaleCard::Kind::components)
        return hold().removeObject(*card.object, lists::components);
    const auto unit = hold().findObject(card.object->uniqId());
    return unit && hold().removeObject(*unit);
}

} // namespace

// Resources must come first: they add two cards even when the player has none of either, and
// `addComponentCards` relies on the list not being empty.
SaleShopViewModel::SaleShopViewModel() {
    addResourceCards();
    addRobotCards();
    addComponentCards();
}

// Returns true only when the sale went through. An index beyond the list throws, through `at`.
bool SaleShopViewModel::soldItem(std::size_t index) {
    GameModel& game = GameModel::instance();
    SaleCard& card = _infoArray.at(index);
    Resources exchange = {card.price};
    // Only a resource card has a resource, and the batch given up then goes into the same exchange
    // as the payment.
    if (card.resource)
        exchange.emplace_back(card.resource, -batchSize);
    // The order of the tests matters, as the chain stops at the first that fails: a sold card
    // never touches the hold, and an object that could not be taken out is not paid for.
    if (card.sold() || (card.object && !takeFromHold(card)) ||
        !game.incMainResources(exchange, {.isShop = true}))
        return false;

    --card.count;
    game.hero()->incCurrentValueForOption(1, missions::soldSpaceShop);
    game.results.showResourceResult.emit({.resources = exchange});
    // Saved last, so that the ship is stored with the goods gone, the payment made and the
    // mission's count raised.
    game.saveShip();
    return true;
}

void SaleShopViewModel::addResourceCards() {
    // The conversion to int drops the remainder, so only whole batches are offered: enough for 2.9
    // batches gives a count of 2, and less than one gives 0.
    for (const ResourceType type : {features::food, features::metals})
        _infoArray.push_back(
            {.t = SaleCard::Kind::resources,
             .caption = type.title(),
             .price = {features::minerals, batchPrice},
             .count = int(GameModel::instance().mainResourceAmount(type) / batchSize),
             .resource = type});
}

// Robots are not stacked, as units of one type may differ in medals and so in price.
void SaleShopViewModel::addRobotCards() {
    for (const ResourceType list : {lists::soldiers, lists::workers, lists::spacesuits})
        for (const auto& unit : sortedById(list))
            _infoArray.push_back({.t = SaleCard::Kind::robots,
                                  .caption = unit->name(),
                                  .price = {features::minerals, robotPrice(*unit)},
                                  .object = unit});
}

void SaleShopViewModel::addComponentCards() {
    ObjectList components = sortedById(lists::components);
    // Both sorts are stable, so the later one decides first: the order is by id, and by type id
    // within equal ids. This puts equal components next to each other, which the loop needs, as it
    // compares only with the last card.
    std::ranges::stable_sort(components, engine::numericLess, &GameObject::typeId);
    std::ranges::stable_sort(components, engine::numericLess, &GameObject::id);
    for (const auto& component : components) {
        // This reference must not be used after the `push_back` below, which may move the cards in
        // memory.
        SaleCard& last = _infoArray.back();
        if (last.t == SaleCard::Kind::components && last.object->id() == component->id() &&
            last.object->typeId() == component->typeId())
            ++last.count;
        else
            _infoArray.push_back({.t = SaleCard::Kind::components,
                                  .caption = LOC("main.component"),
                                  .price = {features::minerals, componentPrice(*component)},
                                  .object = component});
    }
}

} // namespace orbivane::shop
