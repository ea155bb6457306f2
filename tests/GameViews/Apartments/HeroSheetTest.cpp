/*
 * Plays the hero's sheet through its view models, without any windows, and checks the hero's
 * values, the stock and the requests to open a view. The fixture catches those requests in a list,
 * so a dialog counts as opened once it has been asked for. Tests first set the hero's values and
 * stock directly, then call the model as a window would. One of them also ends and relaunches the
 * game to see what was saved.
 */
#include "GameViews/Apartments/ApartmentsDetailViewModel.hpp"
#include "GameViews/Apartments/DiedViewModel.hpp"
#include "GameViews/Apartments/ImplantPolicy.hpp"
#include "GameViews/Apartments/Traits.hpp"
#include "GameViews/Converter/ConverterCoreModel.hpp"
#include "support/game/TestGame.hpp"

#include <algorithm>

namespace orbivane::apartments {
namespace {

class HeroSheetTest : public GameTest {
protected:
    HeroSheetTest() {
        sheet.navigate = [this](const ShowRequest& request) { opened.push_back(request.view); };
    }

    // Reads the missions anew, which also pays for levels that were passed, so calling this
    // changes the hero. The type must be among the missions, as the result of the search is used
    // unchecked. The row is returned as a copy because the list ends with the call.
    MissionRow rowOf(ResourceType type) {
        const auto rows = sheet.missions().missions;
        return *std::ranges::find(rows, type, [](const auto& row) { return row.mission.type(); });
    }

