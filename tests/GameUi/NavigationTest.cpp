#include "GameUi/JobProgress.hpp"
#include "GameUi/Panels/SideMenu.hpp"
#include "GameUi/gameui.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::gameui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the stand-in screens have been through.
std::vector<std::string>& story() {
    // Static, so it outlives every screen and model that writes to it, and its lines would carry
    // over between tests if the fixture did not clear them.
    static std::vector<std::string> lines;
    return lines;
}
/// What they answered on closing.
std::vector<ViewAnswer>& answers() {
    static std::vector<ViewAnswer> given;
    return given;
}

// Leaves a trace of its life: a tick for each call of the event timer and a line when its view is
// finished. Ticks after a window has closed show that its model is still registered.
struct TickingModel : ViewModel {
    explicit TickingModel(ViewName view) : name(view) {
        GameModel::instance().times.addToEventTimers(*this, [] { story().emplace_back("tick"); });
    }
    void finishView() override { story().push_back("finish " + name); }

    std::string name;
};

struct PlainScene : Scene {
    using Scene::Scene;

    void create() override {
        // Sits near the upper right corner, where the tests tap (1329, 15) to learn whether a
        // touch gets through to the scene.
        ui::createButton({.group = this, .name = "door", .x = 1280, .y = 60, .onpress = [] {
                              story().emplace_back("door");
                          }});
    }
    // Records the answer before reacting, because the reaction may open another screen and add
    // lines of its own.
    void onAnswer(const ViewAnswer& answer) override {
        story().emplace_back("answer");
        answers().push_back(answer);
        reactToDialog(answer);
    }
};

struct PlainWindow : Overlay {
    using Overlay::Overlay;

    void create() override {
        dim();
        Window& window = createWindow();
        // The two figures agree: 50 percent of a 90 second job leaves 45 seconds.
        createJobProgress({.group = window.content(), .totalTime = 90}).update({50, 45});
        window.show({.animate = Animate::fade});
        // Neither this timer nor the frame callback does any work. They give the census something
        // to count if closing the window fails to remove them; an hour is longer than any test
        // here runs.
        every(1h, [] {});
        onFrame([] {});
    }
    void ondestroy() override { story().push_back("destroy " + std::string(viewName())); }

    // Made while the window is constructed, so the model exists before create runs.
    TickingModel& model = makeModel<TickingModel>(viewName());
};

class NavigationTest : public ScreenTest {
protected:
    explicit NavigationTest(TestGameOptions options = {}) : ScreenTest(std::move(options)) {
        ScreenRegistry& screens = GameInterface::current().screens();
        for (const ViewName view : {views::shipInside, views::battle, views::space})
            screens.add<PlainScene>(view);
        for (const ViewName view : {views::ship, views::dialog, views::shop, views::saleShop,
                                    views::stockDetail, views::info, views::books, views::options})
            screens.add<PlainWindow>(view);
        showView(views::shipInside);
        run(1s);
        // Drops whatever was recorded while the first scene was entered, so each test starts from
        // empty lists.
        story().clear();
        answers().clear();
    }

    /// Has the screen on top open a window.
    static PlainWindow& open(ViewName view) {
        topScreen()->gameModelShowView({.view = view, .isModal = true});
        return dynamic_cast<PlainWindow&>(*findScreen(view));
    }

    // Sends a transition with no view name, leaving it to the dialog to close and its opener to
    // react. A dialog must be open.
    static void endDialog(std::string_view kind, Record data = {}) {
        findScreen(views::dialog)
            ->gameModelShowView({.transitionData = TransitionData::named(kind, std::move(data))});
    }

    // May name a set of panels instead of a screen, once a scene has registered some.
    ViewName activeView() { return model().currentActiveViewData.view(); }

    inline static const Record finish = Record::map({{"finish", true}});
};

TEST_F(NavigationTest, AWindowTakesThePanelsAndTheTouchesUntilItIsClosed) {
    tap("shop");
    EXPECT_EQ(activeView(), views::shop);
    EXPECT_FALSE(GameInterface::current().sideMenu().userIneractionEnabled());
    engine().tap({1329, 15});
    EXPECT_THAT(story(), testing::Not(testing::Contains("door")));

    tap("close");
    EXPECT_EQ(activeView(), views::shipInside);
    EXPECT_THAT(answers(), IsEmpty());
    engine().tap({1329, 15});
    EXPECT_EQ(story().back(), "door");
}

