/*
 * Tests the ship window's rules for repairs, upgrades and hurrying an upgrade, without drawing
 * anything. The fixture opens a window whose callbacks write short reports, so a test can compare
 * the order in which dialogs, starts and finishes come. Amounts of resources and progress are read
 * from the game itself, partly after a kill and a launch. Prices are negative amounts, so they are
 * added to what is held.
 */
#include "GameViews/Ship/ShipViewModel.hpp"

#include "support/game/TestGame.hpp"

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts the points from the maximum, not from the present value, so a second call sets the damage
// anew instead of adding to it.
void wound(GameObject& object, ResourceType option, double points) {
    object.setCurrentValueForOption(object.maxValue(option) - points, option);
}

class ShipWindowTest : public GameTest {
protected:
    ShipWindowTest() { open(); }

    // Replaces the window by a new one, as closing and opening it would. The reports are kept, so
    // one list can cover several windows.
    void open() {
        window = std::make_unique<ShipViewModel>();
        window->navigate = [this](const ShowRequest& request) {
            const Record& quest = request.data.gameEvent->data();
            reports.push_back("dialog " + quest["dialogId"].textOr("") + "/" +
                              quest["conversationId"].textOr(""));
        };
        window->onStart = [this](const OptionCard& card) {
            reports.push_back("start " + std::string(card.option.name()));
        };
        window->onFinish = [this] { reports.emplace_back("finish"); };
        // Comes after the callbacks are set, since it reports an upgrade that is already running
        // or has ended.
        window->checkForActiveProgressEvent();
    }
    // Cards are found by their place in the list, 0 for the capacity and 2 for the hull, and
    // fetched anew on every call so that they fit the current ship.
    OptionCard capacity() { return window->optionsArray()[0]; }
    OptionCard hull() { return window->optionsArray()[2]; }
    GameObject& soldier() { return *stock().objects(lists::soldiers).front(); }

    std::unique_ptr<ShipViewModel> window;
    std::vector<std::string> reports;
};

TEST_F(ShipWindowTest, RepairAllMendsEverythingAndSurvivesAKilledProcess) {
    EXPECT_THAT(window->doRepairAllPrices(), IsEmpty());
    wound(stock(), features::armor, 10);
    wound(soldier(), features::armor, 7);
    wound(hero(), features::life, 5);
    wound(*give(lists::partners, {.id = "2", .classKey = "gray"}), features::life, 3);
    setAmount(features::metals, 50);
    setAmount(features::food, 50);

    const Resources prices = window->doRepairAllPrices();
    // A point costs one of its resource: 10 for the hull and 7 for the soldier make 17 metals, 5
    // for the captain and 3 for the partner make 8 food.
    EXPECT_EQ(prices, (Resources{{features::metals, -17}, {features::food, -8}}));
    window->doRepairAll(prices);
    EXPECT_EQ(announced.resourceResults.back().resources, prices);

    // The kill follows at once, with no time run, so the repair must already have been saved.
    window.reset();
    kill();
    launch();
    open();
    EXPECT_THAT(window->doRepairAllPrices(), IsEmpty());
    EXPECT_EQ(amount(features::metals), 33);
    EXPECT_EQ(hero().currentValue(missions::healLife), 8);
}

TEST_F(ShipWindowTest, RepairAllCapsAUnitsShareButNotTheHulls) {
    wound(soldier(), features::armor, 20);
    setAmount(features::metals, 8);
    // The soldier lacks 20 points with only 8 metals held. The price stops at those 8, yet the
    // soldier is mended completely.
    window->doRepairAll(window->doRepairAllPrices());
    EXPECT_EQ(missingPoints(soldier(), features::armor), 0);
    EXPECT_EQ(amount(features::metals), 0);

    wound(stock(), features::armor, 30);
    setAmount(features::metals, 20);
    // The hull gets no such discount here: 20 metals for 30 points lead to a dialog, and neither
    // armour nor metals change.
    window->doRepairAll(window->doRepairAllPrices());
    EXPECT_EQ(missingPoints(stock(), features::armor), 30);
    EXPECT_EQ(amount(features::metals), 20);
    EXPECT_THAT(reports, ElementsAre("finish", "dialog 27/4"));
}

