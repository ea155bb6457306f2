/*
 * Checks how an option gets its levels, how its value and maximum change, and what the info
 * screens show of it. The level table is built from two JSON sources, and upgrades, converter
 * raises and dialog rewards then move an object along it or beyond it. Most tests work on the hull
 * of the boarded ship, and several reload it to prove that the save carries the change.
 * `InfoOption` is the reading side: it reports prices, times and previews for the same options.
 */
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

using features::armor;

/// One line for each level: its value, its price and its time.
std::vector<std::string> describe(const OptionLevels& levels) {
    std::vector<std::string> lines;
    for (const OptionLevel& level : levels) {
        std::string line = level.resource.value().text();
        for (const Resource& price : level.priceData)
            line += " for " + price.value().text() + " " + std::string(price.name());
        // A level without a time gets no "in" part, which keeps a missing time apart from a time
        // of 0.
        lines.push_back(line + (level.timeData ? " in " + numberText(*level.timeData) : ""));
    }
    return lines;
}

class Options : public ObjectsTest {
protected:
    /// A hull of five levels, from 50 to 90.
    std::shared_ptr<GameModule> hull() { return ship->moduleWithType(ResourceTypes::ship::stock); }
    // Replaces the ship, so modules fetched earlier belong to the old one; `hull()` looks the
    // module up again.
    void reloadShip() { ship = objects.gameShip(ship->saveData()); }
    void SetUp() override { board(); }
};

TEST_F(Options, LevelsFollowTheOwnEntryAndThenTheFile) {
    // The first level is the starting value, 10, and `count` is the number of levels after it. The
    // own entry wins over the file: in the second case its count of 2 beats the file's 5. A step
    // such as "x2" multiplies, a plain number adds, and `start` belongs to level 2. In the first
    // case times double from 60 to 120 and 240. In the third the own `time` replaces the file's as
    // a whole, so levels 2 and 4 have none.
    const struct {
        // The entry of the option itself. With "null" here there are no further levels, whatever
        // count the file gives.
        const char* own;
        // The shared data, which fills in a count, a price or a time that the own entry lacks. A
        // count of 0 is not lacking, so it leaves just the first level.
        const char* file;
        std::vector<std::string> levels;
    } cases[] = {
        {R"({"count": 3, "inc": 5, "price": {"start": {"minerals": -20}, "inc": {"minerals": -10}}})",
         R"({"time": {"start": 60, "inc": "x2"}})",
         {"10", "15 for -20 minerals in 60", "20 for -30 minerals in 120",
          "25 for -40 minerals in 240"}},
        {R"({"count": 2, "values": {"2": 12, "3": 15}})",
         R"({"features": {"armor": {"count": 5, "price": {"start": {"metals": -100},
             "inc": {"metals": "x1.5"}}}}, "time": {"times": {"2": 30, "3": 90}}})",
         {"10", "12 for -100 metals in 30", "15 for -150 metals in 90"}},
        {R"({"count": 3, "inc": "x2", "time": {"times": {"3": 45}}})",
         R"({"time": {"start": 60, "inc": "x2"}})",
         {"10", "20", "40 in 45", "80"}},
        {R"({"inc": 1, "price": {"prices": {"food": {"2": -3, "3": -8}}}})",
         R"({"features": {"armor": {"count": 2}}})",
         {"10", "11 for -3 food", "12 for -8 food"}},
        {R"({"count": 0, "inc": 1})", R"({"features": {"armor": {"count": 2}}})", {"10"}},
        {"null", R"({"features": {"armor": {"count": 2}}})", {"10"}},
    };
    for (const auto& [own, file, levels] : cases)
        EXPECT_EQ(describe(buildLevels({armor, 10}, json(own), json(file))), levels) << own;
}

