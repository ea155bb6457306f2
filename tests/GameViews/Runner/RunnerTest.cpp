/*
 * Covers the ore run twice: its rules alone, and the whole scene stepped through the engine. The
 * OreRun tests call the view model directly and note in one list which dialogs and views it asks
 * for and when it resumes, so the order of its decisions can be compared. The OreRunScene tests
 * open the runner view and measure what is drawn against what the rules decide, by position or by
 * elapsed time. A last test checks the puppeteer grid on a scripted random source.
 */
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "GameUi/Panels/RunnerPanel.hpp"
#include "GameUi/RigObject.hpp"
#include "GameViews/Converter/ConverterViewModel.hpp"
#include "GameViews/Runner/PuppeteerGrid.hpp"
#include "GameViews/Runner/RunnerView.hpp"
#include "support/game/ScreenTest.hpp"

namespace orbivane::runner {
namespace {

namespace lists = ResourceTypes::stock;
using Strings = std::vector<std::string>;

const SpacePosition oreSite{.planetSystemId = "1", .planetId = "1", .holeIds = true, .holeId = "2"};

// Runs the view model without a scene. The callbacks set in the constructor stand in for the view:
// the droid stays at 0, and each dialog is noted by its conversation id, other views by their
// name.
class OreRun : public GameTest {
protected:
    OreRun() {
        goTo(oreSite);
        rules.emplace(nullptr);
        rules->navigate = [this](const ShowRequest& request) {
            lastRequest = request;
            opened.push_back(request.view == views::dialog
                                 ? request.data.gameEvent->data()["conversationId"].textOr("")
                                 : std::string(request.view));
        };
        rules->droidX = [] { return 0.0f; };
        rules->resume = [this] { opened.push_back("resume"); };
        rules->generateOre();
    }

    // Looks the container up through the unit on every call, so after the droid has left the site
    // this may be a different object from the one it carried before.
    GameContainer& container() { return *rules->unit()->containerStandart(); }
    // The pointer is copied first, because collecting takes the piece out of the very list it is
    // read from.
    void collectOne() { rules->collectOreObject(*PiecePtr(rules->pieces().front())); }

    // Plays the part of a closed dialog: the chosen answer arrives as a key set to true under the
    // given kind of transition.
    void answer(const char* key, TransitionKind kind = TransitionKind::custom) {
        rules->onAnswer(
            {.fromView = views::dialog, .transitionData = {{kind, Record::map({{key, true}})}}});
    }

