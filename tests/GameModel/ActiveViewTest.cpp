/*
 * Checks which shared panels a view gets and what the back key does there. The tests hand
 * configurePanels a view, a fake screen and callbacks, then act as the player by calling the
 * handlers the fakes received or by pressing the key.
 */
#include "Engine/Engine.hpp"
#include "Engine/Native/Native.hpp"
#include "GameModel/Helpers.hpp"

namespace orbivane {
namespace {

struct FakeScreen final : Owner, ScreenHooks {
    engine::Lifetime lifetime() const override { return Owner::lifetime(); }
    void configurePanels() override {}
    bool hasWindow() const override { return isWindow; }
    bool manualOnPressClose() override { return isClosed = true; }
    // Records the answer it gives, so a refused key leaves isClosed false.
    bool sceneManualOnPressClose() override { return isClosed = takesKey; }

    bool isWindow = false;
    bool takesKey = false;
    bool isClosed = false;
};

class ActiveViewTest : public GameTest {
protected:
    // Android, because the back key raises its question there; ApplicationTest finds no alert
    // after it on Linux, macOS or iOS.
    ActiveViewTest() : GameTest({.platform = "android"}) {}

    FakePanel panel;
    FakeMenu menu;
};

TEST_F(ActiveViewTest, ThePanelsFollowTheScreenAndReportToIt) {
    FakeScreen map;
    std::vector<std::string> presses;
    model().configurePanels({
        .view = views::panels::holes,
        .scene = map,
        .resourcePanelCallback = [&](const std::string& name) { presses.push_back(name); },
        .sidePanelCallback = [&](const ShowRequest& wish) { presses.emplace_back(wish.view); },
    });
    // This view brings no scene or callbacks and leaves the earlier ones in place: the presses
    // below still reach the map's.
    model().configurePanels({.view = views::startBattle});
    ASSERT_TRUE(menu.column && panel.onpress && panel.hasFade);
    panel.onpress("food");
    for (const SidePanelButton& button : menu.column->buttons)
        menu.column->onpress(button);
    // The panel keeps its handler, but a callback whose scene has ended is not called, so metals
    // is missing from the list.
    map.endLifetime();
    panel.onpress("metals");
    EXPECT_THAT(presses, testing::ElementsAre("food", "doBackEvent", views::ship, views::shop));

    model().configurePanels({.view = views::ship});
    EXPECT_TRUE(!menu.column && panel.onpress && !panel.hasFade);
    panel.onpress("food");
    model().configurePanels({.view = views::dialog});
    EXPECT_FALSE(panel.onpress);
}

TEST_F(ActiveViewTest, TheBackKeyClosesWhatItMayAndOtherwiseAsksToLeave) {
    const struct {
        ViewName view;
        bool isWindow, takesKey, isGone, closes;
    } cases[] = {
        {views::converter, true, false, false, true},
        {views::characters, true, true, false, false},
        {views::startBattle, true, true, false, false},
        {views::menu, false, true, false, true},
        {views::battle, false, false, false, false},
        {views::converter, true, true, true, false},
    };
    for (const auto& [view, isWindow, takesKey, isGone, closes] : cases) {
        FakeScreen screen;
        screen.isWindow = isWindow;
        screen.takesKey = takesKey;
        model().configurePanels({.view = view, .scene = screen});
        // With its lifetime over, the screen is not asked to close although it would agree, and
        // the question comes up instead.
        if (isGone)
            screen.endLifetime();
        engine().pressKey("back");
        EXPECT_EQ(screen.isClosed, closes) << view;
        ASSERT_EQ(engine::native().currentAlert() == nullptr, closes) << view;
        // Answer 1 declines and clears the alert for the next case; answer 0, at the end, leaves
        // the game.
        if (!closes)
            engine::native().answerAlert(1);
    }
    EXPECT_FALSE(engine().isExitRequested());
    engine().pressKey("back");
    engine::native().answerAlert(0);
    EXPECT_TRUE(engine().isExitRequested());
}

} // namespace
} // namespace orbivane
