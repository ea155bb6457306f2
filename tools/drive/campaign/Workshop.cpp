/*
 * Plans the work aboard from the game's objects, and presses controls only once there is something
 * to do. `firstUnder` turns the cards of a converter tab into a `Task`, `nextTask` ranks the
 * tasks, and `convert` carries them out one after another, planning anew each time.
 * `installComponent` tries a fitting in a view model of its own before it walks to the real
 * screen. Repairs and upgrades are a single press in the ship's window. Nothing here returns to
 * the map afterwards.
 */
#include "drive/campaign/Workshop.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "GameViews/Converter/ConverterViewModel.hpp"
#include "GameViews/Ship/ShipViewModel.hpp"

#include <fmt/core.h>

namespace orbivane::drive::campaign {
namespace {

namespace lists = ResourceTypes::stock;
using converter::Selection;

/// Enough to fly on and land.
constexpr double energyReserve = 40;
constexpr double foodReserve = 40;
/// So many cards are in sight without scrolling.
constexpr std::size_t cardsInSight = 3;
/// Trophies are left until there are enough of them for the walk to the converter.
constexpr std::size_t trophiesWorthAVisit = 4;
constexpr int stepsToLowestPower = 9;
constexpr const char* thawId = "6";
/// An upgrade of the hull is bought out of plenty only.
constexpr double plenty = 4;

/// One piece of work at the converter, as the controls to press.
struct Task {
    std::string tab;
    std::string card;
    // Counted from 1 among the cards that share the same control name.
    std::size_t place = 1;
    std::vector<std::string> buttons = {};
};

// Frozen units are named by type, so two capsules of one type share a card name and only their
// place tells them apart.
std::string cardOf(const GameObject& object) {
    return fmt::format("card-{}-{}", object.unitType().name(),
                       object.unitType() == lists::freezed ? object.typeId() : object.id());
}

bool canSpareEnergy(double amount) {
    return held(features::energy) >= amount + energyReserve;
}

/// The first object of a tab that is wanted, among the cards in sight.
std::optional<Task> firstUnder(Selection selection, const char* tab,
                               bool (*isWanted)(const GameObject&)) {
    std::map<std::string, std::size_t> places;
    const auto cards = converter::listObjects(selection);
    for (std::size_t index = 0; index < std::min(cards.size(), cardsInSight); ++index) {
        // A card can stand for several objects, and the first one speaks for them.
        const GameObject& object = *cards[index].front();
        // Counted before the card is judged, since unwanted cards take up places too: if two cards
        // share a name and only the second is wanted, its place is 2.
        const std::size_t place = ++places[cardOf(object)];
        if (isWanted(object))
            return Task{.tab = tab, .card = cardOf(object), .place = place, .buttons = {"convert"}};
    }
    return std::nullopt;
}

bool isIdle(const GameObject& object) {
    return !converter::converterJobOf(object);
}

bool isDone(const GameObject& object) {
    const auto job = converter::converterJobOf(object);
    return job && job->finished();
}

std::optional<Task> containerTask() {
    return firstUnder(Selection::t_container, "action-container", isIdle);
}

std::optional<Task> resultTask() {
    auto task = firstUnder(Selection::t_demount, "action-demount", isDone);
    if (!task)
        task = firstUnder(Selection::t_unfreeze, "action-unfreeze", isDone);
    // The search fills in `convert`, which does not fit a finished job, so it is replaced.
    if (task)
        task->buttons = {"done"};
    return task;
}

std::optional<Task> capsuleTask() {
    // Without the thawing reagent aboard no capsule can be started, so none is offered.
    if (std::ranges::count(aboard(lists::reagents), thawId, &GameObject::id) == 0)
        return std::nullopt;
    return firstUnder(Selection::t_unfreeze, "action-unfreeze", isIdle);
}

/// With energy to burn a trophy may give a component; at the lowest power it falls into scrap.
std::optional<Task> trophyTask() {
    auto task = firstUnder(Selection::t_demount, "action-demount", isIdle);
    // Full power takes twice its energy on top of the reserve, and no trophy may be in work
    // already. Failing either, nine presses of `power-` go in before `convert` to bring the power
    // down to the lowest.
    const bool isFlush = canSpareEnergy(2 * converter::fullPower);
    if (task && !(isFlush && std::ranges::all_of(aboard(lists::trophies),
                                                 [](const auto& one) { return isIdle(*one); })))
        task->buttons.insert(task->buttons.begin(), stepsToLowestPower, "power-");
    return task;
}

std::optional<Task> nextTask(const Player& player, bool takesTrophies) {
    // Results come first, as collecting them needs no energy. Each later kind is tried only if the
    // ones before gave nothing and its energy can be spared beyond the reserve. Trophies stand
    // last and need just the lowest power, so they can still be worked on when energy is too short
    // for the rest.
    std::optional<Task> task = resultTask();
    if (!task && canSpareEnergy(converter::fullPower))
        task = containerTask();
    if (!task && player.caresForArmy() && canSpareEnergy(converter::fullPower))
        task = capsuleTask();
    if (!task && takesTrophies && canSpareEnergy(converter::lowestPower))
        task = trophyTask();
    return task;
}

/// The captain, and then the toughest first.
ObjectList unitsWorthFitting() {
    ObjectList units;
    for (const ResourceType list : {lists::spacesuits, lists::soldiers, lists::workers})
        units.insert(units.end(), aboard(list).begin(), aboard(list).end());
    // The sort is stable, so among equals in armor suits stay before soldiers and soldiers before
    // workers. The hero goes in only afterwards, and so leads whatever his armor.
    std::ranges::stable_sort(units, std::greater(),
                             [](const auto& unit) { return unit->maxValue(features::armor); });
    units.insert(units.begin(), game().hero());
    return units;
}

} // namespace

Resources Workshop::repairPrice() {
    return ShipViewModel().doRepairAllPrices();
}

void Workshop::repairAll() {
    pressInShipWindow("repairAll");
}

void Workshop::repairHull() {
    pressInShipWindow("repair-armor");
}

bool Workshop::upgradeHull() {
    const GameModule& hull = game().getShip()->stock();
    // The hull must be whole, and no other upgrade may be running.
    if (!hull.canUpdateOption(features::armor) || missingPoints(hull, features::armor) > 0 ||
        !game().events.eventsOfType(EventType::upgrade).empty())
        return false;
    Resources price = hull.createInfoOption(features::armor).updatePriceData();
    // Only this copy of the price is raised: a part of -50 becomes -200, so 200 must be held
    // although the upgrade itself still costs 50.
    for (Resource& part : price)
        part.setValue(plenty * part.getValue());
    if (!canPay(price))
        return false;
    pressInShipWindow("upgrade-armor");
    return true;
}

bool Workshop::convert() {
    // Trophies alone justify the walk only from four on. Once at the converter for any reason, the
    // loop takes even a single one.
    if (!nextTask(_player, aboard(lists::trophies).size() >= trophiesWorthAVisit))
        return false;
    goThroughDoor("converter");
    // A task that the converter turns down must not keep the player here for ever.
    constexpr int tasksAtMost = 20;
    for (int done = 0; done < tasksAtMost; ++done) {
        // Planned anew after each task, because the last one changed the energy, the cards and
        // their places.
        const auto task = nextTask(_player, true);
        if (!task)
            break;
        _player.note(fmt::format("{} {}", task->buttons.front(), task->card));
        _player.press(task->tab);
        _player.press(task->card, task->place);
        for (const std::string& button : task->buttons)
            _player.press(button);
    }
    return true;
}

bool Workshop::installComponent() {
    if (aboard(lists::components).empty() || !_player.caresForArmy())
        return false;
    for (const auto& unit : unitsWorthFitting()) {
        // Units that train on food are measured against the food store, the others against energy,
        // each with its own reserve of 40.
        const bool canAfford = converter::trainsOnFood(*unit)
                                   ? held(features::food) >= converter::fullPower + foodReserve
                                   : canSpareEnergy(converter::fullPower);
        if (!canAfford || !isIdle(*unit))
            continue;
        // A converter of the player's own imagining, in which nothing is ever converted.
        converter::ConverterViewModel trial;
        // The unit must be in place before the rows of components are read, as they depend on it.
        trial.setContainer(unit);
        for (const converter::SlotRow& row : trial.baseReagents()) {
            // The order matters: the component has to be in the slot before `canConvert`,
            // `repairPrompt` and `load` can speak about it. The pair is recorded last, so a
            // component refused now, for instance because the unit needs repair first, may be
            // tried again on a later call.
            if (!row.next || row.classId == converter::componentClasses::nanoClean ||
                !trial.takeIntoSlot(row) || !trial.canConvert() || trial.repairPrompt() ||
                unit->as<GameUnit>()->hasInstalledDetail(trial.load().component()->kind()) ||
                !_triedFittings.emplace(cardOf(*unit), row.next->uniqId()).second)
                continue;
            const std::string component = fmt::format("component-{}-{}", row.classId, row.typeId);
            _player.note(fmt::format("fits {} to {}", component, cardOf(*unit)));
            goThroughDoor("upgrades");
            _player.press(cardOf(*unit));
            _player.press(component);
            _player.press("convert");
            // One fitting per call, since the lists being walked may have changed with it.
            return true;
        }
    }
    return false;
}

// Energy is left out on purpose of this answer: `Voyage` asks it to decide whether buying energy
// would be of use.
bool Workshop::hasContainerWaiting() {
    return containerTask().has_value();
}

void Workshop::pressInShipWindow(const std::string& control) {
    _player.note(control);
    _player.open("ship", views::ship);
    _player.press(control);
}

// Each `open` waits for its screen before the next control is sought. The doors `converter` and
// `upgrades` both lead to the converter's view.
void Workshop::goThroughDoor(const std::string& door) {
    _player.open("ship", views::ship);
    _player.open("enter", views::shipInside);
    _player.open(door, views::converter);
}

} // namespace orbivane::drive::campaign