    std::optional<RunnerViewModel> rules;
    Strings opened;
    std::optional<ShowRequest> lastRequest;
};

TEST_F(OreRun, ASiteGivesOneImplantHoweverManyCreaturesAreStillDying) {
    const PiecePtr dying = rules->pieces().back();
    rules->meetCreature(*dying);
    // A huge capacity keeps the container from filling up and ending the collecting before the
    // implant appears.
    container().setCurrentValueForOption(9999, features::capacity);
    while (rules->pieces().front()->form != Piece::Form::implant)
        collectOne();
    // The implant is already out while the creature is still dying. Its removal must not bring a
    // second one, so a single piece remains.
    rules->removeOreObject(*dying);
    ASSERT_EQ(rules->pieces().size(), 1u);

    collectOne();
    run(1100ms);
    EXPECT_EQ(opened, Strings{"6"});
    // The view model goes before the game it works on. What is counted after the launch comes from
    // the save alone.
    rules.reset();
    kill();
    launch();
    EXPECT_EQ(stock().objects(lists::components).size(), 1u);
    EXPECT_EQ(hero().currentValue(missions::finishRunnerHole), 1);
}

TEST_F(OreRun, ASecondDialogWaitsAndNoAnswerLeavesTheDroidStranded) {
    // With no capacity the first piece collected already calls for a dialog, while the one from
    // the back button is still open. That second dialog has to wait, so only "4" is noted.
    container().setCurrentValueForOption(0, features::capacity);
    rules->backButtonTapped();
    collectOne();
    EXPECT_EQ(opened, Strings{"4"});

    // The shop is opened from dialog "4" and returns to it. "finish" closes it and lets the
    // waiting "5" through; an unknown answer shows "5" again instead of leaving the droid without
    // a dialog; the last "finish" resumes the run.
    answer("selectedShopDetail", TransitionKind::shop);
    rules->onAnswer({.fromView = views::shop});
    answer("finish");
    answer("somethingElse");
    answer("finish");
    EXPECT_EQ(opened, (Strings{"4", std::string(views::shop), "4", "5", "5", "resume"}));
}

TEST_F(OreRun, OreIsKeptWhenTheShipIsReplacedInMidRun) {
    collectOne();
    model().changeShip("2");
    collectOne();
    // Read before leaving, because afterwards container() gives the empty one that takes its
    // place.
    const double fullness = container().currentValue(features::fullness);
    rules->backButtonTapped();
    answer("runnerReturnToSpace");
    ASSERT_EQ(stock().objects(lists::containers).size(), 1u);
    EXPECT_EQ(stock().objects(lists::containers)[0]->currentValue(features::fullness), fullness);
    // A lower bound, so that the comparison above cannot pass on two empty containers.
    EXPECT_GE(fullness, 4);
    EXPECT_EQ(container().currentValue(features::fullness), 0);
}

TEST_F(OreRun, TheConverterOpensOnTheDroidsContainerWhetherItWentIntoTheHoldOrStayed) {
    // The order matters: the first pass puts a filled container into the hold, the second leaves
    // an empty one with the droid. The hold therefore counts 1 both times.
    for (const bool hasDug : {true, false}) {
        if (hasDug)
            collectOne();
        // Shares ownership, so the container can still be compared after the droid has been given
        // another.
        const auto carried = container().shared_from_this();
        std::optional<ShowRequest> next;
        // The callback writes to this pass's variable and is therefore set anew in every pass.
        rules->showAfterLeaving = [&next](const ShowRequest& request) { next = request; };
        rules->backButtonTapped();
        answer("runnerReturnToShipAndToConverter");
        // The dialog's answer only leads to a request that carries the launch animation; running
        // that is what brings up the next view.
        lastRequest->data.showLaunchAnimation();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->view, views::shipInside);
        EXPECT_EQ(next->data.object, carried);
        EXPECT_EQ(stock().objects(lists::containers).size(), 1u);
        // A droid that has dug gets a new container, since its own went into the hold. One that
        // has not keeps the same object.
        EXPECT_EQ(&container() == carried.get(), !hasDug);

        converter::ConverterViewModel converter;
        converter.setContainer(next->data.object);
        EXPECT_EQ(converter.load().object, carried) << hasDug;
        EXPECT_EQ(converter.canConvert(), hasDug) << "an empty one is only shown";
    }
}

using OreRunScene = ScreenTest;

TEST_F(OreRunScene, TheClawCatchesWhatItIsSeenToTouch) {
    for (const char* workerId : {"1", "2"}) {
        stock().objects(lists::workers).clear();
        give(lists::workers, {.id = workerId});
        goTo(oreSite);
        gameui::showView(views::runner);
        // Five seconds take the scene past its countdown, after which the droid walks.
        run(5s);
        const auto& scene = dynamic_cast<RunnerView&>(*gameui::topScreen());
        for (int steps = 0; steps < 1000 && !scene.aimedAt(); ++steps)
            engine().step();
        ASSERT_TRUE(scene.aimedAt());
        // Taken while the piece is still aimed at, since the catch may change what the scene aims
        // at.
        const float size = scene.aimedAt()->displayObjectSize();

        Group& droid = *shown("droid")->asGroup();
        engine().tap({667, 375});
        // A catch shows as a second child of the droid. The caught piece is put in front of the
        // figure, so it is child 0 and the figure moves to child 1.
        for (int steps = 0; steps < 100 && droid.childCount() == 1; ++steps)
            engine().step();
        ASSERT_EQ(droid.childCount(), 2u);
        engine().step();
        shot(std::string("catch-") + workerId);
        const auto& figure = dynamic_cast<gameui::RigObject&>(droid.child(1));
        const Vec2 drawnClaw = figure.toStage(figure.slotPosition("firepoint").value());
        // The drawn claw must lie within one piece size of the caught piece, both measured on the
        // stage.
        EXPECT_LT((drawnClaw - droid.child(0).toStage()).length(), size) << workerId;
    }
}

TEST_F(OreRunScene, ThePanelSlidesInAsTheLastNumberStandsAndTheDroidSetsOffAsItGoes) {
    goTo(oreSite);
    gameui::showView(views::runner);
    while (!dynamic_cast<RunnerView*>(gameui::topScreen()))
        engine().step();
    // Both times below count from the step at which the runner view came up, not from the request
    // to show it.
    const Millis opened = engine().runtime().elapsed();
    const Node& droid = *shown("droid");
    const float standing = droid.x;
    const gameui::RunnerPanel* panel = nullptr;
    engine().root().walk([&panel](Node& node) {
        if (const auto* found = dynamic_cast<const gameui::RunnerPanel*>(&node))
            panel = found;
    });
    ASSERT_TRUE(panel);
    std::optional<Millis> panelIn;
    std::optional<Millis> droidOff;
    // The limit of six seconds ends the loop should the droid never move; the assertion after it
    // then fails.
    while (!droidOff && engine().runtime().elapsed() - opened < 6s) {
        engine().step();
        const Millis now = engine().runtime().elapsed() - opened;
        // Only the first moment is kept, for the panel as for the droid, with the droid's judged
        // by any change from where it stood.
        if (!panelIn && panel->isVisible)
            panelIn = now;
        if (droid.x != standing)
            droidOff = now;
    }
    ASSERT_TRUE(panelIn && droidOff);
    EXPECT_NEAR(panelIn->count(), 4200, 20);
    EXPECT_NEAR(droidOff->count(), 4300, 20);
}

TEST_F(OreRunScene, TheClawIsTestedWhereItIsDrawn) {
    for (const char* workerId : {"1", "2"}) {
        stock().objects(lists::workers).clear();
        give(lists::workers, {.id = workerId});
        goTo(oreSite);
        gameui::showView(views::runner);
        run(5s);
        auto& droid = dynamic_cast<Droid&>(*shown("droid"));
        std::vector<Vec2> tested;
        // The wrapper notes every position the droid tests and still passes it to the original
        // check, so the droid behaves as before. That check is copied into the lambda before the
        // assignment replaces it.
        droid.check = [&tested, check = droid.check](Vec2 claw) {
            tested.push_back(claw);
            return check(claw);
        };
        const auto& figure = dynamic_cast<gameui::RigObject&>(droid.child(0));
        engine().tap({667, 375});
        float reach = 0;
        for (int steps = 0; steps < 200 && !droid.isWalking(); ++steps) {
            // Emptied before each step, so that positions are compared with the figure as drawn in
            // the same step.
            tested.clear();
            engine().step();
            const Vec2 drawn = figure.toStage(figure.slotPosition("palm").value());
            for (const Vec2 claw : tested) {
                EXPECT_LT((claw - drawn).length(), 0.5f) << workerId << " at step " << steps;
                reach = std::max(reach, (claw - droid.toStage()).length());
            }
        }
        // Guards against an empty success: had the claw never been tested or never swung out, the
        // comparisons above would not have run or would have meant little.
        EXPECT_GT(reach, 200) << workerId;
    }
}

TEST_F(OreRunScene, ACreatureBitesHalfwayThroughItsAttackAndDiesAtItsEnd) {
    stock().objects(lists::workers).clear();
    give(lists::workers, {.id = "1"})->setCurrentValueForOption(9, features::armor);
    goTo({.planetSystemId = "2", .planetId = "2", .holeIds = true, .holeId = "2"});
    gameui::showView(views::runner);
    // Finds the rig of a creature that is playing the given animation, or null if there is none.
    // It searches the scene anew each time, so no pointer to a creature that is gone is kept.
    const auto playing = [this](std::string_view animation) -> const gameui::RigObject* {
        const gameui::RigObject* found = nullptr;
        engine().root().walk([&](Node& node) {
            if (const auto* piece = dynamic_cast<const PieceSprite*>(&node);
                piece && piece->piece()->isCreature()) {
                const auto& rig = dynamic_cast<const gameui::RigObject&>(piece->child(0));
                if (rig.animation() == animation)
                    found = &rig;
            }
        });
        return found;
    };
    const auto armor = [this] {
        return stock().objects(lists::workers)[0]->currentValue(features::armor);
    };
    const gameui::RigObject* attacker = nullptr;
    for (int steps = 0; steps < 60 * engine::stepsPerSecond && !attacker; ++steps) {
        engine().step();
        attacker = playing(unitAnimations::attack1);
    }
    ASSERT_TRUE(attacker);
    constexpr float creaturePace = 0.7f;
    // The animation runs at 0.7 of its speed and so takes longer: one of 1.4 seconds would last 2.
    // The length is read now, while the attacker is surely there.
    const Millis attack = Seconds(attacker->lengthOf(unitAnimations::attack1) / creaturePace);
    // The first step at which the attack is seen counts as the contact.
    const Millis contact = engine().runtime().elapsed();
    std::optional<Millis> bite;
    std::optional<Millis> death;
    // Twice the attack's length is ample for the death expected at its end.
    while (!death && engine().runtime().elapsed() - contact < 2 * attack) {
        engine().step();
        if (!bite && armor() < 9)
            bite = engine().runtime().elapsed() - contact;
        if (playing(unitAnimations::death))
            death = engine().runtime().elapsed() - contact;
    }
    ASSERT_TRUE(bite && death);
    EXPECT_NEAR(bite->count(), attack.count() / 2, 20);
    EXPECT_NEAR(death->count(), attack.count(), 20);
}

TEST_F(OreRunScene, WithoutAWorkerTheRunSaysSo) {
    stock().objects(lists::workers).clear();
    goTo(oreSite);
    gameui::showView(views::runner);
    run(3s);
    EXPECT_EQ(gameui::topScreen()->params().gameEvent->data()["conversationId"].text(), "2");
}

TEST(Puppeteers, ACellCountsItsRowColumnAndDiagonals) {
    // The grid takes no random source as an argument, so a runtime must exist and its draws be
    // scripted before the grid is built.
    engine::Runtime runtime;
    // Three by three. The second draw is taken, and moves on:  P . .  /  P . P  /  . P .
    runtime.random().script({3, 4, 8, 6, 1, 1});
    PuppeteerGrid grid;
    ASSERT_EQ(grid.puppeteers(), 4);
    // Cells are numbered down the columns, so the puppeteers drawn above are cells 0, 1, 5 and 7.
    // The middle cell sees all four. Cell 6, the top right corner, sees 0 along its row and 7
    // below it.
    EXPECT_EQ(grid.puppeteersSeenFrom(4), 4);
    EXPECT_EQ(grid.puppeteersSeenFrom(6), 2);
    for (const int cell : {0, 1, 5})
        grid.uncover(cell);
    // Cell 7 is still covered, so three of four do not solve the grid.
    EXPECT_FALSE(grid.isSolved());
    grid.uncover(7);
    EXPECT_TRUE(grid.isSolved());
}

} // namespace
} // namespace orbivane::runner
