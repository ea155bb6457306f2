/*
 * Checks the timed jobs on the ship's things: upgrades, implants, containers, demounting, repairs
 * and thawing. A test starts a job with its outcome written as JSON, lets it run out while the
 * game is closed, and looks at the state after the launch. Upgrades, implants and containers take
 * effect by themselves when the time is up. The other converter jobs wait finished until collect
 * takes them off the list and the matching doEnd method is called.
 */
#include "BusinessLayer/GameObjects/GameResources/GameWeapon.hpp"
#include "GameModel/Helpers.hpp"

namespace orbivane {
namespace {

using features::armor;

class JobsTest : public GameTest {
protected:
    // The results are fixed when the job begins; which keys they need depends on its type. The job
    // lasts 60 seconds.
    std::shared_ptr<GameEvent> start(EventType type, const GameObject& target,
                                     const char* results) {
        auto job = GameEvent::createJob(type, target, 60, json(results));
        model().events.addEvent(job)->start();
        return job;
    }

    /// Lets the time pass with the game closed, so that the job must find its target in the save.
    void waitForJobs() {
        // The kill drops what is unsaved, so objects just given to the ship have to be written
        // first.
        model().saveShip();
        kill();
        // One second more than a job lasts.
        skip(61s);
        launch();
    }

    /// The finished job, as the converter takes it off the list.
    std::shared_ptr<GameEvent> collect(EventType type) {
        // Throws if there is no such job. The returned pointer keeps the job alive after it has
        // left the list, for the doEnd call.
        auto job = model().events.eventsOfType(type).at(0);
        EXPECT_TRUE(job->finished());
        job->setChecked();
        model().events.checkFinishedEventsAndNotify();
        EXPECT_TRUE(model().events.eventsOfType(type).empty());
        return job;
    }

    GameObject& first(ResourceType list) { return *stock().objects(list).at(0); }
};

TEST_F(JobsTest, AnUpgradeRaisesAModuleOrTheGunByOneLevel) {
    start(EventType::upgrade, stock(), R"({"optionName": "armor", "action": "update"})");
    start(EventType::upgrade, *ship().weaponStandart(),
          R"({"optionName": "damage", "action": "update"})");
    waitForJobs();
    EXPECT_EQ(announced.battleResults.at(0).title, LOC("main.updateCompleted"));
    // Launching once more shows that the new levels were saved and are not raised a second time:
    // two jobs, two levels, two updates counted.
    kill();
    launch();
    EXPECT_EQ(stock().defaultOptionsIndexForOption(armor), 2);
    EXPECT_EQ(ship().weaponStandart()->defaultOptionsIndexForOption(features::damage), 2);
    EXPECT_EQ(hero().currentValue(missions::doneUpdates), 2);
}

TEST_F(JobsTest, AnImplantReachesTheHeroAndPartnersOfAnyKind) {
    const auto bear = give(lists::partners, {.id = "1", .classKey = "bears"});
    const auto tonic = give(lists::components, {.id = "9", .typeId = "2"});
    const auto plating = give(lists::components, {.id = "1", .typeId = "3"});
    // The expected values are worked out before the jobs run. Life from a component is added as it
    // is, while armor is a percentage: 20 would multiply the bear's armor by 1.2.
    const double life = hero().maxValue(features::life) + tonic->currentValue(features::life);
    const double medals = tonic->currentValue(features::medal);
    const double plated = bear->maxValue(armor) * (1 + plating->currentValue(armor) / 100);
    start(EventType::upgradeConverter, hero(), R"({"component": {"id": "9", "typeId": "2"}})");
    start(EventType::upgradeConverter, *bear, R"({"component": {"id": "1", "typeId": "3"}})");
    waitForJobs();

    EXPECT_EQ(hero().maxValue(features::life), life);
    EXPECT_EQ(hero().currentValue(features::updatemedal), medals);
    // A bear without armor would satisfy the comparison below whatever the job did. The tolerance
    // of 1 leaves room for rounding.
    ASSERT_GT(plated, 0);
    // Looked up again, because the launch loads the partners anew and the bear above belongs to
    // the closed game.
    EXPECT_NEAR(first(lists::partners).maxValue(armor), plated, 1);
}

TEST_F(JobsTest, AComponentWithoutAFeatureChangesNothing) {
    start(EventType::upgradeConverter, first(lists::soldiers),
          R"({"component": {"id": "16", "typeId": "1"}})");
    waitForJobs();
    // The job ends like the others but does not count as an update.
    EXPECT_EQ(hero().currentValue(missions::doneUpdates), 0);
}

TEST_F(JobsTest, AContainerPaysOnlyWhileItIsStillInTheHoldAndTellsWhatFoundNoRoom) {
    const char* ore =
        R"({"resources": [{"t": "metals", "value": 30}, {"t": "food", "value": 20}]})";
    start(EventType::containerConverter, *give(lists::containers, {.id = "1", .typeId = "1"}), ore);
    const auto sold = give(lists::containers, {.id = "1", .typeId = "1"});
    start(EventType::containerConverter, *sold, ore);
    // The job outlives its container: it still runs out, but finds nothing in the hold to open and
    // pays nothing.
    stock().removeObject(*sold);
    const double foodCap = model().mainResourceCap(features::food);
    // Leaves room for 5 of the 20 food, so 15 must be told as overflow.
    setAmount(features::food, foodCap - 5);
    waitForJobs();

    // 120 at the start and 30 from one container; a payment for the sold one would make it 180.
    EXPECT_EQ(amount(features::metals), 150);
    EXPECT_EQ(amount(features::food), foodCap);
    EXPECT_TRUE(stock().objects(lists::containers).empty());
    ASSERT_EQ(announced.resourceResults.size(), 1u);
    const ResultInfo& made = announced.resourceResults[0];
    EXPECT_EQ(made.title, LOC("converter.container.done"));
    EXPECT_EQ(made.resources, (Resources{{features::metals, 30}, {features::food, 5}}));
    EXPECT_EQ(made.overflow, (Resources{{features::food, 15}}));
    EXPECT_EQ(made.overflowTitle, LOC("main.noRoomFor"));
}

TEST_F(JobsTest, ADemountYieldsItsLootWhenCollectedAndDrainsEnergyCells) {
    start(EventType::demountConverter, *give(lists::trophies, {.id = "1", .classKey = "soldiers"}),
          R"({"resources": [{"key": "metals", "value": 15}],
              "componentsData": [{"id": "19", "typeId": "1"}, {"id": "4", "typeId": "1"}]})");
    waitForJobs();
    // The job has run out, but its metals wait until it is collected.
    EXPECT_EQ(amount(features::metals), 120);

