/*
 * Follows converter jobs from payment through the wait to what reaches the hold, with scripted
 * random numbers that put a roll just inside or just outside its chance. A test loads an object
 * and perhaps an item, converts, then waits or pays to hurry, and collects where the result is
 * held back for that. Costs are read as changes from `plenty`, so a mission reward in the same
 * resource shows up in the same figure. The last tests run the same fixture over
 * `ConverterViewModelOld`, which differs in its choices for robots, its loot and its treatment of
 * duplicates.
 */
#include "GameViews/Converter/ConverterTest.hpp"
#include "GameViews/Converter/ConverterViewModelOld.hpp"

namespace orbivane::converter {
namespace {

using testing::ElementsAre;

TEST_F(ConverterTest, AContainerIsPaidForOpenedAndGone) {
    load(container(20), reagent("1"));
    // The scripted number is the yield itself. With reagent 1 at full power, 20 metals give 38 to
    // 46, so this is the top end.
    engine::random().script({46});
    convert();
    EXPECT_EQ(change(features::energy), -50);
    EXPECT_EQ(held(lists::reagents), 0u);
    EXPECT_EQ(rules.job()->leftSeconds(), 300);
    EXPECT_EQ(rules.load().item->id(), "1") << "The running job shows its reagent";

    // Of the 300 seconds 61 remain, and hurrying those costs 4 minerals.
    skip(239s);
    rules.doForceUpdateForOption();
    // The hurry costs 4, and the first job and the first hurry are mission levels worth 5 each.
    EXPECT_EQ(change(features::minerals), -4 + 5 + 5);
    EXPECT_EQ(change(features::metals), 46);
    EXPECT_EQ(count(missions::doneForces), 1);
    EXPECT_EQ(rules.stage(), Stage::empty);
    EXPECT_TRUE(rules.didUsedConverter());
}

// The slot is emptied before the wait, so the job ends with no view on the box, while the test
// still holds a pointer to it. `setContainer()` accepts the box even then, so it is `convert()`
// that has to refuse payment.
TEST_F(ConverterTest, AContainerThatWasOpenedUnseenCannotBePaidForAgain) {
    const Object box = container(20);
    load(box);
    convert();
    load(nullptr);
    waitOutJob();
    setAmount(features::energy, plenty);

    EXPECT_TRUE(rules.setContainer(box));
    convert();
    EXPECT_EQ(change(features::energy), 0);
}

// Prices are checked together before any is taken: the repair needs 40 metals, and being one short
// leaves the minerals untouched as well. The announcement names the resource that is lacking.
TEST_F(ConverterTest, AShortagePaysNothingAndKeepsTheSlot) {
    const Object robot = wreck("soldiers", "2");
    load(robot);
    setAmount(features::metals, 39);
    convert();
    EXPECT_EQ(change(features::minerals), 0);
    EXPECT_EQ(announced.battleResults.back().resources[0].type(), features::metals);

    load(container(5), reagent("1"));
    setAmount(features::energy, 10);
    convert();
    EXPECT_TRUE(rules.load().item);
    // Exactly the price is enough. The 9 minerals set next do not cover hurrying a job with its
    // full time left, so it keeps running.
    setAmount(features::energy, 50);
    convert();
    setAmount(features::minerals, 9);
    rules.doForceUpdateForOption();
    EXPECT_EQ(rules.stage(), Stage::running);
}

// The second `convert()`, the emptied slot, the other soldier and the closed view all come before
// the delayed conversion runs. It must still use the unit and component that were paid for, once:
// one price, one event, and armor up from 40 to 46 on the first soldier.
TEST_F(ConverterTest, WhatWasPaidForIsConvertedWhateverHappensNext) {
    const Object unit = soldier();
    load(unit, component("1"));
    rules.convert();
    rules.convert();
    rules.putReagentToBack();
    rules.setContainer(soldier());
    rules.finishView();
    run(100ms);

    EXPECT_EQ(change(features::energy), -50);
    EXPECT_EQ(model().events.eventsOfType(EventType::upgradeConverter).size(), 1u);
    waitOutJob();
    EXPECT_EQ(unit->maxValue(features::armor), 46);
}

TEST_F(ConverterTest, AComponentGoesInOnceUntilANanoCleanTakesItOut) {
    const Object unit = soldier();
    load(unit, component("4", "2"));
    convert();
    waitOutJob();
    load(unit, component("1"));
    convert();
    EXPECT_EQ(rules.job()->leftSeconds(), 360);
    waitOutJob();
    EXPECT_EQ(medalsOf(*unit), 3);

    // The two upgrades left three medals, which fills the soldier. Taking the count down to one
    // makes room again, so the refusal that follows can only come from the duplicate.
    unit->setCurrentValueForOption(1, features::medal);
    setAmount(features::energy, plenty);
    load(unit, component("1"));
    convert();
    EXPECT_EQ(messages.back(), LOC("converter.update.duplicatedcomp"));
    EXPECT_EQ(change(features::energy), 0);

    // The clean takes the armor maximum from 46 back to 40 and counts as a use of the converter,
    // the third after the two upgrades. After it the unit accepts a component again.
    load(unit, component("16"));
    rules.doNanoClean();
    EXPECT_EQ(unit->maxValue(features::armor), 40);
    EXPECT_EQ(count(missions::usedConverter), 3);
    load(unit, stock().objects(lists::components).back());
    convert();
    EXPECT_EQ(rules.stage(), Stage::running);
}

// Five steps down leave 25 food and a chance of 40, so a roll of 40 still succeeds and 41 fails.
// The failing roll goes first because it leaves the hero ready for another try, while the success
// leaves a job running on him. The implant is gone in both cases, and both tries count as used
// implants.
TEST_F(ConverterTest, TheRollSucceedsUpToTheChanceAndAFailureCostsOnlyTheImplant) {
    for (const auto& [roll, stage] : {std::pair(41, Stage::ready), std::pair(40, Stage::running)}) {
        load(model().hero(), component("9"));
        lowerPower(5);
        engine::random().script({roll});
        convert();
        EXPECT_EQ(rules.stage(), stage);
        EXPECT_EQ(held(lists::components), 0u);
    }
    EXPECT_EQ(count(missions::usedImplants), 2);
    EXPECT_EQ(count(missions::usedConverter), 0);
}

TEST_F(ConverterTest, ADentIsMendedFirstAtThePriceShownAndSaved) {
    Object unit = soldier();
    unit->setCurrentValueForOption(30, features::armor);
    load(unit, component("1"));
    EXPECT_FALSE(rules.canConvert());
    // This prompt is for ten missing points. Once the armor has dropped to 25 it no longer matches
    // the damage, and paying it must neither charge nor repair.
    const RepairPrompt outdated = *rules.repairPrompt();
    unit->setCurrentValueForOption(25, features::armor);
    rules.payRepairPrompt(outdated);
    EXPECT_EQ(change(features::metals), 0);

    // One metal per point: from 25 to 40 makes 15.
    rules.payRepairPrompt(*rules.repairPrompt());
    EXPECT_EQ(change(features::metals), -15);
    EXPECT_TRUE(rules.canConvert());

    // The test and the view model both let go of the unit before the game is killed, and only its
    // id is kept to find it after the launch. Nothing here saves explicitly, so the full armor
    // proves that paying for the repair saved it.
    const std::string uniqId = std::exchange(unit, nullptr)->uniqId();
    load(nullptr);
    kill();
    launch();
    EXPECT_EQ(stock().findObject(uniqId)->currentValue(features::armor), 40);
}

// From 30.6 to 40 there are 9.4 points missing, which cost 9 metals, and the armor is still filled
// to the top. Half a point missing, at 39.5, does not ask for a repair.
TEST_F(ConverterTest, AFractionOfAPointDoesNotBarAnUpgrade) {
    const Object unit = soldier();
    unit->setCurrentValueForOption(30.6, features::armor);
    load(unit, component("1"));
    rules.payRepairPrompt(*rules.repairPrompt());
    EXPECT_EQ(change(features::metals), -9);
    EXPECT_EQ(unit->currentValue(features::armor), 40);

    unit->setCurrentValueForOption(39.5, features::armor);
    EXPECT_TRUE(rules.canConvert());
}

// Two steps down the chance is 80, so 81 fails and 80 succeeds. The failure gives the whole 40
// food at once and empties the slot. The success at 40 of 50 power gives 32, four fifths of that,
// and only on `collect()`. The food is not reset in between, so the second figure includes the
// first.
TEST_F(ConverterTest, ADemountYieldsByChanceAndAFailedOneGivesAllTheScrapAtOnce) {
    load(wreck("beast", "6"));
    lowerPower(2);
    engine::random().script({81});
    convert();
    EXPECT_EQ(change(features::food), 40);
    EXPECT_EQ(rules.stage(), Stage::empty);
    EXPECT_TRUE(rules.didUsedConverter());

    load(wreck("beast", "6"));
    lowerPower(2);
    engine::random().script({80});
    convert();
    waitOutJob();
    EXPECT_EQ(change(features::food), 40) << "Nothing comes before it is collected";
    rules.collect();
    EXPECT_EQ(change(features::food), 40 + 32);
    EXPECT_EQ(held(lists::components), 0u);
    EXPECT_EQ(held(lists::trophies), 0u);
}

TEST_F(ConverterTest, ARobotAlwaysYieldsAComponentTheSecondTwoTimesInFive) {
    // A broken robot can be repaired or demounted, and the chosen tab decides which.
    rules.objects(Selection::t_demount);
    for (const auto& [draw, id] : {std::pair(41, "4"), std::pair(40, "3")}) {
        load(wreck("soldiers", "1", lists::soldiers));
        // The first number lets the demount succeed, the second picks the component: up to 40
        // gives component 3, above that component 4.
        engine::random().script({1, draw});
        convert();
        waitOutJob();
        rules.collect();
        EXPECT_EQ(stock().objects(lists::components).back()->id(), id);
    }
    // These are the ship's own soldiers; both wrecks put among them are gone.
    EXPECT_EQ(held(lists::soldiers), 4u);
}

TEST_F(ConverterTest, ACheapRepairLowersTheMaxima) {
    const Object robot = wreck("soldiers", "2");
    // Damage is worked out anew on each call, since the repair changes what it is computed from.
    const auto damage = [&] {
        return robot->selfUpdateObjectForType(features::damage)->maxValue(features::damage);
    };
    const double damageBefore = damage();
    load(robot);
    lowerPower(2);
    convert();
    // The repair costs 32, and the first converter job is a mission level worth 5.
    EXPECT_EQ(change(features::minerals), -32 + 5);
    EXPECT_EQ(change(features::energy), -35);
    EXPECT_EQ(change(features::metals), -40);

    // Paying 32 of the 40 minerals is 0.8 of the full cost, and the damage maximum comes back at
    // 0.8 of its old value, give or take rounding. Collecting also moves the robot from the
    // trophies to the soldiers.
    waitOutJob();
    rules.collect();
    EXPECT_TRUE(stock().isObject(*robot, lists::soldiers));
    EXPECT_EQ(robot->currentValue(features::armor), 56);
    EXPECT_NEAR(damage(), 0.8 * damageBefore, 0.5);
}

// Converting uses up the item, and without one a capsule's chance is 0, so the figure has to come
// from the job and not from the slot. The check for a chance above zero keeps the comparison from
// passing as 0 against 0, and a roll of 1 gets every job started.
TEST_F(ConverterTest, ARunningJobShowsTheChanceThatItWasStartedWith) {
    const std::vector<std::pair<Object, Object>> jobs = {{capsule(), reagent("6")},
                                                         {wreck("beast", "4"), reagent("7")},
                                                         {soldier(), component("1")}};
    for (const auto& [object, item] : jobs) {
        load(object, item);
        lowerPower(1);
        const double chance = rules.calculateConvertation().chanceValue;
        ASSERT_GT(chance, 0) << object->unitType().name();
        engine::random().script({1});
        convert();
        ASSERT_EQ(rules.stage(), Stage::running) << object->unitType().name();
        EXPECT_EQ(rules.calculateConvertation().chanceValue, chance) << object->unitType().name();
        // Also once the window has looked at something else in between.
        load(nullptr);
        load(object);
        EXPECT_EQ(rules.calculateConvertation().chanceValue, chance) << object->unitType().name();
    }
}

// With reagent 6 at full power the chance is 80: a roll of 81 destroys the capsule, 80 starts the
// job. The job ends while the slot is empty, and loading the capsule again finds it finished, with
// no reagents on offer.
TEST_F(ConverterTest, ACapsuleIsLostOrWaitsThawedUntilItIsCollected) {
    load(capsule(), reagent("6"));
    engine::random().script({81});
    convert();
    EXPECT_EQ(held(lists::freezed), 0u);

    const Object second = capsule();
    load(second, reagent("6"));
    engine::random().script({80});
    convert();
    load(nullptr);
    waitOutJob();
    load(second);
    EXPECT_EQ(rules.stage(), Stage::finished);
    EXPECT_TRUE(rules.baseReagents().empty());
    rules.collect();
    // A repeated collection must not yield a second partner.
    rules.collect();
    EXPECT_EQ(held(lists::partners), 1u);
    EXPECT_TRUE(model().events.eventsOfType(EventType::unfreezeConverter).empty());
}

// A demount still waits to be collected, while a container is opened and gone within the same
// call.
TEST_F(ConverterTest, InVideoModeAJobEndsAsItStarts) {
    GLOBALS().videoMode = true;
    load(wreck("beast", "4"));
    convert();
    EXPECT_EQ(rules.stage(), Stage::finished);
    load(container(20));
    convert();
    EXPECT_EQ(held(lists::containers), 0u);
}

TEST_F(ConverterTest, AfterANewShipTheSameUnitAboardItIsUpgraded) {
    const Object unit = soldier();
    load(unit, component("1"));
    model().changeShip("5");
    // The new ship has its own object for the soldier, so the model must look it up again by id
    // and drop the old pointer. The component is counted as 1, which means it is back outside the
    // slot.
    rules.updateComponentsBase();
    EXPECT_EQ(rules.load().object, stock().findObject(unit->uniqId()));
    EXPECT_EQ(rules.baseReagents().front().count, 1);
}

using OlderConverterTest = RulesTest<ConverterViewModelOld>;

// Loading the robot that is already in keeps the choice, here repair at its full cost of 40.
// Putting another unit in between brings the question back. Once a job has started, its action is
// the only choice left, even after the slot was emptied.
TEST_F(OlderConverterTest, TheChoiceForARobotLastsWhileItStaysIn) {
    const Object robot = wreck("soldiers", "2");
    load(robot);
    EXPECT_EQ(rules.stage(), Stage::choosing);
    rules.choose(Action::repair);
    load(robot);
    EXPECT_EQ(rules.load().power, 40);

    load(soldier());
    load(robot);
    EXPECT_EQ(rules.stage(), Stage::choosing);
    rules.choose(Action::owndemount);
    convert();
    load(nullptr);
    load(robot);
    EXPECT_THAT(rules.choices(), ElementsAre(Action::owndemount));
}

// Even at half power the food is the full 40, where `ConverterViewModel` scales it down. The food
// is reset on each pass but the components add up: one without a reagent, then two more with it.
TEST_F(OlderConverterTest, LootIsWholeAndAReagentFreesBothComponents) {
    for (const auto& [item, total] : {std::pair(Object(), 1u), std::pair(reagent("7"), 3u)}) {
        setAmount(features::food, plenty);
        load(wreck("beast", "6"), item);
        lowerPower(5);
        engine::random().script({1});
        convert();
        waitOutJob();
        rules.collect();
        EXPECT_EQ(change(features::food), 40);
        EXPECT_EQ(held(lists::components), total);
    }
    EXPECT_EQ(announced.battleResults.size(), 5u) << "One for each component and each collection";
}

TEST_F(OlderConverterTest, ItTakesDuplicatesAndItsNanoCleanForgetsThem) {
    const auto unit = soldier()->as<GameUnit>();
    // The component counts as installed before the upgrade, and is accepted all the same.
    unit->addInstalledDetail({"1", "1"});
    load(unit, component("1"));
    convert();
    waitOutJob();
    EXPECT_EQ(medalsOf(*unit), 1);

    load(unit, component("16"));
    rules.doNanoClean();
    EXPECT_TRUE(unit->installedDetails().empty());
}

} // namespace
} // namespace orbivane::converter