    ApartmentsDetailViewModel sheet{Mode::achievements};
    std::vector<ViewName> opened;
};

TEST_F(HeroSheetTest, HealingTakesTheFoodThereIsAndThenAsksForMore) {
    hero().setCurrentValueForOption(5, features::life);
    setAmount(features::food, 25);
    // One food heals one point: life goes from 5 to 30 on 25 food, and the mission counter grows
    // by the same 25.
    EXPECT_TRUE(sheet.repair(features::life));
    EXPECT_EQ(hero().currentValue(features::life), 30);
    EXPECT_EQ(hero().currentValue(missions::healLife), 25);
    EXPECT_EQ(amount(features::food), 0);

    EXPECT_FALSE(sheet.repair(features::life));
    EXPECT_EQ(hero().currentValue(features::life), 30);
    EXPECT_THAT(opened, testing::ElementsAre(views::dialog));
}

TEST_F(HeroSheetTest, AHealingThatWasPaidForOutlivesAKilledProcess) {
    setAmount(features::food, 0);
    hero().setCurrentValueForOption(5, features::life);
    // Saves life at 5, so the 7 found after the relaunch can come just from the healing with 2
    // food, which has to save by itself.
    GameModel::instance().saveShip();
    setAmount(features::food, 2);
    ASSERT_TRUE(sheet.repair(features::life));
    kill();
    launch();
    EXPECT_EQ(hero().currentValue(features::life), 7);
}

TEST_F(HeroSheetTest, ReadingTheMissionsPaysForLevelsThatACounterHasPassedAndShowsThem) {
    // Its thresholds are 3, 7, 15 and 50, and one setting gains two levels at most.
    hero().setCurrentValueForOption(57, missions::diedUnits);
    EXPECT_EQ(hero().defaultOptionsIndexForOption(missions::diedUnits), 3);
    // Taken after the counter was set, so that the levels gained by the setting are left out and
    // just those paid by the reading count.
    const double medals = hero().currentValue(features::medal);

    const MissionRow row = rowOf(missions::diedUnits);
    EXPECT_EQ(hero().currentValue(features::medal), medals + 2);
    EXPECT_EQ(row.currentLevel, row.maxLevel) << "the row shows the levels that were paid";
    EXPECT_EQ(row.to, 50);
    // The counter stands at 57, beyond the last threshold of 50, and the progress still stops at
    // 1.
    EXPECT_EQ(row.progress(), 1);

    // A second reading finds nothing left to pay.
    rowOf(missions::diedUnits);
    EXPECT_EQ(hero().currentValue(features::medal), medals + 2);
}

TEST_F(HeroSheetTest, AnOptionCanBeUpgradedWhenItsImplantIsSoldOrHeld) {
    // No implant is held yet, so life passes because its implant is sold. Intellect fails until
    // component 12 lies in the hold.
    EXPECT_TRUE(sheet.canUpdateOption(features::life));
    EXPECT_FALSE(sheet.canUpdateOption(features::intellect));
    give(ResourceTypes::stock::components, {.id = "12", .typeId = "1"});
    EXPECT_TRUE(sheet.canUpdateOption(features::intellect));
}

TEST_F(HeroSheetTest, ATraitPairLeansByTheDifferenceUpToTenPoints) {
    namespace traits = ResourceTypes::characters;
    hero().setCurrentValueForOption(3, traits::altruist);
    hero().setCurrentValueForOption(7, traits::meanie);
    hero().setCurrentValueForOption(15, traits::good);
    std::vector<double> leanings;
    for (const TraitPair& pair : characters())
        leanings.push_back(pair.leaning());
    // The leaning is the difference in tenths, given in percent. The 3 against 7 make -40, and 15
    // against nothing is cut to 10 and makes 100.
    EXPECT_THAT(leanings, testing::ElementsAre(-40, 100, 0, 0, 0, 0));
}

TEST_F(HeroSheetTest, TheSecondRefusedStakeOpensTheFoodDialogButAFullStakeIsNeverRefused) {
    converter::ConverterCoreModel bench(implantPolicy());
    bench.navigate = sheet.navigate;
    bench.setContainer(model().hero());
    setAmount(features::food, 45);
    EXPECT_TRUE(bench.incPowerValue(-10));
    // Stepping back up to the full stake is accepted although 45 food do not cover it.
    EXPECT_TRUE(bench.incPowerValue(10));

    // Leaves a stake of 40, as the price at the end shows. One more step would need 50 and there
    // are 45.
    bench.incPowerValue(-60);
    // The number of dialogs after each refusal: none after the first, one after the second, and no
    // further one after the third.
    for (const std::size_t dialogs : {0, 1, 1}) {
        EXPECT_FALSE(bench.incPowerValue(10));
        EXPECT_EQ(opened.size(), dialogs);
    }
    EXPECT_EQ(amountOf(bench.calculateConvertation().prices, features::food), -40);
}

TEST_F(HeroSheetTest, ADeathIsCountedLeavesThePlanetAndIsTreatedWithFood) {
    goTo({.planetSystemId = "1", .planetId = "1", .holeIds = true, .holeId = "1"});
    setAmount(features::food, 12);
    DiedViewModel().recordDeath();
    EXPECT_EQ(hero().currentValue(missions::diedCap), 1);
    // The planet and the hole are gone from the position, and just the planet system remains.
    EXPECT_EQ(model().events.space, SpacePosition{.planetSystemId = "1"});
    EXPECT_EQ(hero().currentValue(features::life), 12);
}

TEST_F(HeroSheetTest, TheLifeTimeShowsHoursFromAHundredMinutes) {
    // 5999 s are still 99 min and 59 s, and one second more switches to hours. The last second
    // before a full day has no days in it yet.
    const std::pair<int, const char*> cases[] = {{5999, "99 min 59 s"},
                                                 {6000, "01 h 40 min 00 s"},
                                                 {86399, "23 h 59 min 59 s"},
                                                 {40 * 86400 + 5, "40 d 00 h 00 min 05 s"}};
    for (const auto& [seconds, text] : cases) {
        hero().setCurrentValueForOption(seconds, features::lifeTime);
        EXPECT_EQ(DiedViewModel().getLifeTime(), text);
    }
}

} // namespace
} // namespace orbivane::apartments
