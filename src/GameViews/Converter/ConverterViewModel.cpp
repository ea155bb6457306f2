/*
 * Turns the hold's lists into the cards of one selection, and maps an action back to the selection
 * that lists its objects. The model adds a single field, the selection that was last listed, and
 * chooses by it between repair and demounting for a broken robot. So objects() has to run for a
 * tab before an object is put in from it, or the action would follow the tab before.
 */
#include "GameViews/Converter/ConverterViewModel.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/ShipHold.hpp"

#include <algorithm>

namespace orbivane::converter {
namespace {

namespace lists = ResourceTypes::stock;
using stock::IdOrder;
using stock::LootStacks;

void append(LootStacks& cards, const LootStacks& more) {
    cards.insert(cards.end(), more.begin(), more.end());
}

void appendSingly(LootStacks& cards, std::initializer_list<ResourceType> sources,
                  IdOrder order = IdOrder::ascending) {
    for (ResourceType list : sources) {
        for (const auto& object : stock::sortById(held(list), order))
            cards.push_back({object});
    }
}

/// A trophy that is being worked on shows only under the tab of its job.
LootStacks trophiesUnder(Selection selection) {
    ObjectList trophies = held(lists::trophies);
    // The filter erases from a local copy, so the hold keeps the trophies that the tab leaves out.
    std::erase_if(trophies, [selection](const auto& trophy) {
        const ActiveEvents jobs = trophy->checkActiveEvents();
        // Repair drops a trophy that is being demounted and whatever is not a machine, demounting
        // drops just those under repair. An idle machine therefore shows under both tabs.
        if (selection == Selection::t_repair)
            return jobs.demountConverterEvent || !stock::isMachine(*trophy);
        return jobs.repairConverterEvent != nullptr;
    });
    return stock::stackTrophies(trophies);
}

} // namespace

LootStacks listObjects(Selection selection) {
    LootStacks cards;
    switch (selection) {
    case Selection::t_repair:
    case Selection::t_demount:
        return trophiesUnder(selection);
    case Selection::t_unfreeze:
        return stock::stackCapsules(held(lists::freezed));
    case Selection::t_container:
        appendSingly(cards, {lists::containers});
        break;
    case Selection::t_update:
        cards.push_back({GameModel::instance().hero()});
        // The descending order holds within each list, not across them: the partners come before
        // the workers whatever their ids.
        appendSingly(cards, {lists::partners, lists::workers, lists::soldiers, lists::spacesuits},
                     IdOrder::descending);
        break;
    case Selection::t_null:
        appendSingly(cards, {lists::containers});
        // No filter by job here, so trophies that are being worked on are stacked with the rest.
        append(cards, stock::stackTrophies(held(lists::trophies)));
        append(cards, stock::stackCapsules(held(lists::freezed)));
        appendSingly(cards, {lists::workers, lists::soldiers, lists::partners, lists::spacesuits});
        break;
    }
    return cards;
}

Selection selectionFor(Action action) {
    switch (action) {
    case Action::container:
        return Selection::t_container;
    case Action::update:
        return Selection::t_update;
    case Action::demount:
    case Action::owndemount:
        return Selection::t_demount;
    case Action::unfreeze:
        return Selection::t_unfreeze;
    case Action::repair:
        return Selection::t_repair;
    // Neither of these settles on a job, so they lead to the list of everything.
    case Action::none:
    case Action::ask:
        break;
    }
    return Selection::t_null;
}

LootStacks ConverterViewModel::objects(Selection selection) {
    _selectedType = selection;
    return listObjects(selection);
}

void ConverterViewModel::selectCard(std::shared_ptr<GameObject> object) {
    setContainer(std::move(object));
    // The rows are read once the object is in, and just the first of them is tried. An upgrade is
    // left with an empty slot.
    const std::vector<SlotRow> rows = baseReagents();
    if (load().action != Action::update && !rows.empty())
        takeIntoSlot(rows.front());
}

Action ConverterViewModel::actionForBrokenRobot(const GameObject&) {
    // The robot itself plays no part. Every selection but t_demount means repair, also t_null,
    // which stands until the first listing.
    return _selectedType == Selection::t_demount ? Action::owndemount : Action::repair;
}

} // namespace orbivane::converter
