/// The thirty squares and the units on them.
#pragma once

#include "GameViews/Battle/Rules/Combatant.hpp"

#include <array>

namespace orbivane::battle {

/// A view of the board does not make what stands on it constant.
class Board {
public:
    using Units = std::vector<TileUnit*>;

    Board();

    // Squares

    /// Lays out the "tiles" of a battle record, passing over unknown types and places.
    void createTileMap(const engine::Record& tiles, bool obstaclesBreak);
    /// Column by column.
    std::span<TileData> tiles() const { return *_tiles; }
    TileData& tileAtPosition(Position position) const;
    bool hasGroup(TileGroup group) const;

    // Units

    TileUnit& add(std::unique_ptr<TileUnit> unit);
    /// Takes a unit out of the battle. It stays in memory, since a window may still show it.
    void removeUnitFromArray(const TileUnit& unit);
    /// The quickest first; equals keep their order.
    void sortByResponse();
    /// The turn list: the unit-tiles, then both armies. The dead stay in it.
    const Units& getUnits() const { return _units; }
    Units getUnits(Side owner) const;
    Units livingUnits(Side owner) const;

    /// The living unit that stands there, or null.
    TileUnit* otherUnitInTile(Position position) const;
    /// That unit, or else the square.
    BoardObject& objectAt(Position position) const;
    bool canEnter(const TileUnit& unit, Position position) const;

private:
    using Tiles = std::array<TileData, std::size_t{boardWidth} * boardHeight>;

    std::unique_ptr<Tiles> _tiles = std::make_unique<Tiles>();
    std::vector<std::unique_ptr<TileUnit>> _owned;
    Units _units;
};

/// The number of a square among `Board::tiles`.
inline int indexOf(Position position) {
    return (position.x - 1) * boardHeight + position.y - 1;
}

} // namespace orbivane::battle
