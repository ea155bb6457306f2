/*
 * Checks which worker is chosen to dig and what a dig leaves behind: a filled container, a
 * component or nothing. The dig is started directly or through an answer in a dialog, and its
 * outcome is read from the stock, the site and the hero's counters. One test restarts the game to
 * see that the outcome was saved.
 */
#include "GameViews/Story/Autorunner.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "GameModel/OreCollection.hpp"
#include "GameViews/Story/DialogViewModel.hpp"
#include "support/game/TestGame.hpp"

namespace orbivane::story {
namespace {

namespace lists = ResourceTypes::stock;

class Autorunner : public GameTest {
protected:
    void land() { goTo({.planetSystemId = "1", .planetId = "2", .holeIds = true, .holeId = "2"}); }
    // Looked up on every call, because a relaunch replaces the model and a kept reference would
    // not outlive it.
    GameSpaceBodyPlanetHole& site() { return *model().getGalaxy()->hole; }
    std::size_t held(ResourceType list) { return stock().objects(list).size(); }
};

TEST_F(Autorunner, TheLargestContainerDigsAndAWorkerWithoutOneIsPassedOver) {
    const auto first = bestWorker();
    give(lists::workers, {.id = "1"});
    EXPECT_EQ(bestWorker(), first);

    const auto larger = give(lists::workers, {.id = "2"})->as<GameUnitDroidWorker>();
    EXPECT_EQ(bestWorker(), larger);
    // A worker without a container is left out of the choice, which falls back to the first.
    larger->removeContainer(*larger->containerStandart());
    EXPECT_EQ(bestWorker(), first);
}

TEST_F(Autorunner, FrankFillsAContainerFromTheSiteAndItStaysMined) {
    land();
    const double capacity = bestWorker()->containerStandart()->currentValue(features::capacity);
    {
        // The block ends the dialog before the game is killed. The callback is set before the
        // start, since the start reports the first conversation through it.
        DialogViewModel dialog(questEvent("24", "1"));
        ShownConversation shown;
        dialog.dialogViewModelUpdateConversation = [&shown](const auto& next) { shown = next; };
        dialog.startConversation();
        dialog.checkResultsForAnswer(*shown.answers.at(1).speech);
    }
    const OreAmounts left = site().currentResourceOptions();
    EXPECT_LT(site().resourceFullness(), 100);

    kill();
    launch();
    land();
    EXPECT_EQ(site().currentResourceOptions(), left);
    ASSERT_EQ(held(lists::containers), 1u);
    // The full container has moved into the stock, and the worker holds an empty one of the same
    // capacity.
    EXPECT_GE(stock().objects(lists::containers)[0]->currentValue(features::fullness), capacity);
    EXPECT_EQ(bestWorker()->containerStandart()->currentValue(features::fullness), 0);
    EXPECT_EQ(bestWorker()->containerStandart()->currentValue(features::capacity), capacity);
    EXPECT_EQ(hero().currentValue(missions::collectContainers), 1);
}

TEST_F(Autorunner, ADrySiteGivesAnImplantAndNoContainer) {
    land();
    // Walks over a copy, because `takeOre` changes the amounts of the site. An amount of 3 means
    // three calls, one for each piece.
    for (const auto& [kind, amounts] : OreAmounts(site().currentResourceOptions()))
        for (const auto& [typeId, amount] : amounts)
            for (int piece = 0; piece < amount; ++piece)
                site().takeOre(kind, typeId);
    const std::size_t components = held(lists::components);

    doAutorunner(false);
    EXPECT_EQ(held(lists::components), components + 1);
    EXPECT_EQ(held(lists::containers), 0u);
    EXPECT_EQ(site().currentValue(features::researched), 1);
    EXPECT_EQ(hero().currentValue(missions::finishRunnerHole), 1);
}

TEST_F(Autorunner, TheAsteroidNeedsNoSiteAndNeverRunsOut) {
    // The ship was not brought to a site, so an ordinary dig finds nothing.
    doAutorunner(false);
    EXPECT_EQ(held(lists::containers), 0u);

    give(lists::workers, {.id = "2"});
    constexpr std::size_t visits = 30;
    for (std::size_t visit = 0; visit < visits; ++visit)
        doAutorunner(true);
    // Each visit brings exactly one container, and none counts as a finished site.
    EXPECT_EQ(held(lists::containers), visits);
    EXPECT_EQ(hero().currentValue(missions::finishRunnerHole), 0);
}

} // namespace
} // namespace orbivane::story