TEST_F(Options, WeaponLevelsGrowBothBoundsNeverMultiplyAndUseOnlyListedTimes) {
    const auto gun = ship->weaponStandart();
    // The lower bound grows by 3 and the upper by 5 at each level. Only level 2 has a listed time,
    // and no time is worked out for level 3.
    EXPECT_THAT(describe(gun->baseObject().levels(features::damage)),
                ElementsAre("10~20", "13~25 in 30", "16~30"));
    EXPECT_THAT(describe(gun->baseObject().levels(features::energy)),
                ElementsAre("4", "6 in 30", "8", "10"));
}

TEST_F(Options, ValuesAreNotCappedButArmourStopsAtZero) {
    // 150 lies above the 90 of the top level and is still kept. Taking 200 off would give -50,
    // which ends at 0.
    EXPECT_TRUE(hull()->setCurrentValueForOption(150, armor));
    EXPECT_EQ(hull()->currentValue(armor), 150);
    hull()->incCurrentValueForOption(-200, armor);
    EXPECT_EQ(hull()->currentValue(armor), 0);

    // The hull has no speed, so the change is refused and reported by the return value.
    EXPECT_FALSE(hull()->incCurrentValueForOption(1, features::speed));
    EXPECT_FALSE(hull()->canUpdateOption(features::speed));
    EXPECT_THAT(refreshed, IsEmpty());
}

TEST_F(Options, ARepairRestoresTheGivenPointsOrAllThatAreMissing) {
    hull()->setCurrentValueForOption(20, armor);
    // The points come with a minus sign, like a price, yet they are added: 20 becomes 32. Without
    // an amount the repair goes up to the maximum of 50.
    hull()->finishRepairForOptionType(armor, -12);
    EXPECT_EQ(hull()->currentValue(armor), 32);
    hull()->finishRepairForOptionType(armor);
    EXPECT_EQ(hull()->currentValue(armor), 50);

    // A value already above the maximum must not be pulled down to it by a repair.
    hull()->setCurrentValueForOption(70, armor);
    hull()->finishRepairForOptionType(armor);
    EXPECT_EQ(hull()->currentValue(armor), 70);
}

TEST_F(Options, ASaveIsABareValueUntilThereIsALevelOrARaisedMaximum) {
    const auto soldier = build("soldiers", {.id = "3"});
    EXPECT_EQ(soldier->dataForSave()["params"]["features"]["armor"], Record(50));

    // The new maximum may come as text or as a number. It is kept beside the level, so the index
    // stays 1.
    soldier->finishUpdateConverter(armor, "65");
    soldier->setCurrentValueForOption(40, armor);
    EXPECT_EQ(soldier->dataForSave()["params"]["features"]["armor"],
              json(R"({"index": 1, "value": 40, "newDefaultValue": 65})"));
    EXPECT_EQ(reloaded(soldier)->maxValue(armor), 65);
    // The raise belongs to one soldier and must not leak into the definition that others are built
    // from.
    EXPECT_EQ(build("soldiers", {.id = "3"})->maxValue(armor), 50);
}

TEST_F(Options, APaidLevelReplacesARaisedMaximumAlsoAfterAReload) {
    // The paid level wins although it is lower: 75 from the converter gives way to the 60 of level
    // 2.
    hull()->finishUpdateConverter(armor, 75);
    hull()->finishUpdateForOptionType(armor);
    EXPECT_EQ(hull()->maxValue(armor), 60);
    reloadShip();
    EXPECT_EQ(hull()->maxValue(armor), 60);
}

