/*
 * Drives the map screen of a running game with taps, back presses and simulated time, then checks
 * what is in sight, which view is on top and what was paid. The fixture starts the game with
 * circumstance tables of its own for system 12, so that a flight there asks for two dialogs. A
 * test sets the position, opens a view and runs the clock between steps, because flights, fades
 * and waiting dialogs need that time before a check means anything. The layout tests share one
 * search for covered texts and map controls.
 */
#include "GameViews/Space/SpaceScene.hpp"
#include "Engine/Display/Covering.hpp"
#include "GameModel/ViewModel.hpp"
#include "GameUi/Panels/SideMenu.hpp"
#include "GameUi/Popups/Popups.hpp"
#include "SpaceTest.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::space {
namespace {

using testing::IsEmpty;

// Notices made here share dialog "0", so tests tell them apart by their conversation.
Record notice(std::string_view conversation) {
    return questEvent("0", conversation)->data();
}

class SpaceSceneTest : public ScreenTest {
protected:
    // Both entries ask for planet 3 in system 12: setting out raises conversation 3 and arriving
    // raises conversation 2. They stand under different types, so neither competes with the other
    // for its turn.
    SpaceSceneTest()
        : ScreenTest(
              {.platform = "android",
               .dataFiles = {
                   {"CircsEvents",
                    tablesOf({
                        {"12", "fly", R"({"planetId": "3"})", notice("3").toJson()},
                        {"12", "endFlyToPlanet", R"({"planetId": "3"})", notice("2").toJson()},
                    })}}}) {}

