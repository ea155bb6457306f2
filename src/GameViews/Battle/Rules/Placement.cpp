/*
 * Lets the player set out his units, then hands over to the turn order. A unit waits as long as
 * its position is off the board, so placing it means no more than giving it a position. Play
 * begins through start(), whether called from outside, by open() when nobody has room, or by
 * place() once nobody waits.
 */
#include "GameViews/Battle/Rules/Placement.hpp"

#include "GameViews/Battle/Rules/Army.hpp"
#include "GameViews/Battle/Rules/Battle.hpp"

#include <algorithm>

namespace orbivane::battle {

void Placement::open(const Board::Units& candidates) {
    const auto hasRoom = [this](const TileUnit* unit) { return !squaresFor(*unit).empty(); };
    // An empty list also counts as nobody having room, so play starts without the window.
    if (std::ranges::none_of(candidates, hasRoom))
        return start();
    _isOpen = true;
    _battle.stage.showArrangeWindow({candidates.begin(), candidates.end()});
}

Board::Units Placement::waiting() const {
    Board::Units units = _battle.board.getUnits(Side::me);
    std::erase_if(units, [](const TileUnit* unit) { return unit->position.isOnBoard(); });
    return units;
}

std::vector<Position> Placement::squaresFor(const TileUnit& unit) const {
    std::vector<Position> squares;
    for (const TileData& tile : _battle.board.tiles()) {
        if (refusal(unit, tile.position) == PlacementRefusal::none)
            squares.push_back(tile.position);
    }
    return squares;
}

PlacementRefusal Placement::refusal(const TileUnit& unit, Position position) const {
    if (position.x > placementColumns)
        return PlacementRefusal::enemySide;
    const TileUnit* there = _battle.board.otherUnitInTile(position);
    // A unit does not stand in its own way.
    if (there != nullptr && there != &unit)
        return PlacementRefusal::taken;
    return _battle.board.canEnter(unit, position) ? PlacementRefusal::none
                                                  : PlacementRefusal::ground;
}

bool Placement::place(const TileUnit& unit, Position position) {
    const Board::Units units = waiting();
    const auto found = std::ranges::find(units, &unit);
    // squaresFor lists only squares of the board, so a position off it is turned down here.
    if (!_isOpen || found == units.end() || std::ranges::count(squaresFor(unit), position) == 0)
        return false;

    (*found)->position = position;
    _battle.stage.createUnitView(unit);
    // There is one hero, so one spacesuit.
    for (const TileUnit* other : waiting()) {
        // The unit just placed has a position by now and is no longer in waiting(), so it cannot
        // remove itself.
        if (unit.isSpacesuit() && other->isSpacesuit())
            _battle.board.removeUnitFromArray(*other);
    }
    if (waiting().empty())
        start();
    return true;
}

bool Placement::canStart() const {
    // At least one own unit must stand on the board: with three units, three waiting is too many
    // and two will do.
    return _isOpen && waiting().size() < _battle.board.getUnits(Side::me).size();
}

void Placement::start() {
    for (const TileUnit* unit : waiting())
        _battle.board.removeUnitFromArray(*unit);
    if (std::exchange(_isOpen, false)) {
        _battle.marks.clearPlacement();
        _battle.stage.closeArrangeWindow();
    }
    // After a robbery the guards are already there, and no second set is created.
    if (_battle.board.getUnits(Side::enemy).empty())
        createEnemies(_battle);
    _battle.turnOrder.beginGame();
}

} // namespace orbivane::battle
