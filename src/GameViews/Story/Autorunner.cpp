/*
 * Fills the best worker's container with randomly drawn ore, piece by piece, until the container
 * refuses one or no stocked cell is drawn. The cells are listed afresh for each piece, because
 * takeOre() works on the same site. Whichever way the filling ends, the container is stowed and
 * the ship saved.
 */
#include "GameViews/Story/Autorunner.hpp"

#include "BusinessLayer/GameObjects/GameResources/StockItems.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "BusinessLayer/GameObjects/GameUnits/CrewUnits.hpp"
#include "BusinessLayer/GameObjects/GameUnits/GameUnitPerson.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameModel/OreCollection.hpp"

namespace orbivane::story {
namespace {

struct Cell {
    ResourceType kind;
    std::string typeId;
    double amount = 0;
};

/// Has one draw for each cell, and draws may repeat: a site can be found dry before it is.
std::optional<Cell> drawStockedCell(const GameSpaceBodyPlanetHole& site) {
    std::vector<Cell> cells;
    for (const auto& [kind, amounts] : site.currentResourceOptions())
        for (const auto& [typeId, amount] : amounts)
            cells.push_back({kind, typeId, amount});

    // With three cells of which one is stocked, three even draws miss it 8 times in 27, and the
    // site then counts as dry. An empty list makes no draw, so pick() is never asked to choose
    // from nothing.
    for (std::size_t draw = 0; draw < cells.size(); ++draw)
        if (const Cell& cell = engine::random().pick(cells); cell.amount > 0)
            return cell;
    return std::nullopt;
}

/// Answers false when the site ran dry first.
bool fillContainer(GameContainer& container, GameSpaceBodyPlanetHole& site) {
    while (const auto cell = drawStockedCell(site)) {
        site.takeOre(cell->kind, cell->typeId);
        const auto piece = GameModel::instance().objects.build<GameOre>(
            {.id = std::string(cell->kind.name()), .typeId = cell->typeId}, "ore");
        // A piece that can't be built is passed over and the next draw follows; only a refusal by
        // the container counts as filled.
        if (piece && !container.addGameOre(*piece))
            return true;
    }
    return false;
}

} // namespace

void doAutorunner(bool isAsteroid) {
    GameModel& model = GameModel::instance();
    const auto worker = bestWorker();
    if (!worker)
        return;
    const auto site = isAsteroid ? asteroidSite() : model.getGalaxy()->hole;
    if (!site)
        return;

    if (!fillContainer(*worker->containerStandart(), *site)) {
        site->incCurrentValueForOption(1, features::researched);
        model.hero()->incCurrentValueForOption(1, missions::finishRunnerHole);
        stowImplant(drawImplantReward().implant);
    }
    // Runs after a dry site too, so a part-filled container is stowed as well.
    stowContainer(*worker);

    model.saveShip();
    if (!isAsteroid)
        model.savePlanetSystem();
}

} // namespace orbivane::story
