/*
 * Drives the resource panel and the side menu of the current GameInterface with taps and steps of
 * the engine's clock, then checks what is in sight. The callbacks handed to both add the name or
 * key of what was tapped to one list, which the tests compare with the presses they expect.
 */
#include "GameUi/Panels/ResourcePanel.hpp"
#include "GameUi/Panels/SideMenu.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::gameui {
namespace {

using testing::ElementsAre;

class PanelsTest : public ScreenTest {
protected:
    void showMenuOf(ViewName view) {
        const PanelRow& row = *findPanelRow(view);
        menu.show({row.buttonsType, row.buttons,
                   [this](const SidePanelButton& button) { pressed.emplace_back(button.key); }});
    }

    /// How many frames the counter of food needs from 0 to that value.
    int framesToCount(int value) {
        panel.setResourceElement({.name = "food"});
        engine().step();
        panel.setResourceElement({.name = "food", .value = double(value), .animated = true});
        int frames = 0;
        // The limit ends the loop for a counter that never arrives: the result is then 1000, which
        // fails the test instead of hanging it.
        for (; panel.counter("food")->shownValue() != value && frames < 1000; ++frames)
            engine().step();
        return frames;
    }

    ResourcePanel& panel = GameInterface::current().resourcePanel();
    SideMenu& menu = GameInterface::current().sideMenu();
    std::vector<std::string> pressed;
};

TEST_F(PanelsTest, CountersFollowTheModelAndSlowDownTowardsTheirTarget) {
    model().incMainResources({{features::energy, -7}});
    run(3s);
    EXPECT_EQ(panel.counter("energy")->shownValue(), amount(features::energy));
    EXPECT_EQ(panel.counter("energy")->shownMax(), model().mainResourceCap(features::energy));

    // The way to 1000 is some 32 times as long as the way to 31 but takes about 4 times the
    // frames, so the step has to depend on the distance left.
    EXPECT_EQ(framesToCount(31), 30);
    EXPECT_EQ(framesToCount(1000), 122);
    EXPECT_EQ(framesToCount(-100), 57);
}

TEST_F(PanelsTest, TheResourcePanelComesBackWholeFromAnInterruptedHide) {
    panel.show({});
    panel.hide();
    run(50ms);
    panel.show([this](const std::string& name) { pressed.push_back(name); });
    panel.showFade(true);
    run(1s);
    EXPECT_EQ(panel.child(0).alpha, 1);
    tap("metals");
    EXPECT_THAT(pressed, ElementsAre("metals"));

    panel.hide();
    run(1s);
    EXPECT_EQ(shown("metals"), nullptr);
}

TEST_F(PanelsTest, TheSideMenuBuildsTheLatestColumnOnceTheOldOneHasLeft) {
    showMenuOf(views::panels::galaxy);
    run(1s);
    showMenuOf(views::panels::planet);
    // This tap falls while the columns change, and the list below holds just "system", so it must
    // not reach the handler.
    tap("menu");
    showMenuOf(views::panels::holes);
    run(1s);
    EXPECT_EQ(shown("menu"), nullptr);
    tap("system");
    EXPECT_THAT(pressed, ElementsAre("system"));

    showMenuOf(views::panels::galaxy);
    menu.hide();
    run(2s);
    EXPECT_FALSE(menu.isShowed());
}

TEST_F(PanelsTest, TheSideMenuTurnsBackWhenItIsShownWhileSlidingOut) {
    showMenuOf(views::panels::galaxy);
    run(1s);
    menu.hide();
    run(300ms);
    showMenuOf(views::panels::galaxy);
    run(1s);
    tap("ship");
    EXPECT_THAT(pressed, ElementsAre("ship"));
}

TEST_F(PanelsTest, ABadgeWaitsForItsButtonAndGoesWithAPress) {
    // The badge comes before there is a button to carry it, so the menu has to remember the key
    // until it builds a column with that button.
    menu.notifyButton("shop", true);
    showMenuOf(views::panels::galaxy);
    run(1s);
    EXPECT_TRUE(menu.hasBadge("shop"));
    EXPECT_FALSE(menu.hasBadge("ship"));
    tap("shop");
    EXPECT_FALSE(menu.hasBadge("shop"));
}

} // namespace
} // namespace orbivane::gameui