TEST_F(NavigationTest, OpeningAndClosingLeavesNothingBehind) {
    // Waits 2 s before counting, so that closing animations and removals due by then do not appear
    // as leftovers.
    const auto census = [this] {
        run(2s);
        std::size_t nodes = 0;
        engine().root().walk([&](Node&) { ++nodes; });
        return std::array{nodes, engine().runtime().timers().count(),
                          engine().transitions().count(), engine().frame.count(),
                          engine().resized.count()};
    };
    const auto before = census();
    for (int round = 0; round < 20; ++round) {
        open(views::ship);
        // The wait grows from 0 to 760 ms over the rounds, so windows are covered and closed at
        // different moments of their opening, including at once.
        run(round * 40ms);
        tap("food");
        // The tap on the food counter opened the shop above the ship view, so the shop is closed
        // first and the ship view after it.
        findScreen(views::shop)->manualOnPressClose();
        topScreen()->manualOnPressClose();
    }
    // Cleared before the second census, whose 2 s run would let any surviving model write a tick.
    story().clear();
    EXPECT_EQ(census(), before);
    EXPECT_THAT(story(), IsEmpty()) << "no closed window hears the clock";
}

TEST_F(NavigationTest, OpeningOrClosingTwiceAndUnknownNamesDoNothing) {
    PlainWindow& window = open(views::options);
    EXPECT_EQ(&open(views::options), &window);
    window.gameModelShowView({.view = "GameViews.Nowhere"});
    EXPECT_EQ(topScreen(), &window);

    // Three attempts to close must yield a single set of lines. The empty answer also comes back
    // with fromView filled in.
    window.dismiss(ViewAnswer{});
    window.dismiss(ViewAnswer{});
    window.close();
    EXPECT_THAT(story(), ElementsAre("destroy GameViews.Options.OptionsView",
                                     "finish GameViews.Options.OptionsView", "answer"));
    EXPECT_EQ(answers().at(0).fromView, views::options);
}

TEST_F(NavigationTest, EachWindowHandsOverInItsOwnWay) {
    // staysOpen means the first window remains beneath the second. tellsOpener means the first one
    // closes and the screen below is answered with the name of the next view, as when info gives
    // way to a dialog.
    const struct {
        ViewName from, to;
        bool staysOpen, tellsOpener;
    } cases[] = {
        {views::ship, views::dialog, true, false},
        {views::ship, views::books, false, false},
        {views::stockDetail, views::info, true, false},
        {views::stockDetail, views::dialog, false, false},
        {views::info, views::dialog, false, true},
        {views::options, views::books, true, false},
    };
    for (const auto& [from, to, staysOpen, tellsOpener] : cases) {
        SCOPED_TRACE(std::string(from) + " to " + std::string(to));
        answers().clear();
        open(from);
        PlainWindow& next = open(to);
        EXPECT_EQ(findScreen(from) != nullptr, staysOpen);
        // The emptiness check comes first because most of these cases leave no answer to index.
        EXPECT_EQ(!answers().empty() && answers()[0].nextView == to, tellsOpener);
        EXPECT_EQ(activeView(), to);

        // Closes the second window and, where it stayed, the first, so that the next case starts
        // from the bare scene again.
        next.dismiss();
        if (staysOpen)
            topScreen()->manualOnPressClose();
        EXPECT_EQ(activeView(), views::shipInside);
    }
}

TEST_F(NavigationTest, ADialogAnswersAfterItHasGoneAndBeforeItsEventIsFinished) {
    const auto quest = questEvent("35", "1");
    topScreen()->showDialog(quest);
    endDialog("custom", finish);
    // A dialog's opener is answered before the model is finished, whereas the options window above
    // finishes its model first and answers afterwards.
    EXPECT_THAT(story(), ElementsAre("destroy GameViews.DialogView", "answer",
                                     "finish GameViews.DialogView"));
    EXPECT_EQ(answers().at(0).dialogId, "35");
    EXPECT_EQ(answers().at(0).gameEvent, quest);
    EXPECT_EQ(activeView(), views::shipInside);
}

TEST_F(NavigationTest, TheUsualReactionsToADialogOutliveItsOpener) {
    for (const ViewName opener : {views::ship, views::saleShop}) {
        SCOPED_TRACE(opener);
        // The ship view waits beneath its dialog, but the sale shop closes when the dialog opens,
        // so the reaction has to come from the scene below.
        const ViewName below = opener == views::ship ? views::ship : views::shipInside;
        open(opener);
        open(views::dialog);
        endDialog("asteroid");
        EXPECT_EQ(topScreen()->params().gameEvent->data()["conversationId"], Record("2"));

        endDialog("shop",
                  Record::map({{"selectedShopDetail",
                                Record::map({{"key", "resources"}, {"objects", "food"}})}}));
        EXPECT_EQ(topScreen()->params().selectedShopDetail, (ShopDetail{"resources", "food"}));
        topScreen()->manualOnPressClose();
        EXPECT_EQ(activeView(), below);
        // Closes the ship view in the first round; in the second the top screen is already the
        // scene, which must stay usable.
        topScreen()->manualOnPressClose();
    }

    open(views::saleShop);
    open(views::dialog);
    endDialog("custom", finish);
    EXPECT_EQ(activeView(), views::shipInside);
}

