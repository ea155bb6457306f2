/*
 * Replays the set-up of each battle in the circumstance tables onto an empty board and complains
 * where pieces collide or the battle could not start. checkBattles finds the battles, and
 * checkBattle fills one Layout in a fixed order: tiles, then unit tiles, then enemies. Each step
 * tests its squares against what the earlier ones left in the Layout, so the order matters. The
 * closing tests need the full board.
 */
#include "GameViews/Battle/Rules/Position.hpp"
#include "GameViews/Battle/Rules/TileType.hpp"
#include "bake/checks/catalogue/Catalogue.hpp"
#include "bake/checks/catalogue/Definitions.hpp"

#include <algorithm>

namespace bake {

namespace {

using namespace orbivane::battle;

/// One battle's board, as far as it has been read.
struct Layout {
    // Holds one type for each square. The pointers are those that findTileType gave, and null is
    // never stored.
    std::map<Position, const TileType*> tiles;
    std::set<Position> units;

    // A square without a tile is open ground, so only a unit or a blocking tile closes it.
    bool isOpen(Position position) const {
        const auto tile = tiles.find(position);
        return !units.contains(position) && (tile == tiles.end() || tile->second->isOpenGround());
    }
};

// Complains about a bad square and answers nothing, so that callers skip the tests that need a
// position.
std::optional<Position> checkPosition(const Subject& place) {
    const auto position = Position::fromText(place.text());
    place.expect(position.has_value(), "must be a square from 1,1 to 6,5");
    return position;
}

void checkTiles(const Subject& tiles, Layout& layout) {
    for (const Subject& tile : tiles.children()) {
        const TileType* type = findTileType(tile["id"].text());
        const Subject place = tile["params"]["position"];
        const auto position = checkPosition(place);
        // The square is recorded only when both the type and the position are good. emplace keeps
        // the first tile and answers false for a second one on the same square, which is the
        // complaint.
        if (tile["id"].expect(type != nullptr, "names no type of square") && position)
            place.expect(layout.tiles.emplace(*position, type).second, "is laid out twice");
    }
}

/// Those who appear only after the placement must keep out of the player's half.
void checkSide(const Subject& side, bool appearsLate, Layout& layout) {
    // A side maps a class key to a list of units, so the key of `kind` is the class in which the
    // ids are looked up.
    for (const Subject& kind : side.children()) {
        for (const Subject& unit : kind.children()) {
            // Enemy spacesuits are not looked up in the catalogue, but their squares are tested
            // like those of other units.
            const bool isMirror = side.key() == "enemies" && kind.key() == "spacesuits";
            if (!isMirror)
                checkReference(unit, kind.key());
            const Subject place = unit["params"]["position"];
            const auto position = checkPosition(place);
            if (!position)
                continue;
            // Must come before the insert below, or each unit would find its square taken by
            // itself.
            place.expect(layout.isOpen(*position), "is taken by an obstacle or another unit");
            // Columns count from 1, and the army's are those up to and including placementColumns,
            // so a late unit must stand beyond them.
            place.expect(!appearsLate || position->x > placementColumns,
                         "is where the army may have been placed");
            layout.units.insert(*position);
        }
    }
}

void checkBattle(const Subject& battle) {
    const Subject map = battle["map"];
    const Subject planetTypes =
        battle.inFile("Galaxy/Galaxy")["objects"]["1"]["capacity"]["planetTypes"];
    // A battle may leave out its map; one that is given must be a planet type of galaxy 1.
    map.expect(!map || planetTypes[map.text()], "names no map or planet type");

    const Subject gameType = battle["gameType"];
    const bool isRobbery = gameType.text() == "robberMode";
    gameType.expect(!gameType || isRobbery || gameType.text() == "single" ||
                        gameType.text() == "multy",
                    "must be single, multy or robberMode");
    battle["army"].expect(!battle["army"], "is for saved battles only");

    Layout layout;
    checkTiles(battle["tiles"], layout);
    checkSide(battle["unittiles"], false, layout);
    // Remembered so that the enemies can be told from the unit tiles, as both go into the same
    // set.
    const std::size_t unitTiles = layout.units.size();
    // Enemies count as late except in a robbery, where they may stand in the placement columns
    // too.
    checkSide(battle["enemies"], !isRobbery, layout);

    battle["enemies"].expect(layout.units.size() > unitTiles, "must list at least one enemy");
    // One open square within the placement columns is enough. Tiles, unit tiles and enemies can
    // each use them up, so this waits until all are laid out.
    battle["tiles"].expect(std::ranges::any_of(positionsInRange({}, boardWidth),
                                               [&](Position position) {
                                                   return position.x <= placementColumns &&
                                                          layout.isOpen(position);
                                               }),
                           "must leave the army a square to stand on");
    const bool hasStores = std::ranges::any_of(
        layout.tiles, [](const auto& tile) { return tile.second->isRobbable(); });
    gameType.expect(!isRobbery || hasStores, "needs a stockKontainer to rob");
}

} // namespace

void checkBattles(const Subject& content) {
    Checker& checker = content.checker();
    for (const Field& tables : checker.dataFiles("CircsEvents*")) {
        tables.visit([&](const Field& field) {
            // Battles can be nested at any depth in a table, so they are known by their key and
            // their `t`, not by their path.
            if (field.key() == "eventParams" && field["t"].text() == "battle")
                checkBattle({checker, field});
        });
    }
}

} // namespace bake
