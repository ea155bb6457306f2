/*
 * Drives the converter windows through taps on named controls, over the same filled hold as the
 * rule tests. `open()` shows a window on a blank scene and keeps its answer, which tells the
 * caller on closing whether anything changed. The tests read visible texts and node names, and
 * check the hold where a tap should have changed it. Several of them depend on timing: the
 * fade-in, the short gap between payment and conversion, and a game that ends within that gap.
 */
#include "GameViews/Converter/ConverterTest.hpp"

#include "GameUi/Navigation/Overlay.hpp"
#include "GameViews/Converter/Panels/BoxRow.hpp"

namespace orbivane::converter {
namespace {

class ConverterWindowTest : public WithHold<ScreenTest> {
protected:
    void open(ViewData data = {}, ViewName view = views::converter) {
        onBlankScene();
        // The object goes in only after the fade-in, so the run has to outlast it before a test
        // can look at the bench.
        data.nextViewCallBack = [this](const ViewAnswer& given) { answer = given; };
        gameui::showView(view, std::move(data));
        run(500ms);
    }

    // Empty until a window has closed and answered.
    std::optional<ViewAnswer> answer;
};

TEST_F(ConverterWindowTest, ItOpensOnItsObjectWithTheComponentForTheOption) {
    component("1");
    component("4", "2");
    open({.object = soldier(), .componentOptionName = "accuracy", .isUpdateView = true});
    EXPECT_TRUE(shows("(98)"));
    EXPECT_FALSE(shown("action-repair"));
    // The component chosen for the option was only in the slot. Closing without converting leaves
    // both in the hold and reports no change.
    tap("close");
    EXPECT_FALSE(answer->needUpdate);
    EXPECT_EQ(held(lists::components), 2u);
}

TEST_F(ConverterWindowTest, ADeadPartnerFromTheUnitWindowIsSalvagedInTheUpgradeVariant) {
    open({.object = wreck("gray", "23", lists::partners), .isUpdateView = true});
    // The whole path in order: pay, hurry, collect, close. If a step did not lead to the next, its
    // control would be missing.
    for (const char* control : {"convert", "speedUp", "done", "close"})
        tap(control);
    EXPECT_EQ(held(lists::partners), 0u);
    EXPECT_TRUE(answer->needUpdate);
}

TEST_F(ConverterWindowTest, CountsAreWhatTheHoldHoldsUntilAConversionUsesItUp) {
    for (int made = 0; made < 3; ++made)
        capsule();
    give(lists::freezed, {"1", "freezeKontainer_1"});
    open();
    tap("action-unfreeze");
    tap("card-freezed-freezeKontainer_5");
    // The chosen capsule is still counted, and stays so when the other kind is chosen.
    EXPECT_TRUE(shows("3 X"));
    tap("card-freezed-freezeKontainer_1");
    EXPECT_TRUE(shows("3 X"));

    component("1");
    open({.object = soldier(), .isUpdateView = true});
    tap("component-1-1");
    // The model's own row would say 0 for a component in the slot, but the window shows what the
    // hold has until a conversion uses it up.
    EXPECT_TRUE(shows("1 X"));
    EXPECT_FALSE(shows("0 X"));
}

TEST_F(ConverterWindowTest, NeitherWindowClosesBetweenPaymentAndConversion) {
    for (const ViewName view : {views::converter, views::converterOld}) {
        answer.reset();
        open({.object = container(5)}, view);
        // No time runs between this tap and the close, so the close arrives when the price is paid
        // and the conversion is still due. It must be ignored, or the job would start with no
        // window to show it.
        engine().tap(shown("convert")->stageBounds().center());
        gameui::topScreen()->manualOnPressClose();
        EXPECT_FALSE(answer);
        run(100ms);
        EXPECT_TRUE(shown("speedUp"));
        tap("close");
        // The older window answers under the same name, so callers need not tell the two apart.
        EXPECT_EQ(answer->fromView, views::converter);
        EXPECT_TRUE(answer->needUpdate);
    }
}

TEST_F(ConverterWindowTest, TheWordOnAJobsStartGoesWhenTheJobEnds) {
    setAmount(features::energy, plenty);
    setAmount(features::minerals, plenty);
    open({.object = container(5)});
    tap("convert");
    run(100ms);
    ASSERT_TRUE(shows(LOC("converter.container.actionSuccess")));
    tap("speedUp");
    run(100ms);
    EXPECT_FALSE(shows(LOC("converter.container.actionSuccess")));
    EXPECT_TRUE(shows(LOC("converter.container.done")));
}

TEST_F(ConverterWindowTest, AGameThatEndsBetweenThePressAndTheConversionKeepsItsPrice) {
    for (const bool quits : {false, true}) {
        setAmount(features::energy, plenty);
        // Only the id is kept, because the object does not outlive the relaunch.
        const std::string box = container(5)->uniqId();
        open({.object = stock().findObject(box)});
        // The save holds the full energy and the closed box, the state that must come back.
        model().saveShip();
        engine().tap(shown("convert")->stageBounds().center());
        // Long enough for the press to be handled, too short for the conversion. Whether the game
        // is killed or quits properly in that gap, no save may contain the payment without the
        // job.
        run(16ms);
        quits ? quit() : kill();
        launch();
        EXPECT_EQ(amount(features::energy), plenty) << quits;
        EXPECT_TRUE(stock().findObject(box)) << quits;
        EXPECT_TRUE(model().events.eventsOfType(EventType::containerConverter).empty()) << quits;
    }
}

TEST_F(ConverterWindowTest, AHoldOfHundredsBuildsOnlyTheCardsInSight) {
    for (int made = 0; made < 500; ++made)
        soldier();
    // The window opens on the last of the soldiers, so the list must also bring the right card
    // into view while it builds only a few.
    open({.object = stock().objects(lists::soldiers).back(), .isUpdateView = true});
    int cards = 0;
    engine().root().walk([&](Node& node) { cards += node.name.starts_with("card-") ? 1 : 0; });
    EXPECT_LT(cards, 8);
    EXPECT_TRUE(shown("card-soldiers-1"));
}

TEST_F(ConverterWindowTest, AnEmptyTabSaysWhyItIsEmptyAndAnEmptySlotWhatToPutInIt) {
    capsule();
    open();
    const auto notice = [this] {
        // A missing notice reads as an empty string, so "" means that the tab has cards.
        const auto* label = dynamic_cast<const ui::Label*>(shown("emptyNotice"));
        return label ? label->getText() : "";
    };
    tap("action-unfreeze");
    EXPECT_EQ(notice(), "");
    tap("action-repair");
    EXPECT_EQ(notice(), LOC("converter.empty.repair"));

    // Nothing in the hold fits the soldier: the column says so, and the bench sends no one to it.
    const Object lancer = soldier();
    open({.object = lancer, .isUpdateView = true});
    EXPECT_TRUE(shown("slotNotice"));
    EXPECT_FALSE(shows(LOC("converter.update.choose")));

    component("1");
    open({.object = lancer, .isUpdateView = true});
    EXPECT_FALSE(shown("slotNotice"));
    EXPECT_TRUE(shows(LOC("converter.update.choose")));
    tap("component-1-1");
    EXPECT_FALSE(shows(LOC("converter.update.choose")));
}

TEST_F(ConverterWindowTest, WhileNothingIsInTheWorkPanelSaysThatAChosenCardGoesIn) {
    // The invitation appears while there are cards to choose from and nothing is in the slot;
    // choosing one removes it.
    capsule();
    open();
    tap("action-unfreeze");
    EXPECT_TRUE(shows(LOC("converter.choose.unfreeze")));
    tap("card-freezed-freezeKontainer_5");
    EXPECT_FALSE(shown("invitation"));
    // Without cards only the column speaks, of why it has none.
    tap("action-repair");
    EXPECT_FALSE(shown("invitation"));

    open({.isUpdateView = true});
    EXPECT_TRUE(shows(LOC("converter.choose.update")));
    // An opening that brings its object puts it in once it has faded in, inviting nobody before.
    onBlankScene();
    // Shown directly, because `open()` would let the fade-in pass before the first look. The five
    // looks cover the same 500 ms.
    gameui::showView(views::converter, {.object = soldier(), .isUpdateView = true});
    for (int look = 0; look < 5; ++look) {
        run(100ms);
        EXPECT_FALSE(shown("invitation")) << look;
    }
}

// The values sit on both sides of each limit: up to 50 is red, 51 to 79 yellow, and from 80 on
// green. A chance of 0 has a color of its own.
TEST(ChanceColor, TellsTheOdds) {
    for (const auto& [chance, color] :
         {std::pair(0, pColor::main), std::pair(50, pColor::red), std::pair(51, pColor::yellow),
          std::pair(79, pColor::yellow), std::pair(80, pColor::green)})
        EXPECT_EQ(chanceColor(chance), color) << chance;
}

} // namespace
} // namespace orbivane::converter