    setAmount(features::energy, 0);
    const auto job = collect(EventType::demountConverter);
    model().doEndDemountConverterEvent(*job);
    // Called twice on purpose: the loot is paid once, so 120 metals become 135 and not 150.
    model().doEndDemountConverterEvent(*job);
    EXPECT_EQ(amount(features::metals), 135);
    EXPECT_GT(amount(features::energy), 0);
    // Component 19 is turned into energy and does not reach the stock, yet both components count
    // for the mission.
    EXPECT_EQ(stock().objects(lists::components).size(), 1u);
    EXPECT_EQ(first(lists::components).id(), "4");
    EXPECT_EQ(hero().currentValue(missions::getComponents), 2);
}

TEST_F(JobsTest, ARepairedTrophyJoinsTheArmyWithTheValuesDecided) {
    const auto wreck = give(lists::trophies, {.id = "1", .classKey = "soldiers"});
    const double accuracy = wreck->maxValue(features::accuracy);
    // Lowered after its full value was read, so that the repair has something to restore.
    wreck->setCurrentValueForOption(0, features::accuracy);
    start(EventType::repairConverter, *wreck,
          R"({"resultFeatures": [{"optionName": "armor", "updateValue": "33"},
                                 {"optionName": "damage", "updateValue": "4~6"},
                                 {"optionName": "accuracy"}]})");
    waitForJobs();
    model().doEndRepairConverterEvent(*collect(EventType::repairConverter));

    EXPECT_TRUE(stock().objects(lists::trophies).empty());
    // The repaired soldier keeps the unique id of the wreck, though it moves to another list.
    const auto soldier = stock().findObject(wreck->uniqId(), lists::soldiers);
    ASSERT_TRUE(soldier);
    EXPECT_EQ(soldier->maxValue(armor), 33);
    // An entry without updateValue brings the feature back to its full value.
    EXPECT_EQ(soldier->currentValue(features::accuracy), accuracy);
    // The range "4~6" comes out as its middle, 5.
    EXPECT_EQ(soldier->selfUpdateObjectForType(features::damage)->maxValue(features::damage), 5);
}

TEST_F(JobsTest, AThawedCapsuleBecomesPartners) {
    start(EventType::unfreezeConverter, *give(lists::freezed, {.id = "1", .typeId = "1"}),
          R"({"resultCapacity": {"gray": [{"id": "23"}], "bears": [{"id": "1"}]}})");
    waitForJobs();
    model().doEndUnfreezeConverterEvent(*collect(EventType::unfreezeConverter));
    // Nothing is saved here by hand, so the partners must have been stored when the job was ended.
    kill();
    launch();
    // One gray and one bear from the capsule, both kept in the same list.
    EXPECT_EQ(stock().objects(lists::partners).size(), 2u);
    EXPECT_TRUE(stock().objects(lists::freezed).empty());
}

} // namespace
} // namespace orbivane
