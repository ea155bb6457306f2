/*
 * Finds the worker that digs, moves its ore into the ship's hold, and builds the asteroid's site
 * and the implant won there. It keeps no state and works on the single GameModel. `bestWorker` is
 * the one that copes with a missing ship; the two stowing functions need a game with a ship, and
 * leave saving to their caller.
 */
#include "GameModel/OreCollection.hpp"

#include "BusinessLayer/Announcements.hpp"
#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameShip.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameGalaxy.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"

namespace orbivane {
namespace {

namespace lists = ResourceTypes::stock;

constexpr const char* asteroidSystemId = "1";
constexpr const char* asteroidPlanetId = "2";
constexpr const char* asteroidHoleId = "2";

struct ImplantKind {
    const char* imageName;
    const char* id;
    const char* typeId;
    /// Its share of the draws.
    int lots;
};

// The lots add up to 13, so implant_runner_1 is drawn 3 times in 13 and implant_runner_3 once in
// 13. `id` and `typeId` only name a component together, since one id occurs with several types.
constexpr ImplantKind implantKinds[] = {
    {"implant_runner_1", "9", "1", 3},  {"implant_runner_2", "9", "2", 2},
    {"implant_runner_3", "9", "3", 1},  {"implant_runner_4", "10", "1", 2},
    {"implant_runner_5", "11", "1", 3}, {"implant_runner_6", "11", "2", 2},
};

// Needs a worker that has a container; `bestWorker` tests for one first.
double capacityOf(const GameUnitDroidWorker& worker) {
    return worker.containerStandart()->currentValue(features::capacity);
}

} // namespace

std::shared_ptr<GameUnitDroidWorker> bestWorker() {
    const auto ship = GameModel::instance().getShip();
    if (!ship)
        return nullptr;
    std::shared_ptr<GameUnitDroidWorker> best;
    for (const auto& worker : ship->stock().objectsAs<GameUnitDroidWorker>(lists::workers))
        if (worker->containerStandart() && (!best || capacityOf(*worker) > capacityOf(*best)))
            best = worker;
    return best;
}

std::shared_ptr<GameContainer> stowContainer(GameUnitDroidWorker& worker) {
    auto container = worker.containerStandart();
    if (!container || container->currentValue(features::fullness) <= 0)
        return nullptr;
    GameModel& model = GameModel::instance();
    // `container` was fetched before this, because the worker has a different, empty one
    // afterwards and the caller is to get the full one.
    model.getShip()->stock().addObjectForOption(worker.unloadContainer(), lists::containers);
    model.results.showBattleResult.emit({.title = addedToHoldText(LOC("main.container"))});
    model.hero()->incCurrentValueForOption(1, missions::collectContainers);
    return container;
}

std::shared_ptr<GameSpaceBodyPlanetHole> asteroidSite() {
    const auto planets = GameModel::instance().objects.planetSystemData(asteroidSystemId);
    const auto planet = planets.find(asteroidPlanetId);
    // The site has its own shared pointer, so it lives on when the local planets are dropped on
    // return.
    auto site = planet == planets.end() ? nullptr : planet->second->hole(asteroidHoleId);
    if (site)
        site->updateResourcesToDefault();
    return site;
}

std::shared_ptr<const PlanetType> asteroidType() {
    GameModel& model = GameModel::instance();
    const auto asteroid =
        findById(model.objects.planetSystemData(asteroidSystemId), asteroidPlanetId);
    // The galaxy is read without a test, so it must be loaded whenever the asteroid is found.
    return asteroid ? model.getGalaxy()->galaxy->planetTypeForId(asteroid->viewParams().view)
                    : nullptr;
}

ImplantReward drawImplantReward() {
    std::vector<const ImplantKind*> lots;
    // Each kind goes in once per lot, which turns an even pick into a weighted one. The pointers
    // lead into the static table, so `drawn` does not depend on `lots`.
    for (const ImplantKind& kind : implantKinds)
        lots.insert(lots.end(), kind.lots, &kind);
    const ImplantKind& drawn = *engine::random().pick(lots);
    return {.imageName = drawn.imageName,
            .implant = GameModel::instance().objects.build<GameComponent>(
                {.id = drawn.id, .typeId = drawn.typeId}, lists::components.name())};
}

void stowImplant(std::shared_ptr<GameComponent> implant) {
    GameModel& model = GameModel::instance();
    // Announced only if the hold took the implant.
    if (model.getShip()->stock().addObjectForOption(std::move(implant), lists::components))
        model.results.showBattleResult.emit({.title = implantAddedText()});
}

} // namespace orbivane