TEST_F(ShipWindowTest, AHullRepairGoesAsFarAsTheMetalsDo) {
    struct Case {
        double dent, metals, dentLeft, metalsLeft;
        CardOffer nextOffer;
    };
    for (const Case& step :
         {Case{30, 20, 10, 0, CardOffer::repair}, Case{30, 0, 30, 0, CardOffer::repair},
          Case{30, 50, 0, 20, CardOffer::upgrade}, Case{30.4, 50, 0, 20, CardOffer::upgrade}}) {
        wound(stock(), features::armor, step.dent);
        setAmount(features::metals, step.metals);
        window->doRepairForOption(hull(), hull().info().repairPriceData());
        EXPECT_EQ(stock().avaliableIncrementValueForOption(features::armor), step.dentLeft);
        EXPECT_EQ(amount(features::metals), step.metalsLeft);
        EXPECT_EQ(window->offerOf(hull()), step.nextOffer);
    }
}

TEST_F(ShipWindowTest, AnUpgradeOutlivesItsWindowAndIsFollowedByTheNext) {
    setAmount(features::metals, 200);
    setAmount(features::minerals, 50);
    const double foodCap = model().mainResourceCap(features::food);
    // Price and time are taken before the upgrade starts, while they still belong to the present
    // level.
    const InfoOption option = capacity().info();
    const double price = amountOf(option.updatePriceData(), features::metals);
    const int seconds = option.updateTimeData();

    window->doShipUpdateForOption(capacity());
    // Refused while the first upgrade runs, so only one price is taken.
    window->doShipUpdateForOption(hull());
    EXPECT_EQ(amount(features::metals), 200 + price) << "one upgrade at a time";

    window.reset();
    run(2s);
    // The new window finds the upgrade still running and reports its start again, hence two starts
    // before the finish.
    open();
    skip(std::chrono::seconds(seconds));
    run(2s);
    EXPECT_THAT(reports, ElementsAre("start metals", "start metals", "finish"));
    EXPECT_EQ(option.currentOptionLevel(), 2);
    EXPECT_GT(model().mainResourceCap(features::food), foodCap);
}

TEST_F(ShipWindowTest, AnUpgradeWithoutATimeEndsAtOnceWithoutAStart) {
    model().events.addEvent(
        GameEvent::createJob(EventType::upgrade, stock(), 0,
                             Record::map({{"optionName", "armor"}, {"action", "update"}})));
    // The fixture's own window may already have reported something about this job; only the new
    // window's reports count.
    reports.clear();
    open();
    EXPECT_THAT(reports, ElementsAre("finish"));
    EXPECT_EQ(hull().info().currentOptionLevel(), 2);
    EXPECT_FALSE(window->isUpgrading());
}

TEST_F(ShipWindowTest, ASpeedUpIsPaidForOrRefused) {
    setAmount(features::metals, 200);
    setAmount(features::minerals, 50);
    window->doForceUpdateForOption();
    EXPECT_EQ(amount(features::minerals), 50) << "nothing runs";

    // Worked out before the upgrade starts. No game time passes until the hurry, so the full time
    // is still left and this price holds.
    const Resources price = forcePricesAtSeconds(hull().info().updateTimeData());
    window->doShipUpdateForOption(hull());
    setAmount(features::minerals, 1);
    // One mineral is too little: a dialog opens and the upgrade goes on.
    window->doForceUpdateForOption();
    EXPECT_TRUE(window->isUpgrading());

    setAmount(features::minerals, 40);
    window->doForceUpdateForOption();
    EXPECT_THAT(reports, ElementsAre("start armor", "dialog 27/5", "finish"));
    // The first finished upgrade is a mission level worth 5.
    EXPECT_EQ(amount(features::minerals), 40 + amountOf(price, features::minerals) + 5);
    EXPECT_EQ(hull().info().currentOptionLevel(), 2);
}

TEST_F(ShipWindowTest, RepairsTheShipThatWasBoughtMeanwhile) {
    // The window is older than the ship, so it must look up the current ship instead of holding on
    // to the one it opened with.
    ASSERT_TRUE(model().changeShip("3"));
    wound(stock(), features::armor, 10);
    setAmount(features::metals, 50);
    window->doRepairForOption(hull(), hull().info().repairPriceData());
    EXPECT_EQ(missingPoints(stock(), features::armor), 0);
}

} // namespace
} // namespace orbivane
