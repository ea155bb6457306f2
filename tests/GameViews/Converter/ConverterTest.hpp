/// A game with plenty of everything, and ways to fill its hold with work for the converter.
#pragma once

#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "GameViews/Converter/ConverterViewModel.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::converter {

namespace lists = ResourceTypes::stock;
using Object = std::shared_ptr<GameObject>;

/// Adds the hold's contents to `GameTest` or `ScreenTest`.
template <typename Fixture>
class WithHold : public Fixture {
protected:
    // All main resources start at `plenty`, the reagent list starts empty and earlier
    // announcements are dropped, so that `change()`, `held()` and `announced` reflect the test's
    // own steps. The soldiers that come with the ship stay in the hold.
    WithHold() {
        // Ship 4 has room for the loot.
        this->model().changeShip("4");
        for (ResourceType type : mainResourceTypes)
            this->setAmount(type, plenty);
        this->stock().objects(lists::reagents).clear();
        this->announced = {};
    }

    static constexpr double plenty = 200;

    /// Since the start of the test.
    double change(ResourceType type) { return this->amount(type) - plenty; }
    // Mission counters are kept as values of the hero.
    double count(ResourceType mission) { return this->hero().currentValue(mission); }
    std::size_t held(ResourceType list) { return this->stock().objects(list).size(); }

    Object container(double metals) {
        Object box = this->model().objects.gameUnit({.id = "1", .typeId = "1"}, "containers");
        box->setCurrentValueForOption(10, features::fullness);
        box->setCurrentValueForOption(metals, features::metals);
        this->stock().addObjectForOption(box, lists::containers);
        return box;
    }
    Object wreck(const char* classKey, const char* id, ResourceType list = lists::trophies) {
        Object unit = this->give(list, {.id = id, .classKey = classKey});
        const bool isAlive =
            unit->hasDefaultOption(features::life) && unit->unitType() != lists::spacesuits;
        // Zero life marks a unit that has life as dead. Robots are broken by zero armor instead,
        // and so are spacesuits, even if they carry a life option.
        unit->setCurrentValueForOption(0, isAlive ? features::life : features::armor);
        return unit;
    }
    Object capsule() { return this->give(lists::freezed, {"1", "freezeKontainer_5"}); }
    Object soldier() { return this->give(lists::soldiers, {"1"}); }
    Object reagent(const char* id) { return this->give(lists::reagents, {id, "1"}); }
    Object component(const char* id, const char* typeId = "1") {
        return this->give(lists::components, {id, typeId});
    }
};

template <typename Model>
class RulesTest : public WithHold<GameTest> {
protected:
    RulesTest() {
        rules.navigate = [this](ShowRequest request) { requests.push_back(std::move(request)); };
        rules.converterDamageCallBack.connect(
            rules, [this](const std::string& text) { messages.push_back(text); });
    }

    // The item goes in through the row that stands for it. If no row fits, the slot stays empty
    // and nothing fails here, which the offer tests use for unfit components.
    void load(Object object, const Object& item = nullptr) {
        rules.setContainer(std::move(object));
        for (const SlotRow& row : rules.baseReagents()) {
            if (item && row.standsFor(*item))
                rules.takeIntoSlot(row);
        }
    }
    // The step depends on the job: nine steps take a capsule from 50 to 5 energy, while one takes
    // a robot's repair from 40 to 36 minerals. Steps past the minimum change nothing.
    void lowerPower(int steps) {
        while (steps-- > 0)
            rules.incPowerValue(-rules.powerStep());
    }
    // Conversion follows payment after a short delay, which the run covers. Tests of that gap call
    // `rules.convert()` themselves.
    void convert() {
        rules.convert();
        run(100ms);
    }
    // An hour outlasts the jobs timed here, of 300 and 360 seconds.
    void waitOutJob() {
        skip(1h);
        run(1s);
    }

    Model rules;
    std::vector<ShowRequest> requests;
    std::vector<std::string> messages;
};

using ConverterTest = RulesTest<ConverterViewModel>;

} // namespace orbivane::converter
