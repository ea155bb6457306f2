/*
 * Gathers the held objects that a text key asks for into one flat list of cards. Units go in one
 * by one, while loot goes in as stacks whose first object stands for the rest. Groups are appended
 * in a fixed order, so the key chooses groups but never reorders them.
 */
#include "GameViews/Stock/StockDetailViewModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ShipHold.hpp"
#include "GameViews/Stock/LootStacks.hpp"

namespace orbivane::stock {
namespace {

namespace lists = ResourceTypes::stock;

void addUnits(StockCards& cards, ResourceType list) {
    for (const auto& unit : sortById(held(list)))
        cards.push_back({unit, CardKind::unit});
}

// The stack must hold at least one object, since its front decides the kind of the whole card.
void addStack(StockCards& cards, const LootStack& stack) {
    const ResourceType type = stack.front()->unitType();
    const bool isSalvage = type == lists::spacesuits || type == lists::containers ||
                           type == lists::freezed || isWrecked(*stack.front());
    cards.push_back(
        {stack.front(), isSalvage ? CardKind::salvage : CardKind::keepsake, int(stack.size())});
}

void addLoot(StockCards& cards) {
    // All containers share one card, so an empty list must be skipped before addStack() reads its
    // front.
    if (!held(lists::containers).empty())
        addStack(cards, held(lists::containers));
    for (const LootStack& stack : stackTrophies(held(lists::trophies)))
        addStack(cards, stack);
    for (const auto& element : sortById(held(lists::elements)))
        addStack(cards, {element});
    for (const LootStack& stack : stackCapsules(held(lists::freezed)))
        addStack(cards, stack);
}

} // namespace

StockCards StockDetailViewModel::objects(std::string_view key) const {
    const bool isAll = key == "all";
    const bool hasDroids = isAll || key == "droids";
    StockCards cards;
    if (isAll || key == "spacesuits")
        addUnits(cards, lists::spacesuits);
    if (hasDroids || key == "workers")
        addUnits(cards, lists::workers);
    if (hasDroids || key == "soldiers")
        addUnits(cards, lists::soldiers);
    // Partners have no key of their own; only "droids" and "all" bring them in.
    if (hasDroids)
        addUnits(cards, lists::partners);
    if (isAll || key == "loot")
        addLoot(cards);
    return cards;
}

} // namespace orbivane::stock