TEST_F(Options, EachDialogRewardAddsOneStepAtAnyLevel) {
    // Stops at 4 because the hull has five levels and the last has no next one to upgrade to. A
    // fresh ship each time keeps the rewards of one pass out of the next.
    for (int level = 1; level <= 4; ++level) {
        board();
        for (int paid = 1; paid < level; ++paid)
            hull()->finishUpdateForOptionType(armor);
        const double before = hull()->maxValue(armor);

        hull()->finishUpdateDialogForOptionType(armor);
        hull()->finishUpdateDialogForOptionType(armor);
        // Two rewards come before the reload and one after it, so the saved ones must add up with
        // the new one: 3 steps of 10 make 30. The level itself does not move.
        reloadShip();
        hull()->finishUpdateDialogForOptionType(armor);
        EXPECT_EQ(hull()->maxValue(armor), before + 30) << "at level " << level;
        EXPECT_EQ(hull()->defaultOptionsIndexForOption(armor), level);
    }
    hull()->finishUpdateDialogForOptionType(features::metals);
    EXPECT_EQ(hull()->maxValue(features::metals), 100) << "two levels give no step";
}

TEST_F(Options, ADamagedSaveOfAnOptionLoadsAtALevelThatExists) {
    // Saved text, expected level, expected value. An index of 99 falls to the last level, 3, and
    // -4 rises to 1, both keeping the saved 7. A missing value is taken from the level, so index 2
    // gives 15, and entries of the wrong type fall back to level 1 and its 10.
    const std::tuple<const char*, int, double> cases[] = {
        {R"({"index": 99, "value": 7})", 3, 7},
        {R"({"index": -4, "value": 7})", 1, 7},
        {R"({"index": 2})", 2, 15},
        {R"({"index": "a", "value": []})", 1, 10},
        {"[true]", 1, 10},
    };
    for (const auto& [saved, index, value] : cases) {
        ObjectData entry{.id = "1", .typeId = "1"};
        entry.params.edit("features").set("capacity", json(saved));
        const auto container = build("containers", entry);
        EXPECT_EQ(container->defaultOptionsIndexForOption(features::capacity), index) << saved;
        EXPECT_EQ(container->currentValue(features::capacity), value) << saved;
    }
}

TEST_F(Options, ARepairCostsAUnitForEachPointAsFarAsThereAreAny) {
    hull()->setCurrentValueForOption(30, armor);
    const InfoOption info = hull()->createInfoOption(armor);
    EXPECT_TRUE(info.canRepair());
    // 20 points are missing, from 30 to 50, which costs 20 metals. With no metals on hand the full
    // price is shown; with 12 on hand the price drops to 12. The same `info` sees the new amount,
    // since it asks for it on each call.
    EXPECT_THAT(info.repairPriceData(), ElementsAre(Resource(features::metals, -20)));
    onHand[features::metals] = 12;
    EXPECT_THAT(info.repairPriceData(), ElementsAre(Resource(features::metals, -12)));

    hero()->setCurrentValueForOption(70, features::life);
    onHand[features::food] = 100;
    EXPECT_THAT(hero()->createInfoOption(features::life).repairPriceData(),
                ElementsAre(Resource(features::food, -30)));

    // For metals the value is the most that can be held and not a condition that wears down, so a
    // low figure is nothing to repair.
    hull()->setCurrentValueForOption(1, features::metals);
    EXPECT_FALSE(hull()->createInfoOption(features::metals).canRepair()) << "it is a cap";
}

TEST_F(Options, TheNextLevelIsEmptyAtTheLast) {
    const InfoOption info = hull()->createInfoOption(features::metals);
    EXPECT_EQ(info.updateValue(), Value(150));
    EXPECT_EQ(info.updateTimeData(), 60);

    hull()->finishUpdateForOptionType(features::metals);
    // Metals have two levels, so this second upgrade finds none left and changes nothing. `info`,
    // made before both upgrades, still reports the current state.
    hull()->finishUpdateForOptionType(features::metals);
    EXPECT_EQ(info.currentOptionLevel(), 2);
    EXPECT_FALSE(info.canUpdate());
    EXPECT_FALSE(info.updateValue().hasValue());
    EXPECT_THAT(info.updatePriceData(), IsEmpty());
    EXPECT_EQ(info.updateTimeData(), 0);
}

