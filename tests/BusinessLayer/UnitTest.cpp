/*
 * Runs the units of the game (hero, spacesuit, worker, soldiers, creature) through the rules that
 * tie their options together. The fixture boards a ship first. A test then changes options through
 * the same calls that missions, treatment and upgrades react to, and compares the values, the
 * messages in log and the food in onHand. Effects that are shown late appear once runtime.run()
 * moves the clock. Passing an object through reloaded() shows what survives a save.
 */
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

using namespace features;
namespace ranks = ResourceTypes::ranks;

// Boards before each test body, so a test can call hero() at once. A level is the index of the
// option's current default, which is why the tests compare it with plain integers.
class Units : public ObjectsTest {
protected:
    void SetUp() override { board(); }
    int levelOf(ResourceType mission) { return hero()->defaultOptionsIndexForOption(mission); }
};

// A mission pays in two stages. The medal, the income and the ship's save come with the step that
// completes the level, while the reward message and the refresh of minerals wait for the clock.
TEST_F(Units, AMissionLevelPaysAMedalAndMineralsAtOnceAndShowsTheMineralsLater) {
    // Nine is one short of the ten that the first level asks for, so nothing may be logged yet.
    hero()->incCurrentValueForOption(9, missions::winBattles);
    EXPECT_THAT(log, IsEmpty());
    hero()->incCurrentValueForOption(1, missions::winBattles);
    EXPECT_EQ(hero()->currentValue(medal), 1);
    EXPECT_EQ(shopIncome, 5);
    EXPECT_EQ(shipSaves, 1);
    EXPECT_THAT(log, ElementsAre("apartment.achievement\napartment.deed\nmissions.winBattles: 10"));
    EXPECT_THAT(refreshed, IsEmpty());

    // The test gives up its ship before the clock moves, so the delayed reward has to be shown
    // without it.
    ship.reset();
    runtime.run(600ms);
    EXPECT_THAT(log, ElementsAre("apartment.achievement\napartment.deed\nmissions.winBattles: 10",
                                 "apartment.reward{ minerals 5 }"))
        << "the showing outlives the ship";
    EXPECT_THAT(refreshed, ElementsAre(minerals));
}

// Setting 100 wins at once lifts the level from 1 to 3 and no further. The two rewards of 5
// minerals are shown as a single one of 10, and the achievement is announced once.
TEST_F(Units, AMissionGainsAtMostTwoLevelsAtOnceAndFreezesAtItsLast) {
    hero()->setCurrentValueForOption(100, missions::winBattles);
    runtime.run(600ms);
    EXPECT_EQ(levelOf(missions::winBattles), 3);
    EXPECT_THAT(log, ElementsAre("apartment.achievement\napartment.deed\nmissions.winBattles: 10",
                                 "apartment.reward{ minerals 10 }"));

    // The first call makes the value 101 and brings level 5, the last one. The second call changes
    // nothing, so the value stays 101 instead of reaching 102. Four levels gained, from 1 to 5,
    // make four medals.
    hero()->incCurrentValueForOption(1, missions::winBattles);
    hero()->incCurrentValueForOption(1, missions::winBattles);
    EXPECT_EQ(levelOf(missions::winBattles), 5);
    EXPECT_EQ(hero()->currentValue(missions::winBattles), 101);
    EXPECT_EQ(hero()->currentValue(medal), 4);

    // A value of 50 stops at level 2 here, because a gap in the list of levels counts as its end.
    hero()->setCurrentValueForOption(50, missions::buyItems);
    EXPECT_EQ(levelOf(missions::buyItems), 2) << "levels end at a gap";
    EXPECT_FALSE(hero()->incCurrentValueForOption(1, missions::diedCap));
}

TEST_F(Units, TheSecondHourOfARaidEndsOnTheSecond) {
    // This leaves the hero at 7199 seconds, one short of the 7200 that bring level 2.
    passSeconds(2 * 3600 - 1);
    EXPECT_EQ(levelOf(missions::raidTime), 1);
    passSeconds(1);
    EXPECT_EQ(levelOf(missions::raidTime), 2);
    EXPECT_EQ(hero()->currentValue(lifeTime), 7200);
}

