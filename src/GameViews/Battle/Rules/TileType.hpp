/// The types of square: open ground, obstacles, containers, frozen rocks and radiation.
#pragma once

#include "BusinessLayer/ResourceTypes.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orbivane::battle {

enum class TileGroup {
    grass,
    mountain,
    /// Shot open for its loot.
    kontainer,
    /// Robbed, and never shot.
    stockKontainer,
    /// Holds a capsule; no battle is won while one stands.
    freezeMountain,
    freezeKontainer,
    damage,
};

/// A draw of one main resource.
struct LootRange {
    ResourceType type = {};
    int low = 0;
    int high = 0;
};

struct TileType {
    /// The key in battle records.
    std::string name = {};
    /// The class of ground, as a unit's `tiles` list names it.
    int id = 1;
    TileGroup group = TileGroup::grass;
    std::string imageName = name;
    /// The armour that it starts with; none for what cannot be destroyed.
    std::optional<int> durability = {};
    /// What it becomes when destroyed.
    std::string changeTo = "grass";
    /// Percentage points taken off the chance of robbing it.
    int addRisk = 0;

    // Loot. A robbed container with neither holds a container of ore.
    std::vector<LootRange> resources = {};
    std::string reagentId = {};

    bool isRobbable() const { return group == TileGroup::stockKontainer; }
    /// Whether every unit may enter it.
    bool isOpenGround() const { return id == 1 || group == TileGroup::damage; }
};

std::span<const TileType> tileTypes();
/// Null for an unknown key.
const TileType* findTileType(std::string_view name);
const TileType& grassTile();
const TileType& radiationTile();

} // namespace orbivane::battle
