/*
 * Keeps the amounts of the main resources and applies gains and costs to them. change() draws the
 * amounts, has shortfall() test them, and only then lets add() clamp, store and count each one.
 * Caps are read from the ship at each call and not stored here. A second map notes gains that are
 * made but not yet to be shown; it affects shownAmount() alone. load() has to come before any
 * change, since a type without an entry is skipped.
 */
#include "GameModel/MainResources.hpp"

#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"

#include <algorithm>
#include <cmath>

namespace orbivane {
namespace {

constexpr double mineralsCap = 100000;

struct Counters {
    ResourceType spent;
    ResourceType produced;
};

// The last line serves minerals and would also take any other type, so a new main resource needs
// its own case here.
Counters countersOf(ResourceType type) {
    if (type == features::energy)
        return {missions::usedEnergy, missions::productEnergy};
    if (type == features::food)
        return {missions::usedFoods, missions::productFoods};
    if (type == features::metals)
        return {missions::usedMetals, missions::productMetals};
    return {missions::usedMinerals, missions::productMinerals};
}

} // namespace

Record MainResources::startValues() {
    return Record::map({{"energy", 200}, {"food", 120}, {"minerals", 50}, {"metals", 120}});
}

// Works amount by amount: a save with energy -5 and food 30 gives energy 200 and food 30, with
// minerals and metals at their start values if absent. Other keys are not carried over.
Record MainResources::mended(const Record& save) {
    Record kept = startValues();
    for (const ResourceType type : mainResourceTypes)
        if (const auto amount = save[type.name()].number(); amount && *amount >= 0)
            kept.set(type.name(), save[type.name()]);
    return kept;
}

void MainResources::load(const Record& save) {
    clear();
    // A missing amount becomes 0 here, not its start value; that is what mended() is for. Each
    // main type gets an entry either way, which find() and add() depend on.
    for (const ResourceType type : mainResourceTypes)
        _held[type] = Resource(type, save[type.name()].numberOr(0));
}

// Sets the amounts directly, so unlike a cost in add() the cut counts towards no mission.
void MainResources::holdToCaps(const GameShip& ship) {
    for (auto& [type, held] : _held)
        if (const double top = cap(type, ship); held.getValue() > top)
            held.setValue(top);
}

void MainResources::clear() {
    _held.clear();
    _heldBack.clear();
}

Record MainResources::dataForSave() const {
    Record save;
    for (const auto& [type, held] : _held)
        save.set(type.name(), held.getValue());
    return save;
}

const Resource* MainResources::find(ResourceType type) const {
    const auto found = _held.find(type);
    return found == _held.end() ? nullptr : &found->second;
}

double MainResources::cap(ResourceType type, const GameShip& ship) {
    if (type == features::energy)
        return ship.jumper().currentValue(type);
    if (type == features::food)
        return ship.apartments().currentValue(type);
    return type == features::metals ? ship.stock().currentValue(type) : mineralsCap;
}

void MainResources::holdBack(const Resources& added) {
    for (const Resource& gain : added)
        _heldBack[gain.type()] += gain.getValue();
}

// An entry that reaches 0 or less is erased. If 30 is held back and 50 released, a leftover of -20
// would make shownAmount() show 20 too much.
void MainResources::release(const Resources& added) {
    for (const Resource& gain : added)
        if (const auto found = _heldBack.find(gain.type()); found != _heldBack.end())
            if ((found->second -= gain.getValue()) <= 0)
                _heldBack.erase(found);
}

double MainResources::shownAmount(ResourceType type) const {
    const Resource* held = find(type);
    const auto back = _heldBack.find(type);
    // Spending can bring the amount on hand below what is held back: with 50 on hand and 80 held
    // back, 0 is shown rather than -30.
    return std::max(0.0,
                    (held ? held->getValue() : 0) - (back == _heldBack.end() ? 0 : back->second));
}

ResourceType MainResources::shortfall(const Resources& amounts) const {
    for (const Resource& amount : amounts) {
        const Resource* held = find(amount.type());
        // Costs are negative, and using up exactly what is held passes: 10 on hand covers -10 but
        // not -11.
        if (held && held->getValue() + amount.getValue() < 0)
            return amount.type();
    }
    return {};
}

Payment MainResources::change(const Resources& amounts, IncomeOptions options,
                              const GameShip& ship) {
    // A random amount is drawn once, so that what was tested is what is paid.
    Resources drawn;
    // Types that are not held are dropped here, so add() can look its entry up without a test.
    for (const Resource& amount : amounts)
        if (find(amount.type()))
            drawn.emplace_back(amount.type(), amount.getValue());
    if (const ResourceType missing = shortfall(drawn))
        return {.resourceType = missing};
    Payment payment;
    for (const Resource& amount : drawn)
        if (const double made = add(amount.type(), amount.getValue(), options, ship); made != 0)
            payment.resultAdded.emplace_back(amount.type(), made);
    return payment;
}

double MainResources::add(ResourceType type, double delta, IncomeOptions options,
                          const GameShip& ship) {
    Resource& held = _held.at(type);
    const double before = held.getValue();
    // At a cap of 100, 95 on hand and a gain of 20 give 100, and the answer is 5.
    const double after = std::max(0.0, std::min(before + delta, cap(type, ship)));
    if (after == before)
        return 0;

    const auto hero = ship.hero();
    // Food that arrives when there was none goes through the hero first, and the hero's answer is
    // what gets stored.
    const bool endsHunger = type == features::food && before == 0;
    held.setValue(endsHunger ? hero->treamentByFood(after) : after);
    // Counted last: a mission level that this reaches pays its reward at once, on top.
    if (delta < 0 || !options.isShop) {
        // A cost reaches this point even with isShop set; only gains are exempt from counting.
        const Counters counters = countersOf(type);
        hero->incCurrentValueForOption(std::abs(after - before),
                                       delta < 0 ? counters.spent : counters.produced);
    }
    return after - before;
}

} // namespace orbivane
