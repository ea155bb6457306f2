/*
 * Turns an opened container into goods, chosen from its tile type. A reagent id takes precedence
 * over resource ranges, and a robber container with neither yields an ore container. Resources are
 * booked before their result is shown, while objects are announced only once the hold has accepted
 * them.
 */
#include "GameViews/Battle/Rules/Loot.hpp"

#include "BusinessLayer/Announcements.hpp"
#include "BusinessLayer/GameObjects/GameShips/GameModuleStock.hpp"
#include "BusinessLayer/GameObjects/GameSpaceBodies/GameSpaceBody.hpp"
#include "Engine/Core/Runtime.hpp"
#include "GameModel/GameModel.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"

namespace orbivane::battle {

namespace {

constexpr int mostAtOneVisit = 5;

int visitsOfSite() {
    const GalaxyObjects* galaxy = GameModel::instance().getGalaxy();
    // Without a galaxy or a site the count is 0, which grants the full range.
    return galaxy && galaxy->hole ? roundToInt(galaxy->hole->currentValue(features::visits)) : 0;
}

// For a range of 20 to 40, an unvisited site yields 20 to 40, a site with one visit 1 to 5, and
// later visits exactly 1. Each resource type is drawn separately.
void grantResources(const std::vector<LootRange>& loot, int visits) {
    Resources amounts;
    for (const auto& [type, low, high] : loot) {
        amounts.emplace_back(type, visits <= 0   ? engine::random().between(low, high)
                                   : visits == 1 ? engine::random().between(1, mostAtOneVisit)
                                                 : 1);
    }
    GameModel& game = GameModel::instance();
    game.incMainResources(amounts, {.isShop = true});
    game.results.showResourceResult.emit({.resources = amounts});
}

void grantObject(ResourceType list, const ObjectData& entry, std::string announcement) {
    GameModel& game = GameModel::instance();
    const auto object = game.objects.gameUnit(entry, list.name());
    // An object that could not be built or did not fit into the hold passes without an
    // announcement.
    if (object && hold().addObjectForOption(object, list))
        game.results.showBattleViewResult.emit({.title = std::move(announcement)});
}

void grantReagent(const std::string& id) {
    grantObject(ResourceTypes::stock::reagents, {.id = id, .typeId = "1"},
                LOC("shop-reagents-bought_dscrp"));
}

void grantOreContainer() {
    const auto draw = [](int low, int high) {
        return std::to_string(engine::random().between(low, high));
    };
    // The three draws add up to between 35 and 85, which stays below the capacity value of 100.
    const Record contents =
        Record::map({{"minerals", draw(5, 15)},
                     {"metals", draw(20, 40)},
                     {"food", draw(10, 30)},
                     {"crash", 0},
                     {"fullness", 100},
                     {"capacity", Record::map({{"index", 1}, {"value", 100}})}});
    grantObject(ResourceTypes::stock::containers,
                {.id = "1", .typeId = "1", .params = Record::map({{"features", contents}})},
                addedToHoldText(LOC("main.container")));
}

} // namespace

void collectContainer(const TileType& type) {
    if (!type.reagentId.empty())
        grantReagent(type.reagentId);
    else
        grantResources(type.resources, visitsOfSite());
}

void collectRobberContainer(const TileType& type) {
    if (!type.reagentId.empty())
        grantReagent(type.reagentId);
    else if (!type.resources.empty())
        grantResources(type.resources, 0);
    else
        grantOreContainer();
}

} // namespace orbivane::battle