TEST_F(NavigationTest, AScreenUnderAWindowGetsItsPanelsOnlyOnceItIsUncovered) {
    Screen& scene = *topScreen();
    PlainWindow& window = open(views::ship);
    // The scene is covered at this point, so its request has to be remembered: the ship view stays
    // active until it closes, and then the panels take over.
    scene.registerPanels(views::panels::holes);
    EXPECT_EQ(activeView(), views::ship);
    window.close();
    EXPECT_EQ(activeView(), views::panels::holes);
}

TEST_F(NavigationTest, OnlyTheWindowOnTopShowsItsCloseButton) {
    const auto closeButtonsOf = [this] {
        std::vector<std::string> owners;
        engine().root().walk([&](Node& node) {
            if (node.name != "close" || !node.isInSight())
                return;
            const Node* screen = &node;
            // Climbs to the screen that owns the button. Every visible close button must have a
            // Screen among its ancestors, or the climb runs past the root.
            while (!dynamic_cast<const Screen*>(screen))
                screen = screen->parent();
            owners.emplace_back(screen->name);
        });
        return owners;
    };
    open(views::stockDetail);
    open(views::info);
    run(1s);
    EXPECT_THAT(closeButtonsOf(), ElementsAre(std::string(views::info)));

    tap("close");
    EXPECT_THAT(closeButtonsOf(), ElementsAre(std::string(views::stockDetail)));
    EXPECT_FALSE(findScreen(views::info));
}

TEST_F(NavigationTest, TheResourcePanelOpensNoShopOverADialog) {
    open(views::dialog);
    // The same kind of tap over the ship view opens the shop, as the round trips above rely on;
    // over a dialog it must change nothing.
    tap("energy");
    EXPECT_EQ(topScreen()->viewName(), views::dialog);
}

TEST_F(NavigationTest, LeavingASceneWindsItsWindowsUpButQuittingDoesNot) {
    open(views::ship);
    open(views::dialog).gameModelShowView({.view = views::battle});
    // Discards what the switch itself recorded, so the lines that follow come from winding up the
    // ship view during the next half second.
    story().clear();
    run(500ms);
    // The number of ticks depends on timing, so they are removed before the exact order is
    // compared.
    std::erase(story(), "tick");
    EXPECT_THAT(story(), ElementsAre("destroy GameViews.ShipView", "finish GameViews.ShipView"));

    topScreen()->gameModelShowView({.view = views::space});
    run(600ms);
    EXPECT_EQ(topScreen()->viewName(), views::battle) << "a battle lingers for half a second";
    run(600ms);
    EXPECT_EQ(topScreen()->viewName(), views::space);

    open(views::dialog);
    story().clear();
    // Quitting with a dialog open must write neither a destroy nor a finish line, unlike the
    // change of scene above.
    quit();
    EXPECT_THAT(story(), IsEmpty());
}

class ShortageTest : public NavigationTest {
protected:
    // The tables go in through the base constructor, before this object's own part is built; that
    // works because tables is a static constant.
    ShortageTest() : NavigationTest({.dataFiles = {{"CircsEvents", *Record::parse(tables)}}}) {}

    static constexpr const char* tables = R"({"galaxy": {"1": {"planetSystems": {"any": {
        "resources": {"1": {
            "circs": [{"resource": "food", "trainings": "yes"}],
            "results": [{"eventParams": {"t": "quest", "dialogId": "27", "conversationId": "4"}}]
        }}}}}}})";
};

TEST_F(ShortageTest, OpensTheDialogThatTheTablesHoldForIt) {
    // The ship view stays open beneath the dialog, so this reference to its model remains valid.
    // The table entry also asks for trainings to be "yes", so food alone finds nothing and returns
    // false, while the second call matches and opens conversation 4.
    const ViewModel& rules = open(views::ship).model;
    EXPECT_FALSE(rules.showShortageDialog(features::food));
    EXPECT_TRUE(rules.showShortageDialog(features::food, Record::map({{"trainings", "yes"}})));
    EXPECT_EQ(topScreen()->params().gameEvent->data()["conversationId"], Record("4"));
}

} // namespace
} // namespace orbivane::gameui