// Life that falls to zero or below is first taken as zero and then filled from the food on hand,
// up to the maximum of 100. The hero gains as much life as food is taken.
TEST_F(Units, AFallenHeroIsHealedByExactlyTheFoodThatHeEats) {
    const struct {
        double lifeSet, food, lifeAfter, foodAfter;
    } cases[] = {
        {0, 30, 30, 0}, {0, 500, 100, 400}, {-50, 30, 30, 0}, {-5, 0, 0, 0}, {1, 30, 1, 30}};
    // With life -50 and 30 food the result is 30 and not -20, since the debt is dropped before
    // healing. With 500 food only 100 is eaten and 400 stays.
    for (const auto& row : cases) {
        onHand[food] = row.food;
        hero()->setCurrentValueForOption(row.lifeSet, life);
        EXPECT_EQ(hero()->currentValue(life), row.lifeAfter);
        EXPECT_EQ(onHand[food], row.foodAfter);
    }
    // Five rows give three messages: without food there is no treatment to tell of, and a hero
    // with life 1 is not treated at all.
    EXPECT_THAT(log, ElementsAre("main.treatment{ life 30, food -30 }",
                                 "main.treatment{ life 100, food -100 }",
                                 "main.treatment{ life 30, food -30 }"));
}

TEST_F(Units, MedalsDecideTheRankAndTheImplantSlots) {
    EXPECT_EQ(hero()->currentRank, ranks::recruit);

    // One medal below the threshold still gives the lower rank; the next medal gives captain,
    // whose maxMedals then names the following rank and its threshold.
    hero()->setCurrentValueForOption(ranks::captain.medals() - 1, medal);
    EXPECT_EQ(hero()->rankData().rank.type(), ranks::lieutenant);
    hero()->incCurrentValueForOption(1, medal);
    EXPECT_EQ(hero()->rankData().maxMedals, Resource(ranks::commander, ranks::commander.medals()));
    EXPECT_EQ(hero()->converationDataMaxMedals(), 14);
    EXPECT_EQ(reloaded(ship, "ships")->hero()->currentRank, ranks::captain);

    // Medals may exceed the highest threshold. The rank keeps the real count of 999, and maxMedals
    // is empty because no rank follows.
    hero()->setCurrentValueForOption(999, medal);
    EXPECT_EQ(hero()->rankData().rank, Resource(ranks::admiral, 999));
    EXPECT_FALSE(hero()->rankData().maxMedals);
}

// Life set on the suit is the hero's own life, so either object reads the same number. Speed and
// armour belong to the suit and leave the hero's values alone.
TEST_F(Units, ASpacesuitSharesTheHerosLifeButKeepsItsSpeedAndArmour) {
    const auto suit = build("spacesuits", {.id = "1"});
    suit->setCurrentValueForOption(40, life);
    EXPECT_EQ(hero()->currentValue(life), 40);
    EXPECT_TRUE(suit->hasCurrentOption(life));
    // The hero's maximum of 100 less the current 40 leaves 60.
    EXPECT_EQ(suit->avaliableIncrementValueForOption(life), 60);

    onHand[food] = 7;
    // Life drops from 40 to 0, which sets off the hero's treatment; the 7 food on hand become 7
    // life.
    suit->incCurrentValueForOption(-40, life);
    EXPECT_EQ(suit->currentValue(life), 7) << "the hero is treated through the suit";

    suit->incCurrentValueForOption(1, speed);
    suit->incCurrentValueForOption(-1, armor);
    EXPECT_EQ(suit->currentValue(speed), 5);
    EXPECT_EQ(suit->currentValue(armor), 29);
    EXPECT_EQ(hero()->currentValue(speed), 1);

    // The suit object is still held here, but its life option goes away with the ship.
    ship.reset();
    EXPECT_FALSE(suit->hasCurrentOption(life));
}

TEST_F(Units, AWorkerSwapsAFullContainerForAnEmptyOneJustAsLarge) {
    auto worker = build<GameUnitDroidWorker>("workers", {.id = "1"});
    // For capacity the worker hands out its container as the object to upgrade, which is why
    // unloadContainer() later returns this same pointer.
    const auto first = worker->selfUpdateObjectForType(capacity);
    first->finishUpdateForOptionType(capacity);
    first->finishUpdateConverter(capacity, 18);
    first->setCurrentValueForOption(9, fullness);
    EXPECT_EQ(reloaded(worker)->containerStandart()->currentValue(fullness), 9);

    EXPECT_EQ(worker->unloadContainer(), first);
    // Saving and loading shows that the replacement is stored too: it is empty, yet keeps the
    // upgraded capacity of 18 and its level 2.
    worker = reloaded(worker);
    EXPECT_EQ(worker->containerStandart()->currentValue(fullness), 0);
    EXPECT_EQ(worker->containerStandart()->maxValue(capacity), 18);
    EXPECT_EQ(worker->containerStandart()->defaultOptionsIndexForOption(capacity), 2);
}

