#include "GameViews/Battle/Rules/Board.hpp"

#include <algorithm>

namespace orbivane::battle {

namespace {

bool isFighter(const TileUnit* unit) {
    return unit->owner != Side::unittiles;
}

} // namespace

Board::Board() {
    for (const Position position : positionsInRange({}, boardWidth))
        tileAtPosition(position).position = position;
}

void Board::createTileMap(const engine::Record& tiles, bool obstaclesBreak) {
    for (const engine::Record& entry : tiles.elements()) {
        const TileType* type = findTileType(entry["id"].textOr(""));
        const auto position = Position::fromText(entry["params"]["position"].textOr(""));
        if (!type || !position)
            continue;
        TileData& tile = tileAtPosition(*position);
        tile.tileType = type;
        tile.kHpArmor = obstaclesBreak ? type->durability : std::nullopt;
        if (const auto armor = entry["params"]["hp"]["kHpArmor"].integer())
            tile.kHpArmor = std::max(*armor, 0);
    }
}

TileData& Board::tileAtPosition(Position position) const {
    return _tiles->at(indexOf(position));
}

bool Board::hasGroup(TileGroup group) const {
    return std::ranges::any_of(tiles(),
                               [&](const TileData& tile) { return tile.tileType->group == group; });
}

TileUnit& Board::add(std::unique_ptr<TileUnit> unit) {
    TileUnit* added = _owned.emplace_back(std::move(unit)).get();
    _units.insert(isFighter(added) ? _units.end() : std::ranges::find_if(_units, isFighter), added);
    return *added;
}

void Board::removeUnitFromArray(const TileUnit& unit) {
    std::erase(_units, &unit);
}

void Board::sortByResponse() {
    std::stable_sort(std::ranges::find_if(_units, isFighter), _units.end(),
                     [](auto* a, auto* b) { return a->response() > b->response(); });
}

Board::Units Board::getUnits(Side owner) const {
    Units units = _units;
    std::erase_if(units, [&](const TileUnit* unit) { return unit->owner != owner; });
    return units;
}

Board::Units Board::livingUnits(Side owner) const {
    Units units = getUnits(owner);
    std::erase_if(units, [](const TileUnit* unit) { return unit->died; });
    return units;
}

TileUnit* Board::otherUnitInTile(Position position) const {
    const auto found = std::ranges::find_if(
        _units, [&](const TileUnit* unit) { return !unit->died && unit->position == position; });
    return found == _units.end() ? nullptr : *found;
}

BoardObject& Board::objectAt(Position position) const {
    if (TileUnit* unit = otherUnitInTile(position))
        return *unit;
    return tileAtPosition(position);
}

bool Board::canEnter(const TileUnit& unit, Position position) const {
    return (otherUnitInTile(position) == nullptr) && unit.canWalkOverTile(tileAtPosition(position));
}

} // namespace orbivane::battle
