/*
 * Plays with a boarded ship: its modules, the hold, the energy timer and the gifts and demands
 * that dialogs make. Dialog items go through `apply` into the hold, and the results show in the
 * object lists and in the fixture's `log`. Timer tests let the runtime run and read the energy
 * that arrives in `onHand`. Ships on offer in the shop are built next to the one in play to show
 * where the two behave differently.
 */
#include "BusinessLayer/BaseObjects/BaseDialogs/BaseSpeech.hpp"
#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/ObjectsTest.hpp"

namespace orbivane {
namespace {

namespace stock = ResourceTypes::stock;

class Ship : public ObjectsTest {
protected:
    void SetUp() override { board(); }

    // Acts as a dialog result would. The call reports success even when nothing arrives or leaves,
    // so a test has to look at the hold or the log to learn what happened.
    void apply(const char* category, const char* key, const char* data) {
        const Record item = Record::map({{"key", key}, {"data", json(data)}});
        EXPECT_TRUE(ship->stock().manipulateWithData(SpeechItem(category, item)));
    }

    std::vector<std::string> heldIds(ResourceType list) {
        std::vector<std::string> ids;
        for (const auto& object : ship->stock().objects(list))
            ids.push_back(object->id());
        return ids;
    }

    // Empties the energy first, so the result is the gain of this one minute. The extra half
    // second keeps the minute's last tick clear of the end of the run.
    double energyMadeInAMinute() {
        onHand[features::energy] = 0;
        runtime.run(60.5s);
        return onHand[features::energy];
    }
};

TEST_F(Ship, TheJumperFollowsEveryChangeOfItsGeneration) {
    EXPECT_EQ(energyMadeInAMinute(), 2);
    // The upgrade of consumption also brings the generation to 3 a minute, and the running timer
    // has to take up the new rate.
    ship->jumper().finishUpdateForOptionType(features::consumption);
    EXPECT_EQ(energyMadeInAMinute(), 3);
    EXPECT_EQ(ship->jumper().currentValue(features::energy), 220);
    ship->jumper().incCurrentValueForOption(1, features::generate);
    EXPECT_EQ(energyMadeInAMinute(), 4);
    ship->jumper().setCurrentValueForOption(0, features::generate);
    EXPECT_EQ(energyMadeInAMinute(), 0);

    // The ship is saved with a generation of 0, but loading sets it back to the 3 of its level.
    ship = reloaded(ship, "ships");
    EXPECT_EQ(energyMadeInAMinute(), 3) << "a loaded jumper is topped up";
}

TEST_F(Ship, OnlyTheShipInPlayRunsTimers) {
    const auto offered = build<ShopGameShip>("shopships", {.id = "1"});
    const auto templateHero = build("persons", {.id = "1"});
    ship->stopTimers();
    // A change of generation sets the timer anew on a ship in play, and must not do so once the
    // timers have been stopped.
    ship->jumper().incCurrentValueForOption(1, features::generate);

    EXPECT_EQ(energyMadeInAMinute(), 0);
    // Energy came from the runtime's own timers; these seconds drive the ticks that objects
    // registered with the host, which the first check does not reach.
    passSeconds(3);
    EXPECT_EQ(hero()->currentValue(features::lifeTime), 0);
    EXPECT_EQ(templateHero->currentValue(features::lifeTime), 0);
}

TEST_F(Ship, TimeAwayPaysHalfTheEnergyAndAMineralAMinute) {
    ship->jumper().setCurrentValueForOption(3, features::generate);
    // With no minutes away nothing is paid, not even a rounded-up unit.
    ship->jumper().addIdledResources();
    EXPECT_EQ(onHand[features::energy], 0);

    minutesAway = 7;
    // 7 minutes at 3 a minute make 21, and half of that, 10.5, is rounded to 11. The minerals are
    // one a minute and are booked as shop income.
    ship->jumper().addIdledResources();
    EXPECT_EQ(onHand[features::energy], 11);
    EXPECT_EQ(onHand[features::minerals], 7);
    EXPECT_EQ(shopIncome, 7);
}

TEST_F(Ship, MoreRoomForMetalsRaisesAllThreeCapsButNotInTheShop) {
    ship->stock().finishUpdateForOptionType(features::metals);
    // One upgrade of the metals refreshes the panel for all three resources.
    EXPECT_THAT(refreshed, ElementsAre(features::metals, features::energy, features::food));
    // Metals end at 150, their last level, while the caps for energy and food have risen to 240
    // and 160.
    ship->stock().finishUpdateForOptionType(features::metals);
    EXPECT_EQ(ship->stock().currentValue(features::metals), 150);
    EXPECT_EQ(ship->jumper().currentValue(features::energy), 240);
    EXPECT_EQ(ship->apartments().currentValue(features::food), 160);

    const auto offered = build<ShopGameShip>("shopships", {.id = "1"});
    // On a ship on offer the same upgrade leaves the jumper at 200, so caps are raised together
    // only aboard the ship in play.
    offered->moduleWithType(ResourceTypes::ship::stock)
        ->finishUpdateForOptionType(features::metals);
    EXPECT_EQ(offered->moduleWithType(ResourceTypes::ship::jumper)->currentValue(features::energy),
              200);
    EXPECT_FALSE(offered->moduleWithType(ResourceTypes::ship::hangar));
}

TEST_F(Ship, AShipOnOfferAlsoReportsAnUpgradeOfItsJumper) {
    const auto offered = build<ShopGameShip>("shopships", {.id = "1"});
    // A ship, the module whose upgrade is running, and whether the ship names that event as its
    // active upgrade.
    struct Case {
        const ShipObject& ship;
        ResourceType module;
        bool reported;
    };
    const Case cases[] = {{*ship, ResourceTypes::ship::jumper, false},
                          {*ship, ResourceTypes::ship::stock, true},
                          {*offered, ResourceTypes::ship::jumper, true},
                          {*offered, ResourceTypes::ship::apartments, true},
                          {*offered, ResourceTypes::ship::converter, false}};
    for (const Case& each : cases) {
        // Replaces the whole list, so each case sees a single event, tied to its own module by
        // `createJob`.
        eventList = {GameEvent::createJob(EventType::upgrade,
                                          *each.ship.moduleWithType(each.module), 60,
                                          Record::map({{"optionName", "energy"}}))};
        EXPECT_EQ(each.ship.checkActiveEvents().upgradeEvent == eventList.front(), each.reported)
            << each.ship.unitType().name() << " " << each.module.name();
    }
}

TEST_F(Ship, TheQuartersAnswerForTheHeroWhereHeHasTheOption) {
    // The quarters have no such skill of their own to change; the call passes through to the hero.
    EXPECT_TRUE(ship->apartments().incCurrentValueForOption(3, ResourceTypes::characters::smart));
    EXPECT_EQ(hero()->currentValue(ResourceTypes::characters::smart), 3);
    EXPECT_EQ(ship->apartments().currentValue(features::life), 100);
    EXPECT_EQ(ship->apartments().currentValue(features::armor), 10);
}

TEST_F(Ship, AContainerFillsPastItsCapacityAndIsRefusedWhileEmpty) {
    const auto container = build<GameContainer>("containers", {.id = "1", .typeId = "1"});
    // The same container is refused while empty and accepted at the end, once it holds ore.
    EXPECT_FALSE(ship->stock().addObjectForOption(container, stock::containers));

    const auto stone = build<GameOre>("ore", {.id = "stones", .typeId = "3"});
    EXPECT_TRUE(container->addGameOre(*build<GameOre>("ore", {.id = "flora", .typeId = "7"})));
    EXPECT_TRUE(container->addGameOre(*stone));
    // The container holds 10, but room is checked before the piece goes in: there is some left, so
    // this stone is taken and the total reaches 13. The next one finds it full.
    EXPECT_TRUE(container->addGameOre(*stone));
    EXPECT_FALSE(container->addGameOre(*stone));
    EXPECT_EQ(container->currentValue(features::fullness), 13);
    EXPECT_DOUBLE_EQ(container->currentValue(features::metals), 1.05);
    EXPECT_TRUE(ship->stock().addObjectForOption(container, stock::containers));
}

TEST_F(Ship, RemovalNeedsTheVeryObjectExceptAmongImplants) {
    GameModuleStock& hold = ship->stock();
    const auto trophy = build("soldiers", {.id = "7"});
    hold.addObjectForOption(trophy, stock::trophies);
    // Another soldier with the same id is not the same object, and the right object is not found
    // in a list that it is not in.
    EXPECT_FALSE(hold.removeObject(*build("soldiers", {.id = "7"})));
    EXPECT_FALSE(hold.removeObject(*trophy, stock::soldiers));
    EXPECT_EQ(hold.findObject(trophy->uniqId()), trophy);
    EXPECT_TRUE(hold.removeObject(*trophy));
    EXPECT_FALSE(hold.isObject(*trophy));

    const ObjectData implant{.id = "1", .typeId = "2"};
    const auto later = build("components", implant);
    hold.addObjectForOption(build("components", implant), stock::components);
    hold.addObjectForOption(later, stock::components);
    // Implants of the same id and type are interchangeable: asked to remove `later`, the hold
    // gives up the first match and `later` stays.
    EXPECT_TRUE(hold.removeObject(*later));
    EXPECT_THAT(hold.objects(stock::components), ElementsAre(later));
}

TEST_F(Ship, ADialogTakesTheLowestIdAndSortsTheRest) {
    // A demand on an empty hold is accepted and does nothing.
    apply("stock", "soldiers", R"({"value": "-"})");
    for (const char* id : {"prototype", "12", "3", "7"})
        ship->stock().addObjectForOption(build("soldiers", {.id = id}), stock::soldiers);
    apply("stock", "soldiers", R"({"value": "-"})");
    // The lowest id, 3, is gone. The rest are ordered as numbers, since text order would put "12"
    // before "7", and an id that is no number comes last.
    EXPECT_THAT(heldIds(stock::soldiers), ElementsAre("7", "12", "prototype"));
}

TEST_F(Ship, ADialogAnnouncesOnlyTheGiftsThatArrive) {
    apply("stock", "soldiers", R"({"value": 7})");
    apply("stock", "soldiers", R"({"value": 99})");
    apply("stock", "containers", R"({"value": 1})");
    apply("stock", "components", R"({"id": "1", "typeId": "2"})");
    // Four gifts were applied and two arrived. Soldier 99 and the container given without a
    // `typeId` are dropped in silence, and an implant has a message of its own.
    EXPECT_THAT(log, ElementsAre("ship.stockAdded: soldier_7_name!",
                                 "main.implant apartment.stockAdded (apartments.implants)!"));
    EXPECT_THAT(heldIds(stock::containers), IsEmpty());

    // `value` is the id of the reagent here, not an amount. With `typeId` 2 its crash is 9, and
    // without one it is 5.
    apply("stock", "reagents", R"({"value": 2, "typeId": 2})");
    apply("stock", "reagents", R"({"value": 2})");
    EXPECT_EQ(ship->stock().objects(stock::reagents).at(0)->currentValue(features::crash), 9);
    EXPECT_EQ(ship->stock().objects(stock::reagents).at(1)->currentValue(features::crash), 5);
}

TEST_F(Ship, EveryThingThatComesAboardIsAnnouncedByItsName) {
    apply("stock", "freezed", R"({"value": "1", "typeId": "freezeKontainer_1"})");
    apply("stock", "reagents", R"({"value": "2", "typeId": "1"})");
    EXPECT_THAT(log, ElementsAre("ship.stockAdded: stock.detail.capsule!",
                                 "ship.stockAdded: shop.pack.yeast!"));
    // Put straight into the list, which `objects` hands out for changing, so that the name can be
    // read without a dialog.
    ship->stock()
        .objects(stock::containers)
        .push_back(objects.gameUnit({.id = "1", .typeId = "1"}, "containers"));
    EXPECT_EQ(ship->stock().objects(stock::containers).at(0)->name(), "main.container");
}

TEST_F(Ship, ElementsComeInSeparateStacksAndLeaveOneByOne) {
    // A reference to the hold's own list, so the checks below see each later change.
    const ObjectList& held = ship->stock().objects(stock::elements);
    apply("elements", "egg", R"({"value": 2, "typeId": "1"})");
    apply("elements", "egg", R"({"value": 5, "typeId": "1"})");
    // Takes one piece from the first matching stack, 2 down to 1. The next demand names a type
    // that is not held and changes nothing.
    apply("elements", "egg", R"({"value": "-", "typeId": "1"})");
    apply("elements", "egg", R"({"value": "-", "typeId": "2"})");
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->description(), "elements_egg_1_dscrp 1");

    // The last piece of the first stack goes and the stack with it, leaving the untouched one of
    // 5.
    apply("elements", "egg", R"({"value": "-", "typeId": "1"})");
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->currentValue(features::capacity), 5);
}

} // namespace
} // namespace orbivane
