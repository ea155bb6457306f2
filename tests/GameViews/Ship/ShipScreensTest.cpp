/*
 * Opens the ship's windows in the running engine and taps through them as a player would. The
 * tests concern what lies between windows: prices after a visit to the shop, an upgrade whose
 * window has gone, doors tapped in quick succession, and links that lead straight to an inner
 * view. Simulated time has to be run after opening a view, or its nodes may not be ready to tap.
 */
#include "BusinessLayer/GameObjects/GameEvents/GameEvent.hpp"
#include "Engine/Widgets/ScrollView.hpp"
#include "GameUi/Navigation/Overlay.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;

class ShipScreensTest : public ScreenTest {
protected:
    void open(ViewName view, ViewData data = {}) {
        gameui::showView(view, std::move(data));
        run(1s);
    }
    // Taps without letting time pass, so two touches in a row fall into the same moment.
    void touch(const std::string& name) { engine().tap(shown(name)->stageBounds().center()); }
    static ViewName top() { return gameui::topScreen()->viewName(); }
};

TEST_F(ShipScreensTest, ARepairIsPricedAnewAfterTheShop) {
    // The hull lacks 31 points but only 7 metals are held, so the card first asks for 7. With 100
    // metals it must ask for the full 31, which leaves 69.
    stock().incCurrentValueForOption(-31, features::armor);
    setAmount(features::metals, 7);
    onBlankScene();
    open(views::ship);
    EXPECT_TRUE(shows("-7"));

    gameui::topScreen()->showShop({.key = "resources"});
    run(1s);
    setAmount(features::metals, 100);
    tap("close");
    EXPECT_FALSE(shows("-7"));
    tap("repair-armor");
    EXPECT_EQ(amount(features::metals), 69);
}

TEST_F(ShipScreensTest, AnUpgradeEndsSafelyAfterASceneChangeTookTheWindow) {
    setAmount(features::metals, 200);
    setAmount(features::minerals, 50);
    onBlankScene();
    open(views::ship);
    tap("upgrade-armor");
    ASSERT_TRUE(shown("speedUp"));

    // The window that started the upgrade is gone when the hour passes, so its end must not depend
    // on that window.
    open(views::shipInside);
    skip(1h);
    // The skipped hour makes the upgrade due; these two seconds let the game act on it.
    run(2s);
    EXPECT_EQ(stock().defaultOptionsIndexForOption(features::armor), 2);
}

TEST_F(ShipScreensTest, AUnitsRunningUpgradeTakesThePlaceOfItsCards) {
    const auto unit = give(lists::soldiers, {.id = "1"});
    unit->setCurrentValueForOption(0, features::armor);
    // The job is added straight to the events, without a tap, so the window has to find it when it
    // opens.
    model().events.addEvent(GameEvent::createJob(EventType::upgrade, *unit, 61,
                                                 Record::map({{"optionName", "armor"}})));
    setAmount(features::minerals, 10);
    onBlankScene();
    open(views::info, {.unit = unit});
    shot("unit-upgrade");
    EXPECT_FALSE(shown("trash"));
    // Armour is at 0 and would otherwise call for a repair; the running upgrade hides that card
    // too.
    EXPECT_FALSE(shown("repair-armor"));

    tap("speedUp");
    // The hurry costs 2, and the first finished upgrade is a mission level worth 5.
    EXPECT_EQ(amount(features::minerals), 8 + 5);
    EXPECT_TRUE(shown("trash"));
}

TEST_F(ShipScreensTest, EveryCardOfAUnitShowsWhole) {
    const auto unit = give(lists::soldiers, {.id = "9"});
    // A unit without armour needs a repair card, one of the cards that must fit.
    unit->setCurrentValueForOption(0, features::armor);
    onBlankScene();
    open(views::info, {.unit = unit});
    const auto& row = dynamic_cast<const engine::ScrollView&>(*shown("cards"));
    const Bounds room = row.stageBounds();
    const std::vector<Node*> cards = row.content().children();
    // Keeps the loop below from passing on an empty or nearly empty row.
    ASSERT_GE(cards.size(), 5u);
    for (const Node* card : cards) {
        const Bounds place = card->stageBounds();
        // Two opposite corners inside the row mean that the whole rectangle is inside.
        EXPECT_TRUE(room.contains(place.pointAt(anchors::topLeft)) &&
                    room.contains(place.pointAt(anchors::bottomRight)))
            << "a card from " << place.left << " to " << place.right << " in a row to "
            << room.right;
    }
}

TEST_F(ShipScreensTest, OneDoorOpensAtATimeAndNoneOnceTheDeckIsLeft) {
    open(views::shipInside);
    // The second touch comes while the first door is still opening. It must be dropped, not
    // queued, so the converter is not found even a second later.
    touch("hold");
    touch("converter");
    run(1s);
    EXPECT_EQ(top(), views::stockDetail);
    EXPECT_FALSE(gameui::findScreen(views::converter));

    tap("close");
    run(2s);
    touch("hold");
    // The deck is left before the door has opened. The delayed opening must not then put a view
    // over the new scene.
    onBlankScene();
    run(3s);
    EXPECT_EQ(top(), blankScene);
}

TEST_F(ShipScreensTest, ADeepLinkOpensTheConverterOnItsObject) {
    const auto container = give(lists::containers, {.id = "1", .typeId = "1"});
    open(views::shipInside, {.object = container, .selectedShipDetail = views::converter});
    ASSERT_EQ(top(), views::converter);
    EXPECT_EQ(gameui::topScreen()->params().object, container);
    // The link went through the deck, so closing the converter ends there.
    tap("close");
    run(1s);
    EXPECT_TRUE(shown("galaxy"));
}

} // namespace
} // namespace orbivane