    // The position is set before the view is shown, so that the map opens on it. The time run
    // afterwards lets the opening settle before the caller taps anything.
    void showMapAt(const SpacePosition& position) {
        goTo(position);
        gameui::showView(views::space);
        run(1500ms);
    }
    // Gives "none" when the top screen is no dialog, but an empty text for a dialog without a
    // conversation, so a failed check tells the two cases apart.
    static std::string openConversation() {
        const auto* top = gameui::topScreen();
        return top->viewName() == views::dialog
                   ? top->params().gameEvent->data()["conversationId"].textOr("")
                   : "none";
    }
    // Answers with empty view data, which names no next view, and then leaves a second for
    // whatever waits behind the dialog to come up.
    void closeDialog() {
        gameui::topScreen()->gameModelShowView({});
        run(1s);
    }
    // Runs no time of its own, so a caller can press in the middle of a change and decides how
    // long to wait afterwards.
    void pressBack() {
        model().currentActiveViewData.pressBackKey([] {});
    }
};

/// Each text in sight and each of the map's controls of that kind that lies under something, but
/// the one named `exempt`.
std::vector<std::string> coveredAmong(const std::string& kind, std::string_view exempt = {}) {
    // `kind` is the beginning of a name: "planet" takes in "planet3" and "planet12". The exemption
    // compares the whole name and frees that control alone; texts in sight are looked at whatever
    // they are called.
    std::vector<const Node*> looked;
    engine::Engine::current().root().walk([&](const Node& node) {
        const auto* text = dynamic_cast<const engine::Text*>(&node);
        if ((text && !text->text().empty() && text->isInSight()) ||
            (node.name.starts_with(kind) && node.name != exempt && node.isInSight()))
            looked.push_back(&node);
    });
    std::vector<std::string> covered;
    for (const engine::Covering& covering :
         engine::findCoverings(engine::Engine::current().root(), looked)) {
        const engine::Node& node = *covering.covered;
        // A node without a name can have got in only as a text, because an empty name does not
        // begin with `kind`. The cast relies on this, so `kind` must not be empty.
        covered.push_back(node.name.empty() ? dynamic_cast<const engine::Text&>(node).text()
                                            : node.name);
    }
    return covered;
}

TEST_F(SpaceSceneTest, NoBarHidesABodyAStarOrANameWhicheverIsSelectedInAnySystem) {
    for (int system = 1; system <= 12; ++system) {
        const std::string systemId = std::to_string(system);
        showMapAt({.planetSystemId = systemId});
        for (const auto& [id, planet] : SpaceSceneModel::galaxy().planets) {
            // The list of planets is not limited to what this map shows; a body without a node in
            // sight cannot be tapped.
            if (!shown("planet" + id))
                continue;
            // Selecting a body brings up controls such as the action button, so the overlaps are
            // looked for again after every tap.
            tap("planet" + id);
            run(500ms);
            EXPECT_THAT(coveredAmong("planet"), IsEmpty()) << "system " << systemId << ", " << id;
        }
    }
    tap("galaxy");
    run(1500ms);
    for (int star = 1; star <= 12; ++star) {
        const std::string name = "star" + std::to_string(star);
        // Dropping the four letters of "star" leaves the id: "star12" gives "12". The star of the
        // current system is passed over, as are those out of sight.
        if (!shown(name) || SpaceSceneModel::galaxy().planetSystem->id() == name.substr(4))
            continue;
        tap(name);
        run(1500ms);
        EXPECT_THAT(coveredAmong("star"), IsEmpty()) << name;
    }
}

// The orbited planet itself reaches past the screen's edges, under the panels, as it is meant to.
TEST_F(SpaceSceneTest, FromEveryOrbitTheOtherBodiesAndTheirNamesStayClearOfTheGlobeAndTheMenu) {
    for (int system = 1; system <= 12; ++system) {
        const std::string systemId = std::to_string(system);
        showMapAt({.planetSystemId = systemId});
        // The ids are gathered while the whole system is shown. The loop below moves into orbits,
        // where `shown` would answer for another view.
        std::vector<std::string> orbits;
        for (const auto& [id, planet] : SpaceSceneModel::galaxy().planets)
            if (shown("planet" + id))
                orbits.push_back(id);
        for (const std::string& orbited : orbits) {
            showMapAt({systemId, orbited});
            // Seen close, a globe or a craft is some hundreds of points across.
            constexpr float closeUp = 350;
            // Makes sure that the close view really is open. Otherwise the exemption below would
            // quietly excuse an ordinary planet on the system map.
            ASSERT_GT(shown("planet" + orbited)->stageBounds().width(), closeUp) << orbited;
            EXPECT_THAT(coveredAmong("planet", "planet" + orbited), IsEmpty())
                << "system " << systemId << ", orbiting " << orbited;
            for (const std::string& id : orbits) {
                if (id == orbited)
                    continue;
                tap("planet" + id);
                run(500ms);
                EXPECT_THAT(coveredAmong("planet", "planet" + orbited), IsEmpty())
                    << "system " << systemId << ", orbiting " << orbited << ", " << id;
            }
        }
    }
}

// The globe seen from its orbit fills the right of the screen, as the galaxy fills all of it: an
// announcement keeps its corner over the globe's edge, not among the bodies beside it.
TEST_F(SpaceSceneTest, InOrbitAnAnnouncementKeepsItsCornerOverTheGlobe) {
    showMapAt({"1", "4"});
    gameui::showResourceResult({.resources = {{features::minerals, 5}}});
    run(1s);
    const Bounds list = placeOf("resourceList");
    const Bounds screen = engine::Engine::current().screen();
    EXPECT_NEAR(list.right, screen.right, 1);
    // The list has to end within the top third: on a screen 900 high with its top at 0, above 300.
    EXPECT_LT(list.bottom, screen.top + screen.height() / 3);
    EXPECT_THAT(coveredAmong("planet", "planet4"), IsEmpty());
}

TEST_F(SpaceSceneTest, ADialogWaitsForTheOneThatIsOpenAndThePanelsComeBackAfterBoth) {
    showMapAt({.planetSystemId = "12"});
    tap("planet3");
    run(500ms);
    tap("action");
    // Long enough for the arrival to ask for its dialog while the first one is still open, which
    // is the case under test.
    run(7s);
    EXPECT_EQ(openConversation(), "3");
    closeDialog();
    // No tap or flight lies between the two dialogs: closing conversation 3 is enough to bring up
    // conversation 2, which was waiting.
    EXPECT_EQ(openConversation(), "2");
    closeDialog();
    EXPECT_EQ(openConversation(), "none");
    EXPECT_TRUE(gameui::GameInterface::current().sideMenu().userIneractionEnabled());
    EXPECT_FALSE(model().events.activeEvent());
}

TEST_F(SpaceSceneTest, TheRatingPromptComesBeforeThePressThatRaisedItAndThenLetsItAct) {
    showMapAt({.planetSystemId = "12"});
    // Without a rank, the tap on the ship is met by dialog 30 first. Closing it lets the same tap
    // go on, so the ship view opens without a second one.
    model().hero()->currentRank = {};
    tap("ship");
    run(1s);
    EXPECT_EQ(gameui::topScreen()->params().gameEvent->data()["dialogId"].textOr(""), "30");
    closeDialog();
    EXPECT_EQ(gameui::topScreen()->viewName(), views::ship);
}

TEST_F(SpaceSceneTest, NothingInterruptsAPaidDescent) {
    showMapAt({"1", "1"});
    tap("planet1");
    run(500ms);
    tap("action");
    // The press comes before any more time is run, with the descent just begun. A site in sight a
    // second later shows that the press did not call it off.
    pressBack();
    run(1s);
    EXPECT_TRUE(shown("site1"));
}

TEST_F(SpaceSceneTest, ADescentCutShortByTheEndOfTheGameIsNeitherPaidNorMade) {
    showMapAt({"1", "1"});
    const double energy = amount(features::energy);
    tap("planet1");
    run(500ms);
    engine().tap(shown("action")->visibleBounds()->center());
    // Stops the game a fifth of a second after the press, before the descent is complete. What is
    // compared below is therefore what the relaunched game has restored.
    run(200ms);
    kill();
    launch();
    EXPECT_EQ(amount(features::energy), energy);
    EXPECT_NE(model().events.space, (SpacePosition{"1", "1", true}));
}

TEST_F(SpaceSceneTest, TheBackKeyClimbsToTheMenu) {
    showMapAt({"1", "1", true});
    // Four presses from the sites: to the orbit, to the system, to the galaxy and to the menu.
    // "planet1" stands twice because that body is in sight both from its orbit and on the system
    // map.
    for (const char* sight : {"planet1", "planet1", "star1", "resume"}) {
        pressBack();
        run(1500ms);
        EXPECT_TRUE(shown(sight)) << sight;
    }
}

TEST_F(SpaceSceneTest, ADeathOnTheMapOrOnTheGroundLeadsToANewGame) {
    for (const ViewName scene : {views::space, views::shuttleLanding}) {
        // Set again for each scene, because the round before ended on the way to a new game.
        goTo({"1", "1", true, "1"});
        gameui::showView(scene, {.gameEvent = questEvent("0", "3")});
        run(1s);
        gameui::topScreen()->gameModelShowView(
            {.transitionData = TransitionData{.data = json(R"({"dialogDied": true})")}});
        run(5s);
        ASSERT_EQ(gameui::topScreen()->viewName(), views::died);
        EXPECT_FALSE(gameui::GameInterface::current().sideMenu().userIneractionEnabled());

        tap("resume");
        run(1s);
        EXPECT_TRUE(gameui::findScreen(views::newGame));
    }
}

TEST_F(SpaceSceneTest, ALevelRisesOutOfBlackOnlyAfterTheLevelsThatCallForIt) {
    // In `taps`, "back" stands for the back key and any other word names a control. `fades` tells
    // whether the last of the steps goes through black.
    struct Case {
        SpacePosition from;
        std::vector<const char*> taps;
        SubView to;
        bool fades;
    };
    const Case cases[] = {
        {{"1"}, {"back"}, SubView::galaxy, true},
        {{"1", "1"}, {"back"}, SubView::planetSystem, true},
        {{"1", "1", true}, {"back"}, SubView::planet, true},
        {{"1", "1", true}, {"back", "planet1"}, SubView::holes, true},
        {{"1"}, {"planet2", "action"}, SubView::planet, false},
        {{"1", "1"}, {"planet1", "action"}, SubView::holes, false},
    };
    for (const Case& change : cases) {
        showMapAt(change.from);
        float darkest = 0;
        for (const char* step : change.taps) {
            // Starts over at each step, so that the last one alone is judged. In the fourth case
            // "back" fades by itself and would otherwise answer for the tap on the planet.
            darkest = 0;
            if (std::string_view(step) == "back")
                pressBack();
            else if (const Node* control = shown(step))
                engine().tap(control->visibleBounds()->center());
            else
                ADD_FAILURE() << "no " << step;
            // Goes step by step for eight seconds, because the veil is dark only for a moment and
            // a single look at the end would miss it.
            for (int steps = 0; steps < 8 * engine::stepsPerSecond; ++steps) {
                engine().step();
                if (const Node* fade = shown("mapFade"))
                    darkest = std::max(darkest, fade->alpha);
            }
        }
        const std::string name = change.from.toRecord().toJson() + " then " + change.taps.back();
        const auto& scene = dynamic_cast<const SpaceScene&>(*gameui::topScreen());
        EXPECT_EQ(scene.model().currentView(), change.to) << name;
        EXPECT_EQ(darkest > 0.5f, change.fades) << name;
    }
}

TEST_F(SpaceSceneTest, AnOrbitButtonTakesTheShipDownAtOnceAndTheBackKeyPressesIt) {
    namespace lists = ResourceTypes::stock;
    // Static storage keeps the row valid however long the menu holds on to it.
    static constexpr SidePanelButton orbitRow[] = {{"orbit", views::commands::land, false}};
    for (const bool byBackKey : {false, true}) {
        showMapAt({"1", "1"});
        // Neither the crew nor the bar is asked for.
        stock().objects(lists::workers).clear();
        stock().objects(lists::spacesuits).clear();
        // The map's own column, with the button that a row may offer.
        gameui::SideMenu& menu = gameui::GameInterface::current().sideMenu();
        // Starts from the column that the map has set up, so everything but the type and the
        // buttons stays as it was.
        SideMenuColumn column = menu.param();
        column.buttonsType = "t";
        column.buttons = orbitRow;
        menu.show(column);
        run(1s);
        // With 50 at the start, 49 afterwards means that the descent cost 1 and was paid once, by
        // either way of pressing.
        setAmount(features::energy, 50);
        if (byBackKey)
            pressBack();
        else
            tap("orbit");
        run(1s);
        const auto& scene = dynamic_cast<const SpaceScene&>(*gameui::topScreen());
        EXPECT_EQ(scene.model().currentView(), SubView::holes) << byBackKey;
        EXPECT_EQ(model().events.space, (SpacePosition{"1", "1", true})) << byBackKey;
        EXPECT_EQ(amount(features::energy), 49) << "the price of the descent";
        EXPECT_EQ(openConversation(), "none");
    }
}

TEST_F(SpaceSceneTest, ALandingWithNothingToPlayLaunchesAgain) {
    goTo({"1", "1", true, "1"});
    for (const char* shipId : {"1", "2"}) {
        ASSERT_TRUE(model().changeShip(shipId));
        gameui::showView(views::shuttleLanding, {.showLandAnimation = true});
        run(1s);
        EXPECT_EQ(gameui::topScreen()->viewName(), views::shuttleLanding);
        // Seven seconds in all: the landing is still on top after the first and has gone back to
        // the map by the last. The count below grows by one for each of the two ships.
        run(6s);
        EXPECT_EQ(gameui::topScreen()->viewName(), views::space);
    }
    EXPECT_EQ(hero().currentValue(missions::doneLanded), 2);
}

} // namespace
} // namespace orbivane::space
