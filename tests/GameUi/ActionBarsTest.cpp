/*
 * Drives the three kinds of bottom bar, for a planet system, a planet and a landing site, by
 * tapping their named controls and comparing what their callbacks report. The fixture puts the
 * bars into one group, map, and looks controls up there by name. Game time moves only through run,
 * so the order of presses and waits decides what each check sees.
 */
#include "GameUi/ActionBars.hpp"

#include "Engine/Engine.hpp"
#include "GameUi/Prices.hpp"
#include "GameUi/TimePanel.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane::gameui {
namespace {

using ::testing::ElementsAre;

const Resources directRoute{{features::seconds, 10}, {features::energy, -5}, {features::crash, 30}};
const Resources safeRoute{{features::seconds, 10}, {features::energy, -10}};

class ActionBarsTest : public GameTest {
protected:
    // Empties the group first, so that a later lookup of "action" or "close" cannot find a control
    // of the previous bar.
    ActionBar& jumpTo(const char* system) {
        map.clear();
        auto& bar = showPlanetSystemInfoWindow(
            {.group = map,
             .planetSystemId = system,
             .descriptionText = "A quiet star.",
             .tripPrice = directRoute,
             .onstartfly = [this](bool confirmed) { answers.push_back(confirmed); }});
        run(400ms);
        return bar;
    }
    // An absent control and a hidden one both count as not offered.
    bool offers(const char* control) {
        return map.find(control) != nullptr && map.find(control)->isInSight();
    }
    // A failed ASSERT_TRUE leaves this helper before the lookup result is used, but the calling
    // test goes on with its next line.
    void press(const char* control) {
        ASSERT_TRUE(offers(control)) << control;
        engine().tap(map.find(control)->toStage());
        run(400ms);
    }

    Group& map = engine().stage().add<Group>();
    // Keeps growing across several jumpTo calls in one test, which is why closing one bar and
    // flying from the next gives false, then true.
    std::vector<bool> answers;
};

TEST_F(ActionBarsTest, TheLastSystemNeedsTenVisits) {
    hero().setCurrentValueForOption(9, missions::visitPlanetSystems);
    jumpTo("12");
    EXPECT_FALSE(offers("action"));
    press("close");

    hero().setCurrentValueForOption(10, missions::visitPlanetSystems);
    jumpTo("12");
    press("action");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(ActionBarsTest, AJumpCountsDownAndCannotBeCalledOff) {
    ActionBar& bar = jumpTo("2");
    // The cast to a reference throws if "action" is not a PriceButton, so the test stops there
    // instead of reading a wrong type.
    const auto& price = dynamic_cast<PriceButton&>(*map.find("action")).price();
    EXPECT_TRUE(price.find(features::energy));
    EXPECT_FALSE(price.find(features::seconds));

    press("action");
    EXPECT_FALSE(offers("description"));
    bar.startProgress();
    bar.updateProgress(7);
    // Once the countdown runs, this close must add no second answer; the list still holds just the
    // true from the press.
    bar.manualOnPressClose();
    EXPECT_FALSE(offers("action") || offers("close"));
    EXPECT_THAT(answers, ElementsAre(true));

    std::string digits;
    bar.walk([&](Node& node) {
        if (const auto* panel = dynamic_cast<TimePanel*>(&node))
            digits = panel->digits();
    });
    EXPECT_EQ(digits, "0007");
}

TEST_F(ActionBarsTest, AnOpenBarKeepsToTheEdgesOfAResizedDisplay) {
    engine().setDisplaySize(2560, 1080);
    jumpTo("2");
    engine().setDisplaySize(1024, 768);
    run(50ms);
    for (const char* control : {"question", "close", "action"}) {
        const Bounds box = map.find(control)->stageBounds();
        EXPECT_GE(box.left, originX()) << control;
        EXPECT_LE(box.right, screenW - originX()) << control;
        EXPECT_GT(box.center().y, screenH - originY() - 190) << control;
    }
}

TEST_F(ActionBarsTest, EachRouteHandsBackItsWholePrice) {
    std::vector<std::optional<Resources>> routes;
    auto& bar = showPlanetInfoWindow({.group = map,
                                      .tripPrice = directRoute,
                                      .alternativeTripPrice = safeRoute,
                                      .onstartfly = [&](auto route) { routes.push_back(route); }});
    run(400ms);
    // All three presses go to the same bar, so a route press must leave it open for the next one,
    // and close reports an empty route.
    for (const char* control : {"safeRoute", "action", "close"})
        press(control);
    EXPECT_THAT(routes, ElementsAre(safeRoute, directRoute, std::nullopt));

    bar.startProgress();
    EXPECT_FALSE(bar.isShown());
}

TEST_F(ActionBarsTest, TheDescriptionHidesItselfOnlyOnce) {
    jumpTo("2");
    press("description");
    EXPECT_FALSE(offers("description"));
    press("question");
    EXPECT_TRUE(offers("description"));
    run(8s);
    EXPECT_FALSE(offers("description"));

    // Reopened by hand, the text has to outlast a wait of 20 s, although the first time it was
    // gone after 8 s.
    press("question");
    run(20s);
    EXPECT_TRUE(offers("description"));
    press("question");
    EXPECT_FALSE(offers("description"));
}

TEST_F(ActionBarsTest, ASiteOffersALandingBeforeAProbeAndMayCloseItsBarInThePress) {
    const std::pair<SitePrices, std::optional<SiteAction>> cases[] = {
        {{.landing = safeRoute, .aimBolide = safeRoute}, SiteAction::landing},
        {{.aimBolide = safeRoute}, SiteAction::aimBolide},
        {{}, std::nullopt},
    };
    for (const auto& [prices, expected] : cases) {
        std::optional<SiteAction> chosen;
        showPlanetHoleInfoWindow({.group = map,
                                  .prices = prices,
                                  .descriptionText = "A crater.",
                                  .onPress = [&](SiteAction action) {
                                      chosen = action;
                                      // Clears the group that holds the bar while that bar is
                                      // still handling the press; the 9 s run below gives leftover
                                      // timers a chance to fire.
                                      map.clear();
                                  }});
        run(400ms);
        if (offers("action"))
            press("action");
        run(9s);
        EXPECT_EQ(chosen, expected);
    }
}

} // namespace
} // namespace orbivane::gameui