TEST_F(Options, DamageShowsPerTurnUnlessTheWeaponMends) {
    const auto soldier = build<GameUnit>("soldiers", {.id = "3"});
    const InfoOption gun = soldier->weaponStandart(1)->createInfoOption(features::damage);
    const InfoOption mender = soldier->weaponStandart(2)->createInfoOption(features::damage);
    EXPECT_EQ(gun.currentOptionValue().text(), "10~20");
    // With the soldier given, the gun's 10~20 doubles to 20~40, while the mender keeps its 1~2.
    EXPECT_EQ(gun.currentOptionValue(soldier.get()).text(), "20~40");
    EXPECT_EQ(mender.currentOptionValue(soldier.get()).text(), "1~2");
    EXPECT_EQ(gun.optionIconParams().icon, "info-damage");
    EXPECT_EQ(mender.optionIconParams().icon, "info-repair");
    // An option that the soldier lacks can still be asked about and reads as 0.
    EXPECT_EQ(soldier->createInfoOption(features::life).currentOptionValue(), Value(0));
}

TEST_F(Options, EveryScreenWritesAChanceWithItsSignAndOtherFiguresBare) {
    const auto soldier = build<GameUnit>("soldiers", {.id = "3"});
    const InfoOption aim = hero()->createInfoOption(features::accuracy);
    EXPECT_EQ(aim.currentValueText(), aim.currentOptionValue().text() + "%");
    EXPECT_EQ(aim.withSign("100"), "100%");
    EXPECT_EQ(soldier->weaponStandart(1)
                  ->createInfoOption(features::damage)
                  .currentValueText(soldier.get()),
              "20~40");
    EXPECT_EQ(hull()->createInfoOption(armor).withSign("55"), "55");
}

TEST_F(Options, TheConverterPreviewsTheGainAndTheNewMaximum) {
    using features::damage;
    const auto soldier = build<GameUnit>("soldiers", {.id = "3"});
    const auto gun = soldier->weaponStandart();
    const auto rocket = soldier->weaponSpecial();
    const struct {
        InfoOption info;
        // For a weapon `amount` is a percentage even without the flag; the armour case sets
        // `calculateWithPercent` to get the same.
        ConverterRequest request;
        // The gain, a space, and the value afterwards.
        const char* expected = nullptr;
    } cases[] = {
        {gun->createInfoOption(damage), {.amount = 25, .parent = soldier.get()}, "3~5 26~50"},
        {gun->createInfoOption(damage), {.amount = 25}, "3~5 13~25"},
        {gun->createInfoOption(damage), {.amount = -30}, "-3~-6 7~14"},
        {gun->createInfoOption(damage), {.amount = 0}, "10~20 10~20"},
        {soldier->weaponStandart(2)->createInfoOption(damage), {.amount = -60}, "-1~-1 1~1"},
        {rocket->createInfoOption(damage), {.amount = 50}, "0~6 10~18"},
        {rocket->createInfoOption(damage), {.amount = -50}, "0~-6 6~6"},
        {hero()->createInfoOption(features::accuracy), {.amount = 10}, "10 100"},
        {soldier->createInfoOption(armor), {.amount = -25, .calculateWithPercent = true}, "-12 38"},
        {soldier->createInfoOption(features::life), {.amount = 5}, " "},
    };
    // 25 percent of 10~20 is 2.5~5, shown as 3~5, and the result 12.5~25 is shown as 13~25. A
    // parent doubles that result after rounding, hence 26~50, but not the gain. An amount of 0
    // shows the present value twice. The mender's bounds do not fall below 1. The rocket changes
    // its upper bound alone, and at -50 its lower bound is brought down to 6 so as not to exceed
    // it.
    for (const auto& [info, request, expected] : cases) {
        const auto [gain, after] = info.converterUpdateValue(request);
        EXPECT_EQ(gain.text() + " " + after, expected);
    }
}

} // namespace
} // namespace orbivane
