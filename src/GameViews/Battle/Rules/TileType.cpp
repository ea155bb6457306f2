/*
 * Builds the fixed table of square types and finds entries in it by name. The four add functions
 * fill one list, which tileTypes creates on its first call and keeps. Other code can therefore
 * hold pointers to entries, and a type's changeTo names the entry that replaces it.
 */
#include "GameViews/Battle/Rules/TileType.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

using Types = std::vector<TileType>;

constexpr int sturdy = 20;
constexpr int storedAmount = 50;
constexpr int capsuleKinds = 7;

void addTerrain(Types& types) {
    // An empty durability marks an obstacle that cannot be destroyed, as with stones_0 and hole_0.
    const auto obstacle = [&](const char* name, int id, std::optional<int> durability) {
        types.push_back(
            {.name = name, .id = id, .group = TileGroup::mountain, .durability = durability});
    };
    types.push_back({.name = "grass"});
    obstacle("mountain_0", 2, 10);
    obstacle("mountain_1", 3, sturdy);
    obstacle("mountain_2", 4, sturdy);
    obstacle("stones_0", 5, {});
    obstacle("hole_0", 6, {});
    // Its id is not 1, yet the damage group makes it open ground, so every unit may enter it.
    types.push_back({.name = "radiation",
                     .id = 11,
                     .group = TileGroup::damage,
                     .imageName = "hangar_battle-hole_0"});
}

void addContainers(Types& types) {
    using namespace features;
    // The returned reference is good only until the next type is added, since the vector may then
    // move its elements. Finish changing an entry before adding another.
    const auto container = [&](const char* name, int id, std::vector<LootRange> loot) -> TileType& {
        return types.emplace_back(TileType{.name = name,
                                           .id = id,
                                           .group = TileGroup::kontainer,
                                           .durability = sturdy,
                                           .resources = std::move(loot)});
    };
    const auto withReagent = [&](const char* name, const char* reagentId) {
        TileType& type = container(name, 10, {});
        type.reagentId = reagentId;
        // Built from reagentId, so that must be set first: "6" gives the image "stockKontainer_6".
        type.imageName = "stockKontainer_" + type.reagentId;
    };
    const std::vector<LootRange> mixed{{minerals, 5, 10}, {metals, 15, 30}, {food, 10, 20}};
    container("kontainer_0", 7, mixed);
    container("kontainer_1", 8, mixed);
    container("kontainer_2", 9, mixed);
    container("kontainer_3", 10, mixed);
    container("kontainer_4", 10, mixed);
    container("kontainer_5", 10, {{food, 5, 25}, {energy, 20, 60}});
    container("kontainer_6", 10, {{minerals, 5, 25}});
    withReagent("kontainer_7", "6");
    withReagent("kontainer_8", "7");
}

void addStores(Types& types) {
    const auto store = [&](const char* name, int risk, ResourceType holds = {}) -> TileType& {
        TileType type{.name = name, .id = 7, .group = TileGroup::stockKontainer, .addRisk = risk};
        // Equal bounds make the draw a fixed 50. A store without a resource keeps an empty list,
        // and no store has a durability, so none can be shot open.
        if (holds)
            type.resources = {{holds, storedAmount, storedAmount}};
        return types.emplace_back(std::move(type));
    };
    // Neither resource nor reagent is given here, which is the case that TileType describes as a
    // container of ore.
    store("stockKontainer_1", 0).imageName = "kontainer_0";
    store("stockKontainer_2", 10, features::metals);
    store("stockKontainer_3", 15, features::energy);
    store("stockKontainer_4", 25, features::food);
    store("stockKontainer_5", 35, features::minerals);
    store("stockKontainer_6", 20).reagentId = "6";
    store("stockKontainer_7", 20).reagentId = "7";
}

void addCapsules(Types& types) {
    for (int kind = 0; kind < capsuleKinds; ++kind) {
        // The name is made once and used twice, so changeTo of freezeMountain_3 matches the entry
        // freezeKontainer_3 exactly.
        const std::string capsule = "freezeKontainer_" + std::to_string(kind);
        // Image, id and durability equal those of mountain_2, so the group and the name are what
        // tell the rock with a capsule apart.
        types.push_back({.name = "freezeMountain_" + std::to_string(kind),
                         .id = 4,
                         .group = TileGroup::freezeMountain,
                         .imageName = "mountain_2",
                         .durability = sturdy,
                         .changeTo = capsule});
        // With the default id of 1 the freed capsule is open ground, and without a durability it
        // cannot be destroyed.
        types.push_back({.name = capsule, .group = TileGroup::freezeKontainer});
    }
}

} // namespace

std::span<const TileType> tileTypes() {
    // Built once and never changed afterwards, which keeps the span and the pointers from
    // findTileType valid while the program runs.
    static const Types all = [] {
        Types types;
        addTerrain(types);
        addContainers(types);
        addStores(types);
        addCapsules(types);
        return types;
    }();
    return all;
}

const TileType* findTileType(std::string_view name) {
    const auto types = tileTypes();
    const auto found = std::ranges::find(types, name, &TileType::name);
    return found == types.end() ? nullptr : &*found;
}

const TileType& grassTile() {
    // Dereferenced without a test, so the entry must keep this name; "grass" is also the default
    // changeTo.
    return *findTileType("grass");
}

const TileType& radiationTile() {
    return *findTileType("radiation");
}

} // namespace orbivane::battle