TEST_F(Units, MissingWeaponsAndContainersAreSkipped) {
    EXPECT_EQ(build<GameUnit>("soldiers", {.id = "3"})->countOfWeaponStandart(), 2);
    const auto unarmed = build<GameUnit>("soldiers", {.id = "12"});
    EXPECT_FALSE(unarmed->weaponSpecial()) << "special weapons need standard ones";
    EXPECT_FALSE(unarmed->selfUpdateObjectForType(damage));
    // No expectation follows, because it is enough that cleaning copes with a soldier who has no
    // weapons.
    unarmed->nanoClean();

    const auto emptyHanded = build<GameUnitDroidWorker>("workers", {.id = "2"});
    EXPECT_FALSE(emptyHanded->selfUpdateObjectForType(capacity));
    EXPECT_FALSE(emptyHanded->unloadContainer());
}

TEST_F(Units, NanoCleaningUndoesImplantsButNotTheHerosCareer) {
    const auto soldier = build<GameUnit>("soldiers", {.id = "3"});
    // Taken before any implant, so that the whole saved record can be compared after the cleaning,
    // weapon and installed details included.
    const Record asNew = soldier->dataForSave();
    soldier->finishUpdateConverter(armor, 70);
    soldier->weaponStandart()->finishUpdateConverter(damage, "30~40");
    soldier->addInstalledDetail({"1", "2"});
    EXPECT_TRUE(reloaded(soldier)->hasInstalledDetail({"1", "2"}));
    soldier->nanoClean();
    EXPECT_EQ(soldier->dataForSave(), asNew);
    EXPECT_EQ(soldier->maxValue(armor), 50);

    hero()->finishUpdateConverter(life, 150);
    hero()->setCurrentValueForOption(3, updatemedal);
    // Ten wins earn one medal and level 2. Cleaning resets the life maximum and the update medals
    // but must leave these two.
    hero()->setCurrentValueForOption(10, missions::winBattles);
    hero()->nanoClean();
    EXPECT_EQ(hero()->maxValue(life), 100);
    EXPECT_EQ(hero()->currentValue(updatemedal), 0);
    EXPECT_EQ(hero()->currentValue(medal), 1);
    EXPECT_EQ(levelOf(missions::winBattles), 2);
}

TEST_F(Units, ADroidIsPicturedByItsRigOnceItIsBroken) {
    const auto medic = build<GameUnit>("soldiers", {.id = "3"});
    EXPECT_EQ(medic->converterViewParams().avatarPath,
              "GameResources/interface/shop/shop-machinery-soldier-3@2x.png");
    // Armour at zero is what counts as broken: the picture changes from an avatar file to a rig.
    medic->setCurrentValueForOption(0, armor);
    const ObjectPicture wreck = medic->converterViewParams();
    EXPECT_EQ(wreck.rig.value().fileName, "GameResources/units/soldiers/26/");
    EXPECT_EQ(wreck.rig->rigVersion, "3.8");
    EXPECT_FLOAT_EQ(wreck.rigScale, 0.3f);

    EXPECT_EQ(medic->attackAnimationType(2), "repair");
    EXPECT_EQ(medic->attackAnimationType(3), "attack1");
    EXPECT_EQ(medic->infoOptions().at(1), hill);
}

// This creature has life but no armour, so its list ends with life and no repair button is
// offered.
TEST_F(Units, ACreatureListsOnlyTheHealthThatItHasAndMovesAtItsOwnPace) {
    const auto creature = build("polzun", {.id = "1"});
    EXPECT_THAT(creature->infoOptions(),
                ElementsAre(speed, response, accuracy, damage, shootsCount, attackDistance, life));
    EXPECT_FALSE(creature->infoViewParams().showRepairButton);
    EXPECT_EQ(creature->rigData().timeScaleFor(unitAnimations::walk2), 1.6f);
    EXPECT_EQ(creature->rigData().timeScaleFor(unitAnimations::death), 0.9f);
    // Idle takes a new time scale on each call, unlike walking and death, so two reads in a row
    // differ.
    EXPECT_NE(creature->rigData().timeScaleFor(unitAnimations::idle),
              creature->rigData().timeScaleFor(unitAnimations::idle));
}

} // namespace
} // namespace orbivane
